/*
 * Checks that buying takes exactly the price on display, and that a refusal takes nothing and says
 * why. Prices come from MoneyView, which both draws them and charges them, so the tests compare
 * its text with the change in the purse. Refusals are read from the message on the screen through
 * takeMessage(), which also clears it for the next step. The last test follows a locked row from
 * its rank limit to its dismissed badge.
 */
#include "core/Currencies/Money.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "tests/game/GameTest.h"
#include "ui/Item/LockedView.h"
#include "ui/Item/MoneyView.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

namespace {

using PurchaseTest = GameTest;

/// Closes the message that is showing, and gives its text.
std::string takeMessage() {
    // With no message showing the result is empty. The text is copied before hide(), which can
    // bring up a waiting message in the same widget.
    MsgManager& message = *MsgManager::instance;
    const std::string text = message.screen->isActive() ? message.text->text : "";
    message.hide();
    return text;
}

TEST_F(PurchaseTest, APriceIsChargedAsItIsShown) {
    loadGame();
    auto& view = stage().prefab("widgets/price")->require<MoneyView>();
    // Halves round to the even number: 5 at half price is 2.5 and costs 2, while 7 is 3.5 and
    // costs 4. A price never falls below 1, even at 100% off. The badge needs a price that really
    // dropped: 1 at 20% off stays 1, and a negative discount raises 10 to 15, so neither has one.
    const struct {
        int value;
        float off;
        int price;
        bool badge;
    } cases[] = {{5, 0.5f, 2, true}, {7, 0.5f, 4, true}, {9, 1, 1, true}, {1, 0.2f, 1, false}, {10, -0.5f, 15, false}};
    for (const auto& [value, off, price, badge] : cases) {
        view.Build(MoneyType::Coins, value, off);
        EXPECT_EQ(view.text->text, std::to_string(price));
        EXPECT_EQ(view.offView->isActive(), badge);
        // The purse is not refilled between cases, so it has to cover 23 coins in all.
        const int before = Money::get();
        EXPECT_TRUE(MoneyView::buy(MoneyType::Coins, value, off, "Test"));
        EXPECT_EQ(before - Money::get(), price);
    }
}

// The rows stand in the expected order and each must sort strictly before the next. Kind outweighs
// amount: 900,000 coins come before 1 PvP coin, and 50,000 of those before 1 gem, but a discounted
// gem price precedes them all.
TEST(Prices, AShopListsDiscountsThenCoinsPvPCoinsAndGemsEachFromTheCheapest) {
    using enum MoneyType;
    // A discount that leaves the price as it was still counts as one.
    const std::tuple<MoneyType, int, float> rows[] = {{Coins, 1, 0.2f},    {Gems, 2, 0.5f},  {Coins, 10, 0},
                                                      {Coins, 900'000, 0}, {PvPCoins, 1, 0}, {PvPCoins, 50'000, 0},
                                                      {Gems, 1, 0},        {Gems, 100, 0}};
    for (std::size_t i = 1; i < std::size(rows); ++i)
        EXPECT_LT(std::apply(MoneyView::getValueOrder, rows[i - 1]), std::apply(MoneyView::getValueOrder, rows[i]))
            << i;
}

TEST_F(PurchaseTest, AShortPurseOrAVisitChargesNothing) {
    loadGame();
    for (const auto& [type, key] : {std::pair{MoneyType::Coins, "no_money"},
                                    {MoneyType::Gems, "no_coins"},
                                    {MoneyType::PvPCoins, "no_pvp_coins"}}) {
        // One short of the price of 10, so the refusal is for want of money. The text for gems is
        // stored under "no_coins".
        Currency::of(type).setMoney(9);
        EXPECT_FALSE(MoneyView::buy(type, 10, 0, "Test"));
        EXPECT_EQ(takeMessage(), TextLang::get(key));

        // During a visit even a price of 1, which the 9 would cover, is refused. The visit has to
        // end before the next currency is tried.
        MultiplayerSocial::instance->viewUser.emplace();
        EXPECT_FALSE(MoneyView::buy(type, 1, 0, "Test"));
        MultiplayerSocial::instance->viewUser.reset();
        EXPECT_EQ(Currency::of(type).money(), 9);
    }
}

TEST_F(PurchaseTest, AnItemNeedsRankAndRoom) {
    loadGame();
    ItemValues& item = *ItemsAttrs::get(ItemsAttrs::emptyTile);
    // The purse could pay this fifty times over, so the refusal comes from the rank. Lowering the
    // value to 10 is enough to lift it, which shows that the rank needed follows from the value.
    item.value = 1'000'000;
    item.rankLimit = {{0, 1}};
    Money::m->setMoney(50'000'000);
    EXPECT_FALSE(buyCatalogueItem(item));
    EXPECT_EQ(takeMessage(), TextLang::get("need_rank"));

    item.value = 10;
    EXPECT_TRUE(buyCatalogueItem(item));
    // The limit set above leaves room for one. The second purchase fails, and the purse below
    // shows a single charge.
    EXPECT_FALSE(buyCatalogueItem(item));
    EXPECT_EQ(takeMessage(), TextLang::get("item_limit_reached"));
    EXPECT_EQ(item.count, 1);
    EXPECT_EQ(Money::get(), 50'000'000 - item.getValue());
}

TEST_F(PurchaseTest, ALockOpensWithTheRankAndItsBadgeIsDismissedForGood) {
    load(R"(
        - {name: Row, Image: {}, BlackWhiteGroup: {}, LockedView: {view: Lock, Unlock: New, rank: 3, id: Row},
           children: [{use: widgets/rank-lock, name: Lock}, {use: widgets/new-badge, name: New}]})");
    // Reads, in order: whether the lock shows, whether the row is grey, and whether the badge for
    // something new shows.
    const auto look = [&] {
        return std::tuple(at("Row/Lock").isActive(), at("Row").require<Graphic>().material.grey > 0,
                          at("Row/New").isActive());
    };
    EXPECT_EQ(look(), std::tuple(true, true, false));

    // Jumps from 2 to 4 without stopping at 3: the lock must open when the rank has passed its
    // limit, not just when it equals it.
    for (const int rank : {2, 4}) {
        Stars::instance->rank = rank;
        frames(1);
    }
    EXPECT_EQ(look(), std::tuple(false, false, true));

    at("Row").require<LockedView>().disableNotification();
    // The row stays unlocked and the badge stays away in the next run, so the dismissal was saved.
    restart();
    EXPECT_EQ(look(), std::tuple(false, false, false));
}

}  // namespace
