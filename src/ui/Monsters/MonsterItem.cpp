/*
 * Draws one monster's entry in the collection, sells the player's stock of it and opens its
 * details. SetupWidget looks up the record that the other methods read. UpdateWidget compares a
 * snapshot with the last one drawn and redraws only on a difference, so it is cheap to call again.
 */
#include "ui/Monsters/MonsterItem.h"

#include "core/Currencies/Money.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Enums.h"
#include "ui/Behaviours/BlackWhiteGroup.h"
#include "ui/Item/MoneyView.h"
#include "ui/Monsters/MonsterInfoScreen.h"
#include "ui/Monsters/MonsterView.h"
#include "ui/Sound/Sounds.h"

void MonsterItem::SetupWidget() {
    referenceMonsterValues = MonsterAttrs::get(name);
    UpdateWidget();
}

void MonsterItem::UpdateWidget() {
    const MonsterValues& monster = *referenceMonsterValues;
    // Whatever can change the drawing between calls belongs in this snapshot, or a change to it
    // would not be drawn.
    const Holding now{monster.quantity, coinValue(), monster.sizeRecord, monster.know, MultiplayerSocial::isView()};
    // Stores the new snapshot and compares the previous one in a single step.
    if (std::exchange(drawn, now) == now)
        return;

    monsterView->Build(name);
    node().require<BlackWhiteGroup>().setGrey(!now.know);
    monsterView->spriteImage->material = now.know ? Material() : silhouette;

    // Selling needs a known monster, at least one in stock and the player's own collection, not a
    // visit.
    const bool canSell = now.know && now.quantity > 0 && !now.isVisit;
    unknowValue->setActive(!now.know);
    // A known monster that cannot be sold shows the value of one; otherwise the sell button shows
    // the value of the whole stock.
    moneyView->node().setActive(now.know && !canSell);
    moneyView->Build(MoneyType::Coins, now.value, 0);
    sellButton->setActive(canSell);
    sellMoneyView->Build(MoneyType::Coins, saleValue(), 0);
    quantityText->text = "×" + std::to_string(now.quantity);

    bossText->node().setActive(monster.boss);
    bossText->text = TextLang::get("dungeon_level") + ": " + (now.know ? std::to_string(monster.dungeonLevel) : "???");
}

int MonsterItem::getOrder() const {
    constexpr int perDungeonLevel = 10, forBoss = 999;
    const MonsterValues& monster = *referenceMonsterValues;
    // At dungeon level 3 with a rarity value of 2, an ordinary monster gets 32 and a boss 1031,
    // which puts bosses behind ordinary monsters at usual levels.
    return monster.dungeonLevel * perDungeonLevel + (monster.boss ? forBoss : 0) + static_cast<int>(monster.rarity);
}

bool MonsterItem::isKnow() const {
    return referenceMonsterValues->know;
}

void MonsterItem::remove() {
    MonsterValues& monster = *referenceMonsterValues;
    // Taken before the stock is reset, because the value depends on the quantity.
    const int value = saleValue();
    // If the money cannot be added, nothing is sold and the stock stays.
    if (!Money::canAdd(value))
        return Sounds::PlayBuySellFailed();
    Money::add(value);
    Sounds::PlayBuySellSucess();
    Analytics::LogEvent("Sell_Monster_Section", enumName(monster.section), name, value);
    Analytics::LogEvent("Sell_Monster_Rarity", enumName(monster.rarity), name, value);
    monster.resetQuantity();
    UpdateWidget();
}

void MonsterItem::showInfo() {
    MonsterInfoScreen::instance->show(*referenceMonsterValues, false, monsterView);
}

void MonsterItem::showRewardedInfo() {
    MonsterInfoScreen::instance->show(*referenceMonsterValues, true, monsterView);
}

void MonsterItem::onEnable() {
    // The language may have changed while it was hidden.
    drawn.reset();
    UpdateWidget();
}

int MonsterItem::coinValue() const {
    return truncateToInt(referenceMonsterValues->levelValues.coins.x);
}

int MonsterItem::saleValue() const {
    // Multiplies the truncated value of one, so the total matches the price shown: 3 at 12.9 coins
    // bring 36, not 38. Working in double keeps the product from overflowing an int.
    return truncateToInt(static_cast<double>(referenceMonsterValues->quantity) * coinValue());
}
