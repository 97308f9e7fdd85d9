/*
 * Marks a monster as known, presents it on the panel if a scene has one, and reports the discovery
 * to analytics with the monster's section and name.
 */
#include "battle/Views/MonsterFoundManager.h"

#include "core/Monsters/MonsterValues.h"
#include "core/Services/Analytics.h"
#include "engine/scene/Node.h"
#include "support/Enums.h"
#include "ui/Monsters/MonsterView.h"

void MonsterFoundManager::show(MonsterValues& monster) {
    monster.know = true;
    if (instance) {
        instance->screen->show();
        instance->monsterView->Build(monster.name);
    }
    Analytics::LogEvent("Monster_discovered", enumName(monster.section), monster.name, 1);
}

void MonsterFoundManager::hide() {
    screen->hide();
}
