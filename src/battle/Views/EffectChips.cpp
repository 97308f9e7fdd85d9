/*
 * Keeps one chip for each type of effect on a side, however many effects of that type are running.
 * The enum name of the type is the key: it names the chip and any damage pointer, and later calls
 * find both by it. A chip counts its effects but follows a single record, from which it refreshes
 * its seconds on every frame.
 */
#include "battle/Views/EffectChips.h"

#include "core/Effects/EffectTypesAttrs.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Enums.h"

void BattleSkillItemManager::Build(Record ef, SpriteRef sprite) {
    effect = std::move(ef);
    skillSpr->sprite = sprite;
    setQuantity(1);
    showTime();
}

void BattleSkillItemManager::RemoveQuantity(Record next) {
    effect = std::move(next);
    setQuantity(quantityInt - 1);
}

void BattleSkillItemManager::setQuantity(int count) {
    quantityInt = count;
    quantity->text = std::to_string(count);
    // A single effect shows no number; the count appears from 2 upwards.
    quantityParent->setActive(count > 1);
}

void BattleSkillItemManager::showTime() {
    // The part of a second under way counts as a whole one: 2.3 seconds left gives "3s", and an
    // expired record stays at "1s" until the chip is removed.
    durationText->text = std::to_string(truncateToInt(std::max(effect->secondsLeft(), 0.f)) + 1) + 's';
}

void EffectChipRow::add(BattleSkillItemManager::Record ef) {
    const EffectType type = ef->effect;
    const std::string name = enumName(type);
    // A further effect of the same type only raises the count. The chip keeps its first record,
    // and the new one is dropped here.
    if (const Node* chip = node().find(name))
        return chip->require<BattleSkillItemManager>().AddQuantity();

    const SpriteRef sprite = EffectTypesAttrs::instance->get(type).sprite;
    BattleSkillItemManager& chip = cloneOf(*battleSkillPrefab, node());
    chip.Build(std::move(ef), sprite);
    chip.node().name = name;
    chip.node().show();
    if (EffectKinds::isDamagePerTurn(type)) {
        Node& pointer = skillPointer->clone(*skillPointerParent, true);
        pointer.name = name;
        pointer.child(0).require<Image>().sprite = sprite;
        pointer.setSiblingIndex(0);
    }
}

void EffectChipRow::remove(EffectType type, BattleSkillItemManager::Record next) {
    const std::string name = enumName(type);
    // Without a `next` nothing of this type is left, so the chip goes whatever its count says.
    if (const Node* chip = node().find(name); chip && next)
        chip->require<BattleSkillItemManager>().RemoveQuantity(std::move(next));
    else
        destroyChip(name);
}

void EffectChipRow::clear() {
    // The name is copied because destroyChip still needs it for the pointer after the chip that
    // owned it is gone.
    for (const Node* chip : node().childList())
        destroyChip(std::string(chip->name));
}

void EffectChipRow::destroyChip(const std::string& name) {
    for (Node* parent : {&node(), skillPointerParent.get()})
        if (Node* named = parent->find(name))
            named->destroyNow();
}
