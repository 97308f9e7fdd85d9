// The steps that play on the map.

#include "app/script/ScriptPlayer.h"
#include "app/script/Target.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Interface.h"
#include "world/Editor/Manager.h"
#include "world/Maps/MonsterJump.h"

namespace {

constexpr double searchSeconds = 60;
constexpr float leastPan = 0.0001f;  ///< World units.

/// Where a tap would reach the monster now and in the next few frames, if anywhere.
std::optional<Vec2> tapPointOf(const MonsterJump& monster) {
    constexpr float latest = 0.9f;
    const Node& node = monster.node();
    const Vec2 foot = node.worldPosition();
    const Vec2 point = Camera::main()->worldToScreen(foot);
    const Collider* front = Collider::at(foot, {Layer::Click});
    const bool isClear = Manager::get() && Interface::current().hitTest(point) == &Manager::get()->node() &&
                         Screen::current().rect().contains(point) && front && front->node().isUnder(node);
    return isClear && monster.sprite->normalizedTime() < latest ? std::optional(point) : std::nullopt;
}

}  // namespace

void ScriptPlayer::hunt(ScriptLine& line) {
    if (!line.atEnd())
        return huntByName(line);
    tapWildMonster();
}

void ScriptPlayer::tapWildMonster() {
    std::optional<Vec2> point;
    const auto sight = [&]() -> std::optional<std::string> {
        for (const MonsterJump* monster : stage().findAll<MonsterJump>())
            if ((point = tapPointOf(*monster)))
                return std::nullopt;
        return "no wild monster shows itself";
    };
    await(sight, searchSeconds);
    hand.tap(*point);
}

void ScriptPlayer::pan(ScriptLine& line) {
    const Target target(line);
    const Node& camera = Camera::main()->node();
    // The arrow keys pan, because a drag might begin on a cabin and move that instead.
    const auto nudge = [&]() -> std::optional<std::string> {
        const Node* node = target.findAnywhere();
        if (!node)
            return target.name() + " is not on the map";
        constexpr Vec2 nearEnough(0.3f, 0.15f);
        const Vec2 offCentre = Camera::main()->worldToViewport(node->worldPosition()) - 0.5f;
        const Vec2 before = camera.position();
        const bool isFarAcross = std::abs(offCentre.x) > nearEnough.x, isFarUp = std::abs(offCentre.y) > nearEnough.y;
        if (isFarAcross)
            hand.press(offCentre.x < 0 ? Key::Left : Key::Right);
        if (isFarUp)
            hand.press(offCentre.y < 0 ? Key::Down : Key::Up);
        // The camera answers in a physics step, and not every frame has one.
        frame();
        // It stands still when it is near enough, and at the edge of the map.
        if (lengthOf(camera.position() - before) < leastPan)
            return std::nullopt;
        return target.name() + " does not come into view";
    };
    await(nudge, searchSeconds);
}
