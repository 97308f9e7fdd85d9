#include "battle/Views/MonsterFoundManager.h"

#include "core/Monsters/MonsterValues.h"
#include "core/Services/Analytics.h"
#include "support/Enums.h"

void MonsterFoundManager::show(MonsterValues& monster) {
    monster.know = true;
    Analytics::LogEvent("Monster_discovered", enumName(monster.section), monster.name, 1);
}
