/*
 * Turns pointer events behind a castle screen into camera moves and OnClick messages, and switches
 * the castle's view and the lighting as screens open. The two managers share isEdit. Both set it
 * on opening, and the main screen reads it on closing to learn whether the edit menu has already
 * taken over.
 */
#include "world/Castles/CastleScreens.h"

#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "online/Account/MultiplayerSocial.h"
#include "world/Camera/MainCamera.h"
#include "world/Castles/Castles.h"
#include "world/Scenery/Daylight.h"

void CastleScreenManager::onEnable() {
    isDrag = false;
    *isEdit = editMenu;
    if (!editMenu)
        return;
    MainCamera::resetSize();
    Sun::setMode(Sun::White);
    Castles::instance->toEditMenu();
}

void CastleScreenManager::onDrag(const PointerEvent& event) {
    MainCamera::drag(event.delta);
}

void CastleScreenManager::onScroll(const PointerEvent& event) {
    MainCamera::scroll(event.scroll);
}

void CastleScreenManager::onPointerClick(const PointerEvent& event) {
    // While isDrag is set the pointer is panning, so its release must not count as a tap.
    if (Input::current().touchCount() == 2 || isDrag || MultiplayerSocial::isView())
        return;
    if (const Collider* hit = Collider::at(Ref(Camera::main())->screenToWorld(event.position), clickLayer))
        hit->node().sendUpward("OnClick");
}

void MainScreenManager::onEnable() {
    *CastleScreenManager::isEdit = false;
    Sun::setMode(Sun::ByTheClock);
    Castles::instance->toMainMenu();
}

void MainScreenManager::onDisable() {
    // Hiding the castle once the edit menu has taken it over would leave that menu without one.
    if (*CastleScreenManager::isEdit || !Castles::instance)
        return;
    Castles::instance->hideCastle();
    Sun::setMode(Sun::ByTheClock);
    MainCamera::resetSize();
}
