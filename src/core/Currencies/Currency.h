#pragma once

#include "core/Persistence/SaveLoad.h"
#include "core/Values/CatalogueEntry.h"

#include <array>

class Text;
class ValueChangeAnim;

/// What coins, gems and PvP coins share: an amount from 0 to `max`, its save, and an optional counter on the screen.
/// Adding past the maximum and removing more than there is do nothing, so a caller who must refuse asks first.
class Currency : public SaveLoad {
public:
    int max;
    Ref<Text> text;
    Ref<ValueChangeAnim> valuechange;

    static Currency& of(MoneyType type);

    int money() const { return static_cast<int>(_money - terms.mask); }
    /// An amount out of range is reported, and leaves 0.
    void setMoney(int amount);

    bool hasRoomFor(int total) const { return std::int64_t{money()} + total <= max; }
    bool covers(int total) const { return money() >= total; }
    /// `name` is what was bought. The counter's animation starts at `from`, if given.
    void spend(int total, const std::string& name, const Node* from = nullptr);

protected:
    /// All that sets one currency apart.
    struct Terms {
        const char* key;
        int startAmount;
        int defaultMax;
        unsigned mask;  ///< Added to the amount in memory, so that a search for the plain number misses it.
        const char* outOfRange;
        void (*logEarned)(int amount);
        void (*logSpent)(const std::string& name, int amount);
        const char* reachedKey = nullptr;  ///< Null if it keeps no record and has no milestones.
        const char* milestoneEvent = nullptr;
        std::array<int, 4> milestones{};
    };

    explicit Currency(const Terms& terms)
        : max(terms.defaultMax), terms(terms), _money(terms.startAmount + terms.mask) {}

    /// False when there is no room for it.
    bool earn(int total, const Node* from = nullptr);
    /// For what is bought with real money or won online, and must not be lost.
    void earnAndSave(int total);

    void onFrame() override;
    void onLoad(SecurePrefs& prefs) override;

    int reached = 0;  ///< The most ever held.

private:
    virtual int shownAmount() const { return money(); }
    virtual std::string counterText(int amount) const { return std::to_string(amount); }

    void onSave(SecurePrefs& prefs) override;
    void change(int by, const Node* from);
    void noteRecord();

    const Terms terms;
    unsigned _money;
    int lastShown = -1;
};
BOOST_DESCRIBE_STRUCT(Currency, (SaveLoad), (max, text, valuechange))

/// A currency that is reached through the statics of `Self`, and whose every gain is written to disk at once.
template <class Self>
class SavedCurrency : public Currency {
public:
    static inline Ref<Self> p;

    static int get() { return p->money(); }
    static int getReached() { return p ? p->reached : 0; }
    static bool canAdd(int total) { return p->hasRoomFor(total); }
    static bool canRemove(int total) { return p->covers(total); }
    static void add(int total) { p->earnAndSave(total); }
    static void remove(int total, const std::string& name) { p->spend(total, name); }

protected:
    using Currency::Currency;

private:
    void onCreate() override { p = static_cast<Self*>(this); }

    BOOST_DESCRIBE_CLASS(SavedCurrency, (Currency), (), (), ())
};
