#pragma once

#include "app/script/Condition.h"
#include "app/script/Monkey.h"

#include <set>

class Application;
class Target;
struct Step;

/// Plays the real game from a script, through the same input as a finger. docs/play-scripts.md lists the steps.
/// A step that cannot be done fails the script, and so does any fault in the game meanwhile.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Application& application);

    /// Plays to the end and quits the game. On a failure it prints the step and what was on the screen.
    bool play(const std::string& file);

private:
    void perform(ScriptLine& line);

    // Before the game starts.
    void set(ScriptLine& line);
    void store(ScriptLine& line);

    // Gestures.
    void tap(ScriptLine& line);
    void drag(ScriptLine& line);
    void pinch(ScriptLine& line);
    void scroll(ScriptLine& line);
    void reveal(ScriptLine& line);
    void type(ScriptLine& line);
    void key(ScriptLine& line);
    void monkey(ScriptLine& line);
    void escape(ScriptLine& line);
    void hunt(ScriptLine& line);
    void pan(ScriptLine& line);

    // Battles.
    /// How a fighter goes about it: attacks on a good lead, attacks whenever the button takes a tap, or attacks on a
    /// good lead and casts spells and power-ups as well.
    enum class Style { Timed, Blind, Shrewd };

    void tapWildMonster();
    void huntByName(ScriptLine& line);
    void fight(ScriptLine& line);
    /// Whether it was won.
    bool fightToTheEnd(Style style = Style::Timed);
    void castWhatHelps();

    // The automatic player.
    void autoplay(ScriptLine& line);
    void milestone(ScriptLine& line);
    void tally(ScriptLine& line);
    void printMilestone(std::string_view text) const;
    /// Prints a milestone for each region that the rank has opened since the last time.
    void announceNewRegions();
    void dismiss(ScriptLine& line);
    /// Lets a moment pass, as a player looks at the screen before the next decision.
    void look();
    void takeTurn();
    bool closePopUp();
    /// Closes what may come up unasked over any screen: a hint, an offer or an advertisement.
    bool closeHint();
    void atMainMenu();
    void buyBetterWeapon();
    void buyBetterCastle();
    /// Closes the receipt of a purchase, and the rank-up that comes first when the purchase brings a rank.
    void confirmPurchase();
    void spendSpellPoints();
    bool isGoingDown() const;
    /// The region to hunt in, or to go down from.
    std::string huntingGround() const;
    void onChart();
    void onMap();
    bool callOnGiver();
    bool tryDoorOrBoss();
    /// Taps the target if a finger can reach it now.
    bool tapIfReady(std::string_view target);
    /// Taps the target, waiting for it as `tap` does.
    void tapWhenReady(std::string_view target);
    /// Scrolls its list to it, if it is not shown.
    void bringIntoView(const std::string& target);
    /// Performs one step, as a script would.
    void act(const std::string& step);

    // The tutorial.
    void obey(ScriptLine& line);
    void passTutorialStep();
    /// Fails if the guide stands in front of the step's frame or of what it keeps clear, or points off the screen.
    void lookAtGuide(const Step& step) const;
    void doAsTold(const Step& step);

    // Looking.
    void wait(ScriptLine& line);
    void expect(ScriptLine& line);
    void tree(ScriptLine& line);
    void shot(ScriptLine& line);

    // The world outside the game.
    void clock(ScriptLine& line);
    void network(ScriptLine& line);
    void pause(ScriptLine& line);
    void resume(ScriptLine& line);
    void quit(ScriptLine& line);
    void restart(ScriptLine& line);
    void standby(ScriptLine& line);

    void frame();
    void failOnFault();
    /// Runs frames until the condition holds; fails with its complaint after `seconds`.
    void await(const Condition& condition, double seconds);
    /// The middle of a target, once it is visible.
    Vec2 locate(const Target& target);

    Application& application;
    Hand hand{[this] { frame(); }};
    Monkey ape;
    std::vector<std::string> faults;
    bool isMonkeying = false;
    double playedSeconds = 0;  ///< Of game time, since the script began.

    struct Tally {
        int fights = 0;
        int wins = 0;
        int stalls = 0;      ///< Battles that would not end, and were left by closing the game.
        double seconds = 0;  ///< In battle.
    };
    Tally sinceStart;
    Tally sinceTally;

    /// What the automatic player has in mind.
    struct Plan {
        std::string region;               ///< Where to hunt; empty for the best that is open.
        bool goesDown = false;            ///< Into the region's dungeon, to its boss.
        bool wantsMenu = false;           ///< For the shop or the spellbook.
        int defeats = 0;                  ///< In a row, below ground.
        int climbsUntilRank = 0;          ///< Hunts above ground until then.
        std::set<std::string> announced;  ///< Regions whose opening has been printed.
        int fightsSinceGiver = 0;
        int fightsSinceDoor = 0;
        int turnsAstray = 0;  ///< Turns on a screen that it has no use for.
    };
    Plan plan;
};
