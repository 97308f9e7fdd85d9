/*
 * Opens the celebration through the queue: `show` hands over a closure that carries the old and
 * new standing, and when the closure runs it reveals both parts, writes the total of spell points
 * and builds the animation.
 */
#include "ui/LevelUp/LevelUpScreen.h"

#include "core/Progress/Player.h"
#include "engine/widgets/Text.h"
#include "ui/LevelUp/LevelUpAnim.h"

#include <fmt/core.h>

namespace {

// Adds the entry of each rank that was left, so the new rank's own is not counted: 3 to 5 sums the
// entries for 3 and 4, and equal ranks give 0.
int spellPointsBetween(int oldRank, int newRank) {
    int points = 0;
    for (int rank = oldRank; rank < newRank; ++rank)
        points += Player::getSpellPointsAdd(rank);
    return points;
}

}  // namespace

void LevelUpScreen::show(int prevStars, int prevRank, int newStars, int newRank) {
    if (!instance)
        return;
    // Everything is captured by value, because the closure may run after this call has returned.
    instance->enqueue([=, self = instance] {
        self->screen->show();
        self->skillScreen->show();
        self->skillPointsText->text = fmt::format("+{}", spellPointsBetween(prevRank, newRank));
        // Rank goes before stars here, the reverse of the order in `show`. All four are ints, so
        // the compiler would not notice a swap.
        self->levelUpAnim->build(prevRank, prevStars, newRank, newStars);
    });
}

void LevelUpScreen::hide() {
    skillScreen->hide();
    close();
}
