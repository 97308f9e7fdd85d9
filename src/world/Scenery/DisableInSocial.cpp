/*
 * Sets the listed nodes every frame, hidden during a visit and shown otherwise, unless onlyDisable
 * leaves them alone outside visits.
 */
#include "world/Scenery/DisableInSocial.h"

#include "engine/scene/Node.h"
#include "online/Account/MultiplayerSocial.h"

void DisableInSocial::onFrame() {
    const bool isVisiting = MultiplayerSocial::isView();
    if (!isVisiting && onlyDisable)
        return;
    for (Node* object : disableObjects)
        setActiveIfSet(object, !isVisiting);
}
