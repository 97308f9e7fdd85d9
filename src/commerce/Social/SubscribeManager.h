#pragma once

#include "commerce/Social/RotatingButtons.h"
#include "core/Missions/MissionRewardAttr.h"

class BaseItem;

/// Grants an item for following one of the game's pages, once a page. Until then the shop does not sell that item,
/// unless the page has no address.
class SubscribeManager : public RotatingButtons {
public:
    static inline Ref<SubscribeManager> instance;

    // One for each page.
    std::vector<std::string> itemName;
    std::vector<std::string> key;  ///< In the save. In lower case and with "_text", it also names the question.
    std::vector<Ref<Node>> rows;   ///< In the list of pages, which holds those that can still be followed.

    Ref<Node> listEntry;  ///< Leads to that list while there is anything in it.

    /// The page whose reward that item is, or -1.
    static int subscribeID(const std::string& name);
    static bool isSubscribe(int page) { return instance->done.at(page); }
    /// Asks first.
    static void subscribe(int page);
    /// The row to redraw once the reward is granted.
    static void SetReferenceItem(BaseItem& item);

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onStart() override { begin(); }
    void onLateFrame() override;
    std::string keyOf(int page) const override { return key.at(page); }

    std::string questionKey(int page) const;
    MissionRewardAttr rewardOf(int page) const { return {.itemName = itemName.at(page), .itens = 1}; }
    void follow(int page);

    Ref<BaseItem> m_referenceItem;
};
BOOST_DESCRIBE_STRUCT(SubscribeManager, (RotatingButtons), (itemName, key, rows, listEntry, subscribe))
