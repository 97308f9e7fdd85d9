#pragma once

#include "core/Persistence/SaveLoad.h"

class BattleRecordItem;
class BattleReplay;

/// One live battle that can be watched again. A shared one has no names.
struct RecordInfo {
    std::string player_A;
    std::string player_B;
    DateTime date;
    float duration = 0;  ///< Seconds.
    std::string data;    ///< A serialised BattleReplay, which may be faulty.
};

/// Keeps the player's latest live battles, and lists them or everyone's.
class BattleRecordsManager : public SaveLoad {
public:
    static inline Ref<BattleRecordsManager> instance;

    int limit = 10;
    Ref<Node> screen;
    Ref<Node> contentArea;
    Ref<BattleRecordItem> itemBase;
    Ref<Node> emptyView;
    // Each is shown with its list.
    Ref<Node> localTab;
    Ref<Node> sharedTab;

    std::vector<RecordInfo> records;  ///< In the order in which they were added.

    /// Past the limit, the oldest goes.
    static void addRecord(const BattleReplay& replay);

    void showLocal();
    void showMultiplayer();
    void hide();

private:
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void show(std::vector<RecordInfo> list, bool isShared);
};
BOOST_DESCRIBE_STRUCT(BattleRecordsManager, (SaveLoad),
                      (limit, screen, contentArea, itemBase, emptyView, localTab, sharedTab, showLocal, showMultiplayer,
                       hide))
