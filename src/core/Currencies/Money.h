#pragma once

#include "core/Currencies/Currency.h"

/// Coins. Their counter rolls toward the amount.
class Money : public Currency {
public:
    static inline Ref<Money> m;

    float moneyPerCoin = 100;  ///< What a gem is worth in coins, in the formulas for rewards and experience.

    Money();

    static int get() { return m->money(); }
    static int getReached() { return m ? m->reached : 0; }
    static bool canAdd(int total) { return m->hasRoomFor(total); }
    static bool canRemove(int total) { return m->covers(total); }
    static void add(int total, const Node* from = nullptr, bool showInNotice = false);
    static void remove(int total, const Node* from, const std::string& name) { m->spend(total, name, from); }

    /// Coins in gems, and back.
    static float getCoins(int value) { return value / m->moneyPerCoin; }
    static float getFromCoins(int coins) { return m->moneyPerCoin * coins; }
    /// Up to a multiple of 250.
    static int normalize(float v);
    /// "1,234,567".
    static std::string getFormated(int value);
    /// "999", "1.5K", "12.35K", "1.2M"; with `large`, every digit.
    static std::string getFormatedPlus(int num, bool large);

    /// A tap on the counter, which leads to the shop.
    static void press();

private:
    void onCreate() override { m = this; }
    void onFrame() override;
    void onLoad(SecurePrefs& prefs) override;
    int shownAmount() const override { return showMoney; }
    std::string counterText(int amount) const override { return getFormatedPlus(amount, false); }

    int showMoney = 0;
};
BOOST_DESCRIBE_STRUCT(Money, (Currency), (moneyPerCoin, press))
