/*
 * Shows one monster's details and, if they open hidden, uncovers them after a video or a payment
 * in gems. show stores the monster and its card first, because the list methods and both ways of
 * revealing read them. The lists are filled even while hidden, so a reveal only has to switch what
 * is visible. Each list is emptied and rebuilt from its template on every show.
 */
#include "ui/Monsters/MonsterInfoScreen.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "core/Effects/EffectTypesAttrs.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/content/Reader.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Enums.h"
#include "support/Log.h"
#include "support/NumberText.h"
#include "ui/Item/MoneyView.h"
#include "ui/Monsters/MonsterFacts.h"
#include "ui/Monsters/MonsterView.h"

namespace {

// A line with this colour number keeps it even when its text is "100%".
constexpr int fixedColor = 2;
constexpr int immuneColor = static_cast<int>(Resilience::Immune);

const SpriteRef& spriteOf(EffectType effect) {
    return EffectTypesAttrs::instance->get(effect).sprite;
}

void removeLines(const Node& list) {
    for (Node* line : list.childList())
        line->destroyNow();
}

void addLine(const MonsterInfoItem& base, Node& list, const SpriteRef& icon, const std::string& text, int color = 0) {
    auto& line = cloneOf(base, list);
    line.build(icon, text, color);
    // The templates are hidden, so their clones have to be shown.
    line.node().show();
}

std::string kindOf(const MonsterValues& monster) {
    // For a boss the key is "rarity_Boss", whatever rarity its record holds.
    std::string rarity = TextLang::get("rarity_" + (monster.boss ? "Boss" : enumName(monster.rarity)));
    if (monster.element == Element::None)
        return rarity;
    return rarity + " · " + TextLang::get("element_" + enumName(monster.element));
}

}  // namespace

void MonsterInfoItem::build(const SpriteRef& sprite, const std::string& text, int colorNumber) {
    image->sprite = sprite;
    valueText->text = text;
    valueText->node().setActive(!text.empty());
    // The choice goes by the rounded text: a factor of 0.998 is Strong but reads "100%", so it
    // takes the immune colour. at throws if the number is beyond the table.
    colorImage->color = colors.at(text == "100%" && colorNumber != fixedColor ? immuneColor : colorNumber);
}

void MonsterInfoItem::onCheck(ContentCheck& check) const {
    // The highest index used is 3, for immune, so the table needs four entries even though
    // Resilience has three values.
    check.require(std::ssize(colors) > immuneColor, "needs four colors");
}

void MonsterInfoScreen::show(MonsterValues& monster, bool showRewardPossibility, MonsterView* card) {
    tmpMonster = &monster;
    tmpView = card;
    moneyView->Build(MoneyType::Gems, gemValue, 0);
    screen->show();
    image->sprite = monster.sprite;
    // Indexed by the section's value, so the backdrops must stand in the order of MonsterSection;
    // onCheck compares only their number.
    backdrop->sprite = sectionBackdrops.at(static_cast<int>(monster.section));
    rewardInfo(showRewardPossibility);
    nameText->text = monster.displayName();
    kindText->text = kindOf(monster);
    levelText->text = formatPlain(monster.levelValues.level.x) + "-" + formatPlain(monster.levelValues.level.y);
    listAttacks();
    listResistances();
    listDrops();
}

void MonsterInfoScreen::hide() {
    screen->hide();
}

void MonsterInfoScreen::rewardInfo(bool active) {
    // The picture is grey while the details are hidden and gets the default material back on a
    // reveal.
    image->material = active ? Globals::get().grayMat : Material();
    for (Node* detail : details)
        detail->setActive(!active);
    // At most one offer shows: the video for an ordinary monster, the gems for any other. With
    // active false both are hidden.
    rewardInfoParent->setActive(active && tmpMonster->isOrdinary());
    payinfoParent->setActive(active && !tmpMonster->isOrdinary());
}

void MonsterInfoScreen::watchVideo() {
    // Captures the monster as it is now, to compare it with the one on show when the answer comes.
    AdsManager::Show(AdType::Rewarded, [self = Ref(this), monster = tmpMonster](bool wasWatched) {
        // A late answer must not uncover another monster, which may be one that costs gems.
        if (!wasWatched || !self || self->tmpMonster != monster)
            return;
        Log::info("unlock");
        self->reveal();
    });
}

