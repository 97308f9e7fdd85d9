/*
 * Checks a gain or a payment against the range, then passes it to one shared step that starts the
 * counter's animation and stores the masked amount. Logging follows only if the change was made.
 * The record and the text are brought up to date by the frame step, so callers needn't refresh
 * them.
 */
#include "core/Currencies/Currency.h"

#include "core/Currencies/Money.h"
#include "core/Currencies/PVPMoney.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Text.h"
#include "platform/preferences/Preferences.h"
#include "ui/Animations/ValueChangeAnim.h"

Currency& Currency::of(MoneyType type) {
    switch (type) {
    case MoneyType::Gems: return *PremiumMoney::p;
    case MoneyType::PvPCoins: return *PVPMoney::p;
    default: return *Money::m;
    }
}

void Currency::setMoney(int amount) {
    if (amount < 0 || amount > max) {
        Analytics::LogException(terms.outOfRange);
        amount = 0;
    }
    // The sum is unsigned, so it may wrap without harm, and money() takes the mask off again.
    _money = amount + terms.mask;
}

bool Currency::earn(int total, const Node* from) {
    if (!hasRoomFor(total))
        return false;
    change(total, from);
    terms.logEarned(total);
    return true;
}

void Currency::earnAndSave(int total) {
    if (!earn(total))
        return;
    save();
    Preferences::current().flush();
}

void Currency::spend(int total, const std::string& name, const Node* from) {
    if (!covers(total))
        return;
    // Negated as a double, because the negative of the lowest int doesn't fit in an int.
    change(truncateToInt(-static_cast<double>(total)), from);
    terms.logSpent(name, total);
}

void Currency::change(int by, const Node* from) {
    if (valuechange)
        valuechange->Animate(by, from);
    setMoney(saturatingAdd(money(), by));
}

void Currency::noteRecord() {
    // One jump can pass several milestones: from a record of 9,000 to 120,000 coins, both 10,000
    // and 100,000 are logged.
    for (const int milestone : terms.milestones)
        if (reached < milestone && money() >= milestone)
            Analytics::LogEvent(terms.milestoneEvent, std::to_string(milestone), 1);
    reached = money();
}

void Currency::onFrame() {
    if (terms.reachedKey && money() > reached)
        noteRecord();
    // The old value is compared with the new one while the new one is stored. It starts at -1,
    // which no amount equals, so the first frame writes the text.
    if (text && std::exchange(lastShown, shownAmount()) != shownAmount())
        text->text = counterText(lastShown);
}

void Currency::onSave(SecurePrefs& prefs) {
    prefs.set(terms.key, money());
    if (terms.reachedKey)
        prefs.set(terms.reachedKey, reached);
}

void Currency::onLoad(SecurePrefs& prefs) {
    // Without a saved amount the starting one stays. A saved amount out of range becomes 0.
    setMoney(prefs.getInt(terms.key, money()));
    if (terms.reachedKey)
        reached = prefs.getCount(terms.reachedKey);
}
