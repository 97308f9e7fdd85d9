/*
 * Raises the player's rank by granting stars and watches the level-up screen, the rank counter,
 * the toasts and the choice of element respond. The rank is stored before loadGame(), and the
 * ranks at which entries unlock are rewritten before the stars are granted, so that each test
 * knows what a rise unlocks. The screens and catalogues are shared instances. As the effects play
 * out over time, the tests wait or sample frame by frame.
 */
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Player.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/LevelUp/AffinityManager.h"
#include "ui/LevelUp/LevelUpAnim.h"
#include "ui/LevelUp/LevelUpScreen.h"
#include "ui/LevelUp/NoticeList.h"

#include <set>

namespace {

using testing::ElementsAre;
using LevelUpTest = GameTest;

TEST_F(LevelUpTest, TheCountStopsOnlyAtUnlocksAndShowsThePointsReallyGranted) {
    store("rank", "9");
    loadGame();
    // Just the first castle and the first weapon unlock during the rise, both at rank 12. Zero
    // puts the others below the starting rank.
    const auto unlockFirstAt12 = [](auto& entry, int index) { entry.minRank = index == 0 ? 12 : 0; };
    forEachEntry(CastleAttrs::instance->castlesAttrs, unlockFirstAt12);
    forEachEntry(Weapons::instance->weapons, unlockFirstAt12);
    const int pointsBefore = Player::instance->spellPoints;
    // The seven are what is left over. Adding the full cost of ranks 9 to 12 brings the player to
    // rank 13 with 7 stars towards the next, which the text below begins with.
    int gain = 7;
    for (int rank = 9; rank < 13; ++rank)
        gain += Stars::instance->getRank(rank).maxStars;
    Stars::instance->addStars(gain, "Test", false);

    const LevelUpAnim& count = *LevelUpScreen::instance->levelUpAnim;
    std::set<int> ranksShown;
    // The label is read every tenth of a second for ten seconds. The set drops repeats, so a pause
    // at 10 or 11 would show up as an extra rank.
    for (int step = 0; step < 100; ++step) {
        ranksShown.insert(std::stoi(count.levelText->text));
        wait(0.1f);
    }
    EXPECT_THAT(ranksShown, ElementsAre(9, 12, 13));
    EXPECT_THAT(count.starsText->text, testing::StartsWith("7 / "));
    // The screen has to show the points gained in this rise, not the player's total.
    EXPECT_EQ(std::stoi(LevelUpScreen::instance->skillPointsText->text), Player::instance->spellPoints - pointsBefore);

    std::vector<SpriteRef> icons;
    for (const auto* icon : count.unlock->view->findAllBelow<LevelUpUnlockedItem>())
        icons.push_back(icon->image->sprite);
    EXPECT_THAT(icons,
                ElementsAre(CastleAttrs::instance->castlesAttrs[0]->sprite, Weapons::instance->weapons[0]->sprite));
}

TEST_F(LevelUpTest, EveryRiseShowsItsUnlocksFromTheFirst) {
    store("rank", "9");
    loadGame();
    // Moves the first six weapons to the given rank and grants exactly the stars that the rank
    // before it costs, so each call is a rise of one rank.
    const auto rise = [](int rank) {
        forEachEntry(Weapons::instance->weapons, [&](auto& entry, int index) {
            if (index < 6)
                entry.minRank = rank;
        });
        Stars::instance->addStars(Stars::instance->getRank(rank - 1).maxStars, "Test", false);
    };
    const LevelUpAnim& count = *LevelUpScreen::instance->levelUpAnim;
    auto& shelf = count.unlock->view->parent()->require<ScrollView>();

    rise(10);
    wait(8);
    // Scrolling to the far end gives the next rise something to reset. Reaching it also proves
    // that the cards are wider than the shelf.
    shelf.setHorizontalPosition(1);
    frames(2);
    EXPECT_GT(shelf.horizontalPosition(), 0.99f) << "six unlocks do not fit on the shelf";
    LevelUpScreen::instance->hide();
    wait(1);

    rise(11);
    wait(8);
    // The row holds one child besides the cards. Cards left over from rank 10 would make the count
    // too high.
    EXPECT_EQ(count.unlock->view->childCount(), 1 + std::ssize(UnlockItens::getSprites(11)));
    EXPECT_EQ(shelf.horizontalPosition(), 0);
}

TEST_F(LevelUpTest, EachUnlockMakesRoomForItselfAsItSpringsIn) {
    store("rank", "9");
    loadGame();
    forEachEntry(Weapons::instance->weapons, [](auto& entry, int index) { entry.minRank = index < 3 ? 10 : 0; });
    Stars::instance->addStars(Stars::instance->getRank(9).maxStars, "Test", false);
    const Node& row = *LevelUpScreen::instance->levelUpAnim->unlock->view;
    // A card is 108 wide and is followed by a gap of 10, with another 10 before the first. Three
    // cards therefore take 10 + 3 * 118 = 364.
    constexpr float step = 108 + 10;
    bool partWay = false;
    for (int frame = 0; frame < 480; ++frame) {
        frames(1);
        // Turns the width back into a number of cards: 187 would be one and a half. A row that
        // grew by whole cards would never be more than 0.1 from a whole number.
        const float cards = (row.rect().width() - 10) / step;
        partWay |= std::abs(cards - std::round(cards)) > 0.1f;
    }
    EXPECT_TRUE(partWay) << "the row jumped from one card to the next";
    EXPECT_FLOAT_EQ(row.rect().width(), 10 + 3 * step);
}

TEST_F(LevelUpTest, EarnedExperienceWarmsTheRankStarAWhile) {
    store("PrivacyView", "1");
    loadGame();
    wait(1);
    // Being a set, the result has a single colour when star and label agree, so each check below
    // covers both.
    const auto tints = [this] {
        std::set<std::string> colours;
        for (const char* part : {"Ui/Hud/Counters/Rank", "Ui/Hud/Counters/Rank/Label"})
            colours.insert(at(part).require<Graphic>().color.toHex());
        return colours;
    };
    EXPECT_THAT(tints(), ElementsAre("FFFFFFFF"));
    Stars::instance->addStars(5, "Test", false);
    frames(3);
    EXPECT_THAT(tints(), ElementsAre("FFE07AFF"));
    wait(1);
    EXPECT_THAT(tints(), ElementsAre("FFFFFFFF"));
}

TEST_F(LevelUpTest, ToastsTellOfCatchesMakeRoomAndFade) {
    loadGame();
    const auto toasts = [] {
        std::vector<std::string> texts;
        for (const auto* toast : NoticeList::instance->node().findAllBelow<NoticeItem>())
            texts.push_back(toast->quantity->text);
        return texts;
    };
    NoticeList::instance->maxChilds = 2;
    MonsterAttrs::instance->monstersAttrs[0]->quantity = 2;
    MonsterAttrs::instance->monstersAttrs[1]->quantity = 1;
    frames(7);
    EXPECT_THAT(toasts(), ElementsAre("2", "1"));
    // The list is full at two, so the oldest toast has to go at once, without a frame in between.
    NoticeList::notice({}, 50);
    EXPECT_THAT(toasts(), ElementsAre("1", "50"));
    wait(4);
    EXPECT_THAT(toasts(), ElementsAre());
}

TEST_F(LevelUpTest, ALaterChoiceOfElementDoesNotAnswerAnOldQuestion) {
    loadGame();
    std::vector<Element> answers;
    // The callback hears None and nothing more. Choosing Ice after show() changes the player's
    // affinity but does not reach the question asked before it.
    AffinityManager::get([&](Element element) { answers.push_back(element); });
    AffinityManager::instance->show();
    AffinityManager::instance->set(Element::Ice);
    EXPECT_THAT(answers, ElementsAre(Element::None));
    EXPECT_EQ(Player::instance->affinity, Element::Ice);
}

}  // namespace
