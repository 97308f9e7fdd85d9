#pragma once

#include "core/Currencies/Currency.h"

/// Gems. Every gain is written to disk at once.
class PremiumMoney : public Currency {
public:
    static inline Ref<PremiumMoney> p;

    PremiumMoney();

    static int get() { return p->money(); }
    static int getReached() { return p ? p->reached : 0; }
    static bool canAdd(int total) { return p->hasRoomFor(total); }
    static bool canRemove(int total) { return p->covers(total); }
    static void add(int total) { p->earnAndSave(total); }
    static void remove(int total, const std::string& name) { p->spend(total, name); }

    /// A tap on the counter, which leads to the shop.
    static void press();

private:
    void onCreate() override { p = this; }
};
BOOST_DESCRIBE_STRUCT(PremiumMoney, (Currency), (press))
