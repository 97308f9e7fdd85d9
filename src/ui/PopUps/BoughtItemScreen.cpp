/*
 * Shows a purchase through the pop-up queue and closes it in two steps. Hiding starts a routine
 * that plays the closing animation, and only when that has finished does the queue move on.
 */
#include "ui/PopUps/BoughtItemScreen.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr const char* closingState = "HideScreen";

}  // namespace

void BoughtItem::build(const SpriteRef& sprite, const std::string& name) {
    img->sprite = sprite;
    text->text = name;
}

void BoughtItemScreen::onCheck(ContentCheck& check) const {
    anim->requireStates(check, {closingState});
}

void BoughtItemScreen::show(SpriteRef sprite, const std::string& name) {
    enqueue([=, this] { image->build(sprite, name); });
}

void BoughtItemScreen::hide() {
    // A second tap would go on to close the next purchase unseen.
    if (!leaving)
        leaving = start(leave());
}

Routine BoughtItemScreen::leave() {
    anim->play(closingState);
    // At least one frame passes between the play call and the first look at isFinished.
    do
        co_await nextFrame();
    while (!anim->isFinished());
    close();
}
