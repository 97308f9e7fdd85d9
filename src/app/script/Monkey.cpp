/*
 * Draws each gesture and its points from one seeded random source, so the same seed on the same
 * screens repeats the same gestures.
 */
#include "app/script/Monkey.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Selectable.h"

// One roll decides both place and gesture: below 70 it aims at a control, otherwise anywhere. So 2
// drags from a control, 50 taps one, 80 taps a random point and 97 drags from one.
void Monkey::act(const Node* spared) {
    const int roll = random.below(100);
    const Vec2 point = roll < 70 ? onAControl() : anywhere();
    if (spared && Interface::current().controlAt(point) == spared)
        return;
    if (roll < 4 || roll >= 96)
        hand.drag(point, anywhere());
    else if (roll < 86)
        hand.tap(point);
    else if (roll < 88)
        hand.tapBoth(point, onAControl());
    else if (roll < 92)
        hand.press(Key::Back);
    else if (roll < 94)
        hand.scroll(point, random.range(-4, 4));
    else if (roll < 95)
        hand.pinch(point, random.range(0, 2));
    else
        hand.type(random.below(2) ? "Monkey7" : "<color=#ff0000>é\"%");
}

Vec2 Monkey::anywhere() {
    // Drawn in its own statement, because the order of two calls in one argument list is
    // unspecified and a seed would not fix the point.
    const float across = random.value();
    return Screen::current().size() * Vec2(across, random.value());
}

Vec2 Monkey::onAControl() {
    std::vector<Vec2> reachable;
    for (const auto& [widget, rect] : Interface::current().visibleWidgets())
        if (dynamic_cast<Selectable*>(widget) && Interface::current().controlAt(rect.centre()) == &widget->node())
            reachable.push_back(rect.centre());
    return reachable.empty() ? anywhere() : reachable[random.below(static_cast<int>(reachable.size()))];
}
