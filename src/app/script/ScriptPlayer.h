#pragma once

#include "app/script/Condition.h"
#include "app/script/Monkey.h"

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
    void tapWildMonster();
    void huntByName(ScriptLine& line);
    void fight(ScriptLine& line);
    void fightToTheEnd();

    // The tutorial.
    void obey(ScriptLine& line);
    void passTutorialStep();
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
};
