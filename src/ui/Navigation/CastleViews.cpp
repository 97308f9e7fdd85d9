/*
 * Polls the state of the castles and the camera each frame and brings the nodes into line with it.
 */
#include "ui/Navigation/CastleViews.h"

#include "core/Possessions/CastleAttrs.h"
#include "engine/widgets/Image.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Navigation/MenuManager.h"
#include "world/Camera/TopCamera.h"
#include "world/Castles/Castles.h"

void EmptyPlot::onFrame() {
    const bool isEmpty = CastleAttrs::countAvailables() == 0 && !MultiplayerSocial::isView();
    for (Node* view : views)
        view->setActive(isEmpty);
}

void MyCastleButton::onFrame() {
    // Hiding the button while there is no Castles instance matters to press, which uses the
    // instance unchecked.
    button->setActive(Castles::instance && Castles::instance->castle);
}

void MyCastleButton::press() {
    if (Castles::instance->bake)
        MenuManager::instance->goWorldMenu();
}

void TopUI::onFrame() {
    node().require<RawImage>().texture = TopCamera::instance->getTexture();
}
