/*
 * Lets price multipliers wander by moving small amounts between monsters of one rarity, on a timer
 * that ignores game speed. onFrame() drives the transfers and, on every tenth frame, the clamping,
 * which is skipped unless `change` says that something has moved or been loaded. Nothing runs on a
 * visit or while there are no multipliers.
 */
#include "commerce/Market/StockManager.h"

#include "core/App/Globals.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Persistence/SecurePrefs.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Log.h"

#include <numeric>

namespace {

std::string keyOf(int index) {
    return "MF" + std::to_string(index);
}

}  // namespace

// A multiplier of 2 gives a factor of 1.75 and one of 0.5 gives 0.625, while a static marketplace
// gives 1 throughout.
float StockManager::getFactor(int i) const {
    constexpr float damping = 0.75f;
    return Globals::get().marketplaceStatic ? 1 : (multValue.at(i) - 1) * damping + 1;
}

// With the giver at 0.505, the receiver at 1 and an amount of 0.01, the limits are 0.01, 1 and
// 0.005, so 0.005 passes.
float StockManager::getVar(int receiver, int giver, float amount) const {
    return std::min({amount, highest - multValue.at(receiver), multValue.at(giver) - lowest});
}

void StockManager::onFrame() {
    if (MultiplayerSocial::isView() || multValue.empty())
        return;
    t += stage().time.unscaledDelta;
    if (t > autoVarInterval) {
        for (int i = 0; i < autoVarSwaps; ++i)
            transfer();
        t = 0;
    }
    if (delayIteration == 0 && change)
        clamp();
    delayIteration = (delayIteration + 1) % delay;
}

void StockManager::onSave(SecurePrefs& prefs) {
    for (int i = 0; i < std::ssize(multValue); ++i)
        prefs.set(keyOf(i), multValue[i]);
}

// Keys go by catalogue index, so reordering the catalogue would hand saved multipliers to other
// monsters. Setting `change` gets the loaded values clamped too.
void StockManager::onLoad(SecurePrefs& prefs) {
    multValue.resize(MonsterAttrs::instance->monstersAttrs.size());
    for (int i = 0; i < std::ssize(multValue); ++i)
        multValue[i] = prefs.getFloat(keyOf(i), 1);
    change = true;
}

void StockManager::transfer() {
    const auto giver = draw(std::nullopt);
    const auto receiver = giver ? draw(giver) : std::nullopt;
    if (!receiver)
        return;
    const float amount = getVar(*receiver, *giver, autoVarFactor);
    multValue[*giver] -= amount;
    multValue[*receiver] += amount;
    change = true;
}

// Draws blindly and gives up after 25 misses, so a rarity with a single movable monster yields no
// partner and transfer() does nothing.
std::optional<int> StockManager::draw(std::optional<int> partnerOf) {
    constexpr int tries = 25;
    const auto& monsters = MonsterAttrs::instance->monstersAttrs;
    for (int i = 0; i < tries; ++i) {
        const int index = stage().random.below(static_cast<int>(monsters.size()));
        const MonsterValues* monster = monsters[index];
        if (!monster || monster->fixedPrice)
            continue;
        if (!partnerOf || (index != *partnerOf && monster->rarity == monsters[*partnerOf]->rarity))
            return index;
    }
    return std::nullopt;
}

void StockManager::clamp() {
    for (float& multiplier : multValue)
        multiplier = std::clamp(multiplier, lowest, highest);
    Log::info("Monster value weight: {}", std::reduce(multValue.begin(), multValue.end()) / multValue.size());
    change = false;
}
