/*
 * Runs a cabin's load by the wall clock. startLoad notes the time and place and has updateSpeed
 * collect the monsters of the hunting box and set the rate; getBarFill works out the fill from
 * time and rate whenever asked, so no progress is stored. unload draws one monster, pays it out
 * and starts again.
 */
#include "world/Cabins/HuntCabinObject.h"

#include "core/Currencies/Money.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Services/Analytics.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "world/Editor/Manager.h"
#include "world/Maps/MonsterMap.h"
#include "world/TileSystem/TileObject.h"

HuntCabinObject* HuntCabinObject::selected() {
    const TileObject* selection = Manager::get() ? Manager::get()->getSelect() : nullptr;
    return selection ? selection->node().get<HuntCabinObject>() : nullptr;
}

float HuntCabinObject::getBarFill() const {
    // The device's clock may have been put back.
    return std::clamp<float>(speed * (DateTime::now() - t).totalSeconds(), 0, 1);
}

std::vector<Cell> HuntCabinObject::huntingBox() const {
    // With i and j at 1, a 3 by 3 box round an anchor at 5,5 covers 4,4 to 6,6.
    const Cell first = anchor() + Cell{-i, -j};
    std::vector<Cell> cells;
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < cols; ++column)
            cells.push_back(first + Cell{line, column});
    return cells;
}

void HuntCabinObject::unload() {
    if (MonsterValues* monster = drawMonster())
        payOut(*monster);
    startLoad();
}

void HuntCabinObject::updateSpeed() {
    constexpr float secondsPerMinute = 60;
    monsters.clear();
    for (const Cell cell : huntingBox())
        std::ranges::copy(MonsterMap::getMonsters(cell.i, cell.j), std::back_inserter(monsters));
    // A huntSpeed of 2 loads a minute gives 2/60 a second, so the bar is full after 30 seconds.
    // With no monsters the rate is 0 and the bar stays empty.
    speed = hasMonsters() ? huntSpeed / secondsPerMinute : 0;
}

void HuntCabinObject::onFrame() {
    if (anchor() != loadAnchor)
        startLoad();
    else if (a)
        a->set("Idle", complete());
}

Cell HuntCabinObject::anchor() const {
    const auto& o = node().require<TileObject>();
    return {o.i, o.j};
}

void HuntCabinObject::startLoad() {
    t = DateTime::now();
    loadAnchor = anchor();
    updateSpeed();
}

// Draws by weight, each entry counting with its hunt speed: for speeds 1 and 3 the draw lies
// between 0 and 4, where 0.5 picks the first and 2 the second. A monster found in several cells is
// listed several times and is that much likelier. An empty table gives null, and unload then pays
// nothing.
MonsterValues* HuntCabinObject::drawMonster() const {
    float total = 0;
    for (const std::string& name : monsters)
        total += MonsterAttrs::get(name)->getHuntSpeed();
    const float draw = stage().random.range(0, total);
    float sum = 0;
    for (const std::string& name : monsters) {
        MonsterValues* monster = MonsterAttrs::get(name);
        sum += monster->getHuntSpeed();
        if (draw <= sum)
            return monster;
    }
    return nullptr;
}

void HuntCabinObject::payOut(MonsterValues& monster) {
    if (convertToMoney)
        return Money::add(floorToInt(pricePerMonster * capacity), nullptr, true);
    monster.add(capacity, 0);
    Analytics::LogEvent("Hunt", "Trap", capacity * truncateToInt(monster.levelValues.coins.x));
}
