/*
 * Grants, counts, names and checks a reward, which is either an amount or a thing named by
 * `itemName`. `parse` splits the name into a kind and a bare name, and `entryOf`, `grant` and
 * `exists` each switch on that kind, so a new kind needs a branch in all three. `process` and
 * `getCount` go through the amounts in the same order, and must keep doing so for the count to
 * match what is granted.
 */
#include "core/Missions/MissionRewardAttr.h"

#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Currencies/PVPMoney.h"
#include "core/Currencies/PremiumMoney.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Skins.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "core/Values/CatalogueChecks.h"
#include "platform/preferences/Preferences.h"
#include "support/Strings.h"
#include "ui/Item/CastleItem.h"
#include "ui/Item/WeaponItem.h"

namespace {

// The name is a view into the string given to `parse`, so a `Named` must not outlive that string.
struct Named {
    RewardName kind;
    std::string_view name;  ///< Without its prefix.
};

Named parse(std::string_view itemName) {
    constexpr Named prefixes[] = {
        {RewardName::Skin, "skin"}, {RewardName::Weapon, "weapon"}, {RewardName::Castle, "castle"}};
    // Case is ignored for the prefix alone, and the rest keeps its own: "WeaponIronSword" gives
    // Weapon and "IronSword". An item whose name starts with one of these words would be taken for
    // that other kind.
    for (const auto& [kind, prefix] : prefixes)
        if (lowerCased(itemName).starts_with(prefix))
            return {kind, itemName.substr(prefix.size())};
    return {itemName.empty() ? RewardName::Nothing : RewardName::Item, itemName};
}

const CatalogueEntry* entryOf(Named named) {
    switch (named.kind) {
    case RewardName::Skin: return &Skins::instance->get(named.name);
    case RewardName::Weapon: return Weapons::instance->get(named.name);
    case RewardName::Castle: return CastleAttrs::instance->get(named.name);
    case RewardName::Item: return ItemsAttrs::get(named.name);
    default: return nullptr;
    }
}

/// Weapons and castles are granted through their rows in the shop, which know all that a purchase sets off.
template <class Row>
void forceBuy(const Node* list, std::string_view name) {
    // Without the list there are no rows to buy through, so nothing is granted.
    if (!list)
        return;
    for (Row* row : list->findAllBelow<Row>(Search::All))
        if (row->name == name)
            row->forceBuy();
}

// `count` matters for items alone; a skin, weapon or castle is granted without it.
void grant(Named named, int count) {
    switch (named.kind) {
    case RewardName::Skin: Skins::instance->get(named.name).available = true; break;
    case RewardName::Weapon: forceBuy<WeaponItem>(Globals::instance->weaponsItemParent, named.name); break;
    case RewardName::Castle: forceBuy<CastleItem>(Globals::instance->castlesItemParent, named.name); break;
    case RewardName::Item: ItemsAttrs::get(named.name)->add(count, false); break;
    case RewardName::Nothing: break;
    }
}

/// A document without that catalogue cannot tell, and passes.
template <class Catalogue, class Entries>
bool isListed(const Node& near, Entries Catalogue::*entries, std::string_view name) {
    const auto* catalogue = catalogueNear<Catalogue>(near);
    return !catalogue || findNamed(catalogue->*entries, name);
}

// An empty name passes, since a reward may be a plain amount. Items are looked up without `near`.
bool exists(Named named, const Node& near) {
    switch (named.kind) {
    case RewardName::Skin: return isListed(near, &Skins::skins, named.name);
    case RewardName::Weapon: return isListed(near, &Weapons::weapons, named.name);
    case RewardName::Castle: return isListed(near, &CastleAttrs::castlesAttrs, named.name);
    case RewardName::Item: return ItemsAttrs::exists(named.name);
    default: return true;
    }
}

}  // namespace

RewardName kindOfRewardName(std::string_view itemName) {
    return parse(itemName).kind;
}

// With `value` 50 and `stars` 2 it pays the 50 and no stars. `coin` is asked before `pvpCoin`, so
// it wins when both are set.
void MissionRewardAttr::process() const {
    if (value != 0 && coin)
        PremiumMoney::add(value);
    else if (value != 0 && pvpCoin)
        PVPMoney::add(value);
    else if (value != 0)
        Money::add(value);
    else if (stars != 0)
        Stars::instance->addStars(stars, "Mission", false);
    else if (skillPoints != 0)
        Player::instance->addSkillPoints(skillPoints);
    else
        grant(parse(itemName), itens);
    // Saving follows the grant so that the save contains it. Whatever the caller changed
    // beforehand can be saved along with it, which is why a character moves on to its next mission
    // before this call.
    SaveLoad::saveAll();
    Preferences::current().flush();
}

// A `value` of 0 with 3 `stars` gives 3. When all three amounts are 0, the item count is the
// answer, even if that is 0 too.
int MissionRewardAttr::getCount() const {
    for (const int amount : {value, stars, skillPoints})
        if (amount != 0)
            return amount;
    return itens;
}

SpriteRef MissionRewardAttr::getSprite() const {
    const CatalogueEntry* entry = entryOf(parse(itemName));
    return entry ? entry->getSprite() : SpriteRef();
}

std::string MissionRewardAttr::getItemName() const {
    const CatalogueEntry* entry = entryOf(parse(itemName));
    if (!entry)
        return "";
    return namedKind() == RewardName::Skin && !entry->analyticsName.empty() ? entry->analyticsName
                                                                            : entry->displayName();
}

void MissionRewardAttr::check(ContentCheck& check, const Node& owner) const {
    check.require(exists(parse(itemName), owner), fmt::format("the reward \"{}\" names nothing", itemName));
    // An item needs a count, as adding 0 of it would grant nothing; the other named kinds do
    // without one.
    check.require(namedKind() != RewardName::Item || itens != 0,
                  fmt::format("the reward \"{}\" lacks itens", itemName));
}
