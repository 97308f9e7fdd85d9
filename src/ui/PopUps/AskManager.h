#pragma once

#include "ui/PopUps/QueuedPopUp.h"

class Text;

/// The yes/no question.
class AskManager : public QueuedPopUp {
public:
    using Answer = std::function<void(bool yes)>;

    static inline Ref<AskManager> instance;

    Ref<Text> text;
    Ref<Node> stars;
    Ref<Node> rateGame;  ///< A rating's question goes into the label below it instead of `text`.

    /// `onDrop` is called in place of `action` when the question is closed unanswered. A question whose `isAsked`
    /// turns false goes away unanswered, as soon as it shows.
    static void show(const std::string& text, const Answer& action, Callback onDrop = {},
                     const std::function<bool()>& isAsked = {});
    /// Closes the question that is showing, unanswered.
    static void forceHide() { instance->drop(); }
    /// A question with the rating's stars, which come and go with it and never touch its neighbours in the queue.
    static void showRating(const std::string& text, const Answer& action);

    void yes() { answer(true); }
    void no() { answer(false); }

private:
    int runOrder() const override { return -100; }
    void onCreate() override;
    void onFrame() override;
    void showStarsAndRate(bool on);
    void write(const std::string& question, bool isRating);
    void answer(bool isYes);

    Answer action;
    std::function<bool()> isAsked;  ///< Of the question that shows.
};
BOOST_DESCRIBE_STRUCT(AskManager, (QueuedPopUp), (text, stars, rateGame, yes, no))
