#pragma once

#include "commerce/Tutorial/Step.h"
#include "core/Persistence/SaveLoad.h"

#include <set>

class Arrow;
class Image;
class Text;

/// The guided first minutes of play. A launch with the tutorial unfinished always begins from an empty save.
///
/// It leaves the other controls' own switches alone: a shade over the screen swallows every tap but those on the
/// step's control. The shade lifts for a pop-up, so one may come at any moment without needing a step.
class TutorialManager : public SaveLoad {
public:
    static inline Ref<TutorialManager> t;

    std::vector<Step> steps;
    Ref<Node> panel;       ///< The guide and what she says.
    Ref<Node> screen;      ///< The frame round the step's control.
    Ref<Arrow> hand;       ///< Holds the arrows at the frame; they are turned to keep them on the screen.
    Ref<Node> opening;     ///< The gap in the shade, whose children are the shade.
    Ref<Node> background;  ///< Swallows every tap between two steps.
    Ref<Node> nextButton;
    Ref<Node> skipButton;  ///< Offered on every step but the last, which has nothing left to skip.
    Ref<Text> text;
    Ref<Image> portrait;
    std::vector<Ref<Node>> yieldsTo;  ///< Panels outside the pop-up queue that the player must be able to close.
    float delay = 0.3f;               ///< Real seconds before a step shows.
    float arrowDelay = 1;

    /// A scene without a tutorial holds nothing back.
    static bool isFinish() { return !t || t->finished; }
    /// Straight from the store, so it can be asked before anything has loaded.
    static bool isFinishForStart() { return SecurePrefs::instance->getFlag(key); }
    /// Null once the steps have run out.
    static const Step* getStep();
    static bool allowsEnemies() { return !getStep() || getStep()->enableEnemies; }
    static bool allowsBattle() { return !getStep() || getStep()->enableBattle; }
    /// Whether the current step leaves that node to the player.
    static bool isActive(const Node& node);
    /// Whether the shade lets a finger through at that point of the screen.
    static bool leavesOpen(Vec2 screenPoint);
    /// Tells of something that the current step may be waiting for, or that a later one may ask about.
    static void setMsg(std::string_view msg);
    static void StartTutorial(int step);

    void nextStep();
    /// Asks whether to skip the rest.
    void askToSkip();
    /// Skips the rest.
    void Yes() { finish(); }

    void onCheck(ContentCheck& check) const override;

private:
    static constexpr const char* key = "Tutorial";

    /// After Globals, and before anything reads the store that it may wipe.
    int runOrder() const override { return -800; }
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onSave(SecurePrefs& prefs) override { prefs.set(key, finished); }
    void onLoad(SecurePrefs& prefs) override;

    void goTo(std::size_t step);
    /// That of the step of that name, or the number of steps.
    std::size_t indexOf(std::string_view name) const;
    bool isPassed(const Step& step) const;
    bool isCovered() const;
    /// While the step waits to show: only its control takes taps, if it has one.
    void holdBack(const Step& step, const Node* control);
    static const Node* framedBy(const Step& step, const Node* control);
    /// Where the shade opens: round what is framed, or nowhere.
    Rect gapOf(const Node* framed) const;
    void show(const Step& step, const Node* control);
    /// Puts the guide at the bottom or the top, wherever she hides least of the gap and of what the step keeps clear.
    void placeGuide(const Step& step, const Rect& whole, const Rect& gap, bool framed);
    void hide(bool blocksTaps);
    /// The guide, her frame and her arrows.
    void hideGuide();
    void finish();

    bool finished = false;
    std::size_t actual = 0;
    float time = 0;                            ///< Real seconds that the current step has had the screen.
    Vec2 guideSize{0};                         ///< The guide's panel at its widest.
    std::optional<float> nextBesideSkip;       ///< Where the content puts her Next, from the right.
    std::optional<float> wordsLeft;            ///< Where the content starts her words, from the left.
    bool isValid = false;                      ///< The step's message has come.
    std::set<std::string, std::less<>> heard;  ///< The messages since the start, or since the tutorial last went back.
};
BOOST_DESCRIBE_STRUCT(TutorialManager, (SaveLoad),
                      (steps, panel, screen, hand, opening, background, nextButton, skipButton, text, portrait,
                       yieldsTo, delay, arrowDelay, nextStep, askToSkip, Yes))
