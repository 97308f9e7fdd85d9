#pragma once

#include "engine/scene/Component.h"
#include "ui/Animations/Trail.h"

#include <optional>
#include <string>

class Text;

/// Rolls a label whenever its text changes: the new text drops in and the old one drops out, both with a trail. The
/// moving copies live under this node. Disabling the label's Text clears them.
class TextSwapAnim : public Component {
public:
    Ref<Text> text;
    int n = 8;  ///< The most copies in the trail.
    float height = 40;
    float duration = 0.2f;

    void onCheck(ContentCheck& check) const override;

private:
    void onStart() override;
    void onFrame() override;

    void setRolling(bool on);
    void roll();
    /// `rise` is in heights above the label.
    void pose(CanvasGroup& copy, float rise, float alpha);

    Trail trail;
    Ref<CanvasGroup> newText;
    Ref<CanvasGroup> oldText;
    std::string lastText;
    std::optional<float> age;  ///< None at rest.
};
BOOST_DESCRIBE_STRUCT(TextSwapAnim, (Component), (text, n, height, duration))
