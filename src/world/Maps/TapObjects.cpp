#include "world/Maps/TapObjects.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "engine/scene/Node.h"
#include "ui/Animations/Motions.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"
#include "world/TileSystem/MapLayer.h"

void MapButton::OnClick() {
    if (TutorialManager::isFinish())
        onClick();
}

void ClickTile::OnClick() {
    constexpr float intensity = 0.5f, frequency = 10, duration = 1;
    node().require<Shake>().shake(intensity, frequency, duration);
}

void CommingSoon::press() {
    MsgManager::show(TextLang::get("comming_soon"));
}

void takeOffTheMap(Node& object) {
    auto& tile = object.require<TileObject>();
    tile.map->removeObject(&tile);
    object.hide();
    object.destroy();
}