void MonsterInfoScreen::pay() {
    // If the purchase does not go through, the details stay hidden and the offer stays up.
    if (!MoneyView::buy(MoneyType::Gems, gemValue, 0, ""))
        return;
    Log::info("unlock buy");
    reveal();
}

std::string MonsterInfoScreen::formatNumber(int value) {
    constexpr int thousand = 1000, million = 1'000'000, billion = 1'000'000'000;
    // Negative values and those from a billion up are written out in full; 1,500,000 becomes
    // "1.5M".
    if (value < thousand || value >= billion)
        return std::to_string(value);
    if (value < million)
        return formatFixed(static_cast<double>(value) / thousand, 1) + "K";
    return formatFixed(static_cast<double>(value) / million, 1) + "M";
}

void MonsterInfoScreen::onCheck(ContentCheck& check) const {
    check.require(sectionBackdrops.size() == enumValues<MonsterSection>().size(), "needs a backdrop for each section");
}

void MonsterInfoScreen::listAttacks() const {
    struct Kind {
        SpriteRef icon;
        std::vector<std::string> powers;
    };
    const Vec3 damage = tmpMonster->levelValues.damage;
    // The weapon's damage always makes the first line, even for a monster without skills.
    std::vector<Kind> kinds{{weaponIcon, {std::to_string(roundHalfEven(damage.x * damage.z))}}};
    for (const MonsterSkill& skill : tmpMonster->skills) {
        // Skills are grouped by icon, not by effect, so effects that share a sprite share a line.
        // A skill whose sprite equals the weapon icon is averaged with the weapon's damage.
        auto kind = std::ranges::find(kinds, spriteOf(skill.effect), &Kind::icon);
        // Inserting may move the vector's contents, so the iterator that insert returns replaces
        // the old one.
        if (kind == kinds.end())
            kind = kinds.insert(kind, {spriteOf(skill.effect), {}});
        kind->powers.push_back(EffectTypesAttrs::powerToString(skill.effect, skill.custom, 1, true));
    }
    removeLines(*effectsView);
    // Powers "20%" and "30%" under one icon become a single line, "25%". If mergePowers gives
    // nothing, the line shows its icon alone.
    for (const Kind& kind : kinds)
        addLine(*effectBaseItem, *effectsView, kind.icon, mergePowers(kind.powers));
}

void MonsterInfoScreen::listResistances() const {
    const auto listFor = [&](Resilience resilience) -> Node& {
        return resilience == Resilience::Weak     ? *weakView
               : resilience == Resilience::Strong ? *strongView
                                                  : *immuneView;
    };
    // All three lists are cleared first, since a monster may have no entry for some of them and
    // would keep the last one's lines.
    for (const Node* list : {weakView.get(), strongView.get(), immuneView.get()})
        removeLines(*list);
    for (const ResistanceSummary& summary : summariseResistances(tmpMonster->skillResistance)) {
        const int color = static_cast<int>(summary.resilience());
        Log::info("colorNumber: {} | factor: {}", color, summary.factor);
        // Resistance to no effect in particular is shown with the weapon icon.
        addLine(*resistBaseItem, listFor(summary.resilience()),
                summary.effect == EffectType::None ? weaponIcon : spriteOf(summary.effect), summary.text(), color);
    }
}

void MonsterInfoScreen::listDrops() const {
    removeLines(*dropsView);
    addLine(*dropsBaseItem, *dropsView, coinsIcon, formatNumber(truncateToInt(tmpMonster->levelValues.coins.x)));
    addLine(*dropsBaseItem, *dropsView, xpIcon, formatNumber(truncateToInt(tmpMonster->levelValues.xp.x)));
    // A drop that is not certain shows its chance, a certain one its amount: 0.25 gives "25%",
    // while a chance of 1 with 1 to 3 pieces gives "1-3".
    for (const Drop& drop : tmpMonster->drops.drops)
        addLine(*dropsBaseItem, *dropsView, drop.reward.getSprite(),
                drop.chance < 1 ? fmt::format("{}%", roundHalfEven(drop.chance * 100))
                                : fmt::format("{}-{}", drop.min, drop.max));
}

void MonsterInfoScreen::reveal() {
    // The card is optional, so a pop-up opened without one skips this and still uncovers its
    // details.
    if (tmpView)
        tmpView->Build(tmpMonster->name);
    rewardInfo(false);
}
