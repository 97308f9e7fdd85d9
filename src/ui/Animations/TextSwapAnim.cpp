/*
 * Watches the label's text each frame and compares it with `lastText`. On a change, two ghosts
 * take the old and new words and stand in for the label, whose node is hidden until the roll ends.
 * Each frame of the roll also drops a trail ghost behind both.
 */
#include "ui/Animations/TextSwapAnim.h"

#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace {

void write(const Node& ghost, const std::string& words, Color color) {
    auto& label = ghost.require<Text>();
    label.text = words;
    label.color = color;
    label.setEnabled(true);
}

}  // namespace

void TextSwapAnim::onCheck(ContentCheck& check) const {
    // Under the label, the copies would vanish with it when setRolling() hides its node.
    check.require(text && !node().isUnder(text->node()), "a TextSwapAnim needs a label, and must lie outside it");
    check.require(duration > 0, "a TextSwapAnim needs a duration");
}

void TextSwapAnim::onStart() {
    trail.fill(text->node(), node(), n);
    newText = &makeGhost(text->node(), node());
    oldText = &makeGhost(text->node(), node());
    lastText = text->text;
}

void TextSwapAnim::onFrame() {
    if (!text->isEnabled()) {
        if (age)
            setRolling(false);
        trail.hide();
        // Any words shown on enabling then count as a change and roll in.
        lastText.clear();
        return;
    }
    if (text->text != lastText) {
        // The exchange hands the old words to `oldText` and leaves the new ones in `lastText` for
        // the next line.
        write(oldText->node(), std::exchange(lastText, text->text), text->color);
        write(newText->node(), lastText, text->color);
        setRolling(true);
    }
    if (age)
        roll();
    trail.fade(duration);
}

void TextSwapAnim::setRolling(bool on) {
    age = on ? std::optional(0.f) : std::nullopt;
    text->node().setActive(!on);
    newText->node().setActive(on);
    oldText->node().setActive(on);
}

void TextSwapAnim::roll() {
    *age += stage().time.unscaledDelta;
    const float progress = clamp01(*age / duration);
    // Halfway, at a height of 40, the new text is 20 above and the old 20 below, both at half
    // alpha.
    pose(*newText, 1 - progress, progress);
    pose(*oldText, -progress, 1 - progress);
    if (*age > duration)
        setRolling(false);
}

void TextSwapAnim::pose(CanvasGroup& copy, float rise, float alpha) {
    copy.alpha = alpha;
    copy.node().setLocalPosition(node().worldToLocal(text->node().worldPosition()) + Vec2(0, rise * height));
    write(trail.drop(copy.node(), alpha), copy.node().require<Text>().text, text->color);
}
