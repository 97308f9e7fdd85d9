#pragma once

#include "engine/scene/Component.h"
#include "ui/Animations/Trail.h"

/// Gives a widget a trail of fading copies, which live under this node.
class Blur : public Component {
public:
    Ref<Node> o0;  ///< What is trailed.
    int n = 8;     ///< The most copies at once.
    float duration = 0.15f;

    void onCheck(ContentCheck& check) const override;

private:
    void onStart() override { trail.fill(*o0, node(), n); }
    void onFrame() override;
    void onDisable() override { trail.hide(); }

    Trail trail;
};
BOOST_DESCRIBE_STRUCT(Blur, (Component), (o0, n, duration))
