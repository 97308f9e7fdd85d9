#pragma once

#include "core/Persistence/SaveLoad.h"

#include <optional>

class Text;

/// Whether the player has that rank. If not, a message says so.
bool requireRank(int rank);

/// Marks a widget as locked until the player has `rank`, and then as new until the badge is dismissed. Its buttons stay
/// live, so that a tap can say why it is refused. A BlackWhiteGroup on its node or below it is greyed meanwhile.
class LockedView : public SaveLoad {
public:
    Ref<Node> view;         ///< Shown while locked.
    Ref<Node> Unlock;       ///< The optional badge.
    Ref<Node> hide;         ///< Optional: hidden while locked.
    Ref<Text> rankText;     ///< Optional.
    bool starMode = false;  ///< The rank is shown as a bare number.
    int rank = 0;
    std::string id;  ///< Under which the badge's dismissal is saved; without one it is not.

    void build(int rank, const std::string& id);
    bool valid() const { return requireRank(rank); }
    void disableNotification();

private:
    /// The player's rank, and the one required.
    using Ranks = std::pair<int, int>;

    void onStart() override;
    void onFrame() override { draw(); }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
    bool savesPeriodically() const override { return false; }

    void draw();
    std::string key() const { return "Notification" + id; }

    std::optional<Ranks> drawn;
    bool notify = false;  ///< The badge has been dismissed.
};
BOOST_DESCRIBE_STRUCT(LockedView, (SaveLoad), (view, Unlock, hide, rankText, starMode, rank, id, disableNotification))
