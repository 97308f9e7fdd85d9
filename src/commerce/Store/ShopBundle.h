#pragma once

#include "core/Missions/MissionRewardAttr.h"
#include "support/DateTime.h"

#include <vector>

/// A timed offer of several rewards, sold as one product. Its clock runs once in a save.
struct ShopBundle {
    std::string id;        ///< The product's.
    std::string showName;  ///< The same in every language.
    SpriteRef sprite;
    std::vector<MissionRewardAttr> items;
    float expireDays = 0;

    DateTime expireDate;  ///< Unset until the clock starts.
    DateTime showDate;

    bool hasExpireDate() const { return expireDate.isSet(); }
    TimeSpan getRemainingTime() const { return expireDate - DateTime::now(); }
    bool canShow() const { return !hasExpireDate() || getRemainingTime() > TimeSpan(); }
    bool isRunning() const { return hasExpireDate() && getRemainingTime() >= TimeSpan(); }

    /// Starts the clock, unless it was started before.
    void start();
    /// Starts it, and ends every other offer that was started.
    void show();
    void forceExpire() { expireDate = DateTime() + TimeSpan::fromSeconds(1); }
};
BOOST_DESCRIBE_STRUCT(ShopBundle, (), (id, showName, sprite, items, expireDays))
