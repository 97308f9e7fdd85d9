#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// One of the game's own ads, over the whole screen, with a countdown. It can be closed at any time.
class AdCard : public Component {
public:
    using OnClose = std::function<void(bool wasWatched)>;

    std::vector<Ref<Node>> posters;
    float rewardedSeconds = 5;
    float plainSeconds = 3;
    Ref<Node> countdown;
    Ref<Text> secondsText;
    Ref<Image> progress;
    Ref<Node> rewardNote;  ///< Says that leaving early pays nothing.
    Ref<Node> collectButton;
    Ref<Node> continueButton;

    /// The posters take turns by `number`.
    void play(int number, bool isRewarded, OnClose onClose);
    const std::string& posterName() const { return poster->name; }
    void close();

private:
    void onFrame() override;
    Routine countDown(float seconds, Ref<Node> endButton);

    Ref<Node> poster;
    OnClose onClose;
    bool isOver = false;
};
BOOST_DESCRIBE_STRUCT(AdCard, (Component),
                      (posters, rewardedSeconds, plainSeconds, countdown, secondsText, progress, rewardNote,
                       collectButton, continueButton, close))
