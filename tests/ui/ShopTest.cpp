/*
 * Checks the shop's rows, offers and trades and the inventory screen against the items, purses and
 * weapons behind them. The tests set up counts and purses directly, press the widgets' own
 * methods, and then compare the data and the buttons. Widgets inside closed menus are found while
 * hidden, and some are copied onto the screen by shown() so that they run as visible ones. A
 * recurring rule is that nothing is paid for unless it can be received.
 */
#include "core/Currencies/Money.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Missions/MissionRewardAttr.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "tests/game/GameTest.h"
#include "ui/Inventory/InventoryScreen.h"
#include "ui/Inventory/WidgetInventory.h"
#include "ui/Shop/ItemRow.h"
#include "ui/Shop/OffItem.h"
#include "ui/Shop/TrainingItems.h"
#include "ui/Shop/TreasuryItems.h"

namespace {

class ShopTest : public GameTest {
protected:
    ShopTest() {
        loadGame();
        frames(3);
    }

    /// The first of its kind, wherever it is hidden.
    template <class T>
    static T& anywhere() {
        // Searches hidden nodes as well, since the menus may be closed. One must exist, because
        // the result is dereferenced unchecked.
        return *Ref<T>(stage().root().findBelow<T>(Search::All));
    }

    /// A copy of that row, on the screen.
    template <class T>
    T& shown(const T& row) {
        // The copy hangs directly under the interface, so a closed menu above the original does
        // not hide it.
        return cloneOf(row, at("Ui"));
    }

    // Numbers are positions among the children, so they shift when an item leaves the inventory.
    Node& cell(int number) { return InventoryScreen::Instance()->m_contentInventory->child(number); }
    void tapCell(int number) { cell(number).require<WidgetInventory>().SelectItem(); }
};

TEST_F(ShopTest, EveryItemOfAKindThatIsSoldHasOneRow) {
    const auto rows = at("Ui/Menus").findAllBelow<ItemRow>(Search::All);
    // The comparison with a bool asks for exactly 1 row when the item has a type and exactly 0
    // when its type is None.
    for (const std::string& name : ItemsAttrs::names())
        EXPECT_EQ(std::ranges::count(rows, name, &ItemRow::name), ItemsAttrs::get(name)->type != ItemType::None)
            << name;
}

TEST_F(ShopTest, ARewardGrantsACastleWithItsExperience) {
    // The item name is the prefix "castle" followed by the castle's own name, "Castle2".
    MissionRewardAttr{.itemName = "castleCastle2"}.process();
    const CastleValues& castle = *CastleAttrs::instance->get("Castle2");
    EXPECT_TRUE(castle.available);
    EXPECT_THAT(cloud.analytics, testing::Contains(testing::HasSubstr("Buy_Castle")));
    // The experience may be enough to raise the rank, and then the stars need not equal the
    // castle's any more; either outcome shows that it was granted.
    EXPECT_TRUE(Stars::instance->rank > 1 || Stars::instance->stars == castle.stars);
}

TEST_F(ShopTest, AnOfferRoundsUpAndSellsOnlyWhatExistsAndFits) {
    // Offers round up: 7.5 becomes 8 and 2.5 becomes 3, whereas MoneyView would charge 2 for the
    // same half price.
    EXPECT_EQ(offerPrice(10, 0.25f), 8);
    EXPECT_EQ(offerPrice(5, 0.5f), 3);

    OffItem& offer = shown(stage().prefab("screens/shop/cards/offer")->require<OffItem>());
    offer.Off("NoSuchThing", 0.5f);
    EXPECT_FALSE(offer.node().isActive());

    Money::m->setMoney(1000);
    ItemValues& stool = *ItemsAttrs::get("StumpStool");
    // Leaves room for exactly one, so of the two purchases below the second must change neither
    // the count nor the purse.
    stool.add(stool.getMaxCount() - 1, false);
    offer.Off("StumpStool", 0.25f);
    offer.Buy();
    offer.Buy();
    EXPECT_EQ(offer.text->text, "25% OFF");
    EXPECT_EQ(stool.count, stool.getMaxCount());
    EXPECT_EQ(Money::get(), 1000 - offerPrice(stool.getValue(), 0.25f));

    offer.Off("WoodenSword", 0.5f);
    offer.Buy();
    EXPECT_TRUE(Weapons::instance->get("WoodenSword")->available);
    // Buying the sword makes it available but does not equip it: no weapon is in hand.
    EXPECT_EQ(Weapons::instance->get(), nullptr);
    EXPECT_FALSE(offer.buyButton->isActive());
}

TEST_F(ShopTest, NothingIsChargedForWhatThereIsNoRoomFor) {
    PremiumMoney::p->setMoney(100);
    ItemValues& reset = *ItemsAttrs::get("SkillReset");
    reset.add(reset.getMaxCount(), false);
    shown(anywhere<ResetSkillItem>()).buy();

    // Leaves room for one coin less than a trade brings. If the purse held at most 1000 and a
    // trade gave 100, it would now hold 901 and end at 1001. The trade is refused, and the premium
    // money is still whole.
    Money::m->setMoney(Money::m->max - TradeItem::coins + 1);
    anywhere<TradeItem>().trade();
    EXPECT_EQ(PremiumMoney::get(), 100);
}

TEST_F(ShopTest, AVisitorIsShownNoPrices) {
    const ItemRow& row = *at("Ui/Menus/Shop/Pages/Living/Content/Cards/StumpStool").get<ItemRow>();
    EXPECT_TRUE(shown(row).buyButton->isActive());
    MultiplayerSocial::instance->viewUser.emplace();
    // A new copy is made for the visit, so the row is set up afresh with the visitor present.
    EXPECT_FALSE(shown(row).buyButton->isActive());
    MultiplayerSocial::instance->viewUser.reset();
}

TEST_F(ShopTest, TheInventoryUsesOnlyWhatIsOwnedAndCountsArtefactsAfresh) {
    InventoryScreen& inventory = *InventoryScreen::Instance();
    ItemValues& bait = *ItemsAttrs::get("BaitRare");
    Weapon& sword = *Weapons::instance->get("WoodenSword");
    sword.available = true;
    // The order of adding decides the cells: the bait takes cell 1 and the sword cell 2.
    InventoryScreen::AddItemToInventory(bait);
    InventoryScreen::AddItemToInventory(sword);
    ItemsAttrs::get("RootArtifact")->add(3, false);
    inventory.Show();
    EXPECT_EQ(inventory.m_contentDungeons->find("RootArtifact/Count")->require<Text>().text, "3");

    // The bait is listed although none is owned, so it can be selected but not used. After one is
    // added, the cell is tapped again to select it anew.
    tapCell(1);
    EXPECT_FALSE(inventory.m_btnUseItem->interactable);
    bait.add(1, false);
    tapCell(1);
    inventory.UsePotion();
    EXPECT_EQ(bait.count, 0);
    // Using up the last bait empties its cell and the sword moves up from 2 to 1, which is why the
    // next tap on cell 1 selects the sword.
    EXPECT_FALSE(cell(2).find("Picture")->isActive());

    tapCell(1);
    inventory.EquipWeapon();
    EXPECT_EQ(Weapons::instance->get(), &sword);
    EXPECT_TRUE(cell(1).find("Equipped")->isActive());
}

}  // namespace
