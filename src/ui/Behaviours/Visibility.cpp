/*
 * Turns game state into shown or hidden nodes, mostly by asking again each frame instead of
 * waiting for events.
 */
#include "ui/Behaviours/Visibility.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "online/GameServices/SocialController.h"
#include "world/Maps/Maps.h"

namespace {

void setAllActive(const std::vector<Ref<Node>>& nodes, bool on) {
    for (Node* node : nodes)
        setActiveIfSet(node, on);
}

}  // namespace

void AutoHideChilds::onFrame() {
    const bool hide = node().rect().width() < minWidth;
    // Acts only when the answer changes. As `lastHide` begins false, a node that is wide enough
    // from the start leaves its children untouched.
    if (hide != std::exchange(lastHide, hide))
        setAllActive(node().childList(), !hide);
}

void HideWhenShow::onEnable() {
    // Read before hiding, so that onDisable leaves a node hidden that was hidden already.
    lastActive = o->isActive();
    o->hide();
    // It shows again when this hides, as the home island does when the player leaves a region.
    if (lastActive && Renderer::exists())
        Renderer::current().keepWhileHidden(*o);
}

void HideWhenShow::onDisable() {
    setActiveIfSet(o, lastActive);
}

void DisableWhenActive::onFrame() {
    // Without targets none_of would be true and show the objects, so an empty list has to stop
    // here.
    if (targets.empty() || (onlyInMap && Maps::getMapName().empty()))
        return;
    setAllActive(objects, std::ranges::none_of(targets, [](const Node* each) { return each && each->isActive(); }));
}

void PlatformShowHide::onStart() {
    // With an empty `os` the call below has nothing to switch, so the node itself follows the
    // flag.
    if (os.empty())
        node().setActive(android);
    setAllActive(os, android);
}

void ShowHideMultiplayer::apply() const {
    const bool together = (social && MultiplayerSocial::isView()) || (battle && MultiplayerBattleManager::isActive());
    setAllActive(normal, !together);
    setAllActive(multiplayer, together);
}

void AuthenticatedState::onFrame() {
    (btn ? *btn : node().require<Button>()).interactable = SocialController::isAuthenticated() != revertState;
}
