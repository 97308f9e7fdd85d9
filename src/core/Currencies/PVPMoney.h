#pragma once

#include "core/Currencies/Currency.h"

/// PvP coins. Every gain is written to disk at once.
class PVPMoney : public Currency {
public:
    static inline Ref<PVPMoney> p;

    PVPMoney();

    static int get() { return p->money(); }
    static int getReached() { return p ? p->reached : 0; }
    static bool canAdd(int total) { return p->hasRoomFor(total); }
    static bool canRemove(int total) { return p->covers(total); }
    static void add(int total) { p->earnAndSave(total); }
    static void remove(int total, const std::string& name) { p->spend(total, name); }

    /// A tap on the counter, which explains them.
    static void press();

private:
    void onCreate() override { p = this; }
};
BOOST_DESCRIBE_STRUCT(PVPMoney, (Currency), (press))
