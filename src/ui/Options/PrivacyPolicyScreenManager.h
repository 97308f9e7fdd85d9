#pragma once

#include "engine/scene/Node.h"

class ScrollView;

/// Shows the privacy text as the tutorial ends, or at a later start if it has never been shown. It lets the pop-ups
/// in the queue have their say first.
class PrivacyPolicyScreenManager : public Component {
public:
    static inline Ref<PrivacyPolicyScreenManager> instance;

    Ref<Node> screen;
    Ref<ScrollView> scroll;

    /// Whether the text is open or about to be.
    static bool isPending() { return instance && (instance->waitToFinish || instance->screen->isActive()); }

    void Show();
    void Hide() { screen->hide(); }

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;

    bool waitToFinish = false;
};
BOOST_DESCRIBE_STRUCT(PrivacyPolicyScreenManager, (Component), (screen, scroll, Show, Hide))
