/*
 * Plays a level-up as a routine: it fills the bar, moves to the next rank worth a stop, presents
 * that rank's unlocks and repeats until the new rank, where the bar runs to the final experience.
 * Waits use game time or the animator's state.
 */
#include "ui/LevelUp/LevelUpAnim.h"

#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Views/BarView.h"

#include <fmt/core.h>

namespace {

constexpr const char* expandState = "ExpandLevelUp";
constexpr int stepsPerBar = 100;
constexpr float admireSeconds = 1;

int maxStarsOf(int rank) {
    return Stars::instance->getRank(rank).maxStars;
}

}  // namespace

void LevelUpUnlockedItem::build(SpriteRef sprite) {
    image->sprite = sprite;
}

std::vector<SpriteRef> UnlockItens::getSprites(int rank) {
    std::vector<SpriteRef> sprites;
    const auto collect = [&](const auto& entry, int) {
        if (entry.minRank == rank)
            sprites.push_back(entry.getSprite());
    };
    forEachEntry(CastleAttrs::instance->castlesAttrs, collect);
    forEachEntry(Weapons::instance->weapons, collect);
    return sprites;
}

void UnlockItens::createItens(const std::vector<SpriteRef>& sprites) {
    for (const SpriteRef sprite : sprites) {
        LevelUpUnlockedItem& icon = cloneOf(*baseItem, *view);
        icon.build(sprite);
        icon.node().show();
    }
}

void UnlockItens::onEnable() {
    // Child 0 is the template, so clones are removed from index 1 until it alone remains. This
    // relies on each destruction taking effect at once.
    while (view->childCount() > 1)
        view->child(1).destroyNow();
}

void LevelUpAnim::build(int rank, int stars, int newRank, int newStars) {
    // Otherwise an earlier count would go on writing to the same texts and bar.
    stopRoutines();
    start(count(rank, stars, newRank, newStars));
}

void LevelUpAnim::updateStars(int stars, int rank) {
    bar->Build(static_cast<float>(stars) / maxStarsOf(rank));
    starsText->text = fmt::format("{} / {}", stars, maxStarsOf(rank));
}

void LevelUpAnim::onCheck(ContentCheck& check) const {
    check.require(anim, "a LevelUpAnim needs an animator");
    if (anim)
        anim->requireStates(check, {expandState});
}

Routine LevelUpAnim::count(int rank, int stars, int newRank, int newStars) {
    showRank(rank, stars);
    co_await animationEnd();
    while (rank < newRank) {
        // The first bar starts at the player's old experience, and each later one at 0.
        co_await fillBar(rank, std::exchange(stars, 0), maxStarsOf(rank));
        // Ranks without unlocks are passed over, except the last. From 3 to 7 with unlocks at 5
        // alone, the display goes 3, 5, 7, and `onRise` runs twice.
        do
            ++rank;
        while (rank < newRank && UnlockItens::getSprites(rank).empty());
        showRank(rank, 0);
        onRise();
        co_await presentUnlocks(rank);
    }
    co_await fillBar(newRank, stars, newStars);
    // The steps may miss the exact end, so the final figures are set here.
    updateStars(newStars, newRank);
}

Routine LevelUpAnim::fillBar(int rank, int from, int to) {
    // With a maximum of 250 the step is 3, ending at 249. The added 1 keeps the step above zero
    // for maximums under 100.
    for (int stars = from; stars <= to; stars += maxStarsOf(rank) / stepsPerBar + 1) {
        updateStars(stars, rank);
        co_await gameSeconds(xpUpInterval);
    }
}

Routine LevelUpAnim::presentUnlocks(int rank) {
    const std::vector<SpriteRef> sprites = UnlockItens::getSprites(rank);
    if (sprites.empty())
        co_return;
    // The shelf opens once; later ranks add their icons to those already there.
    if (!anim->isIn(expandState)) {
        anim->play(expandState);
        co_await animationEnd();
    }
    unlock->createItens(sprites);
    co_await gameSeconds(admireSeconds);
}

Routine LevelUpAnim::animationEnd() {
    while (!anim->isFinished())
        co_await nextFrame();
}

void LevelUpAnim::showRank(int rank, int stars) {
    levelText->text = std::to_string(rank);
    updateStars(stars, rank);
}
