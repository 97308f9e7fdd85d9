#pragma once

#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Interface.h"
#include "tests/engine/StageTest.h"

/// A stage with an interface on a screen of 1280 x 720. Game time stands still, as it does in a battle.
class WidgetTest : public StageTest {
protected:
    WidgetTest() : StageTest(ResourceIndex::ofThisBuild()) { stage.time.scale = 0; }

    /// Loads `nodes`, a YAML list's items, as the children of a canvas.
    void show(const std::string& nodes) {
        load("children: [{name: Ui, Canvas: {}, children: [" + nodes + "]}]");
        interface.layOut();
    }

    void run(int count = 1) {
        while (count-- > 0) {
            interface.dispatchInput();
            frames(1);
            interface.layOut();
        }
    }

    void tap(Vec2 point) {
        input.pointerDown(0, point);
        input.pointerUp(0, point);
        run();
    }

    /// Leaves the finger down.
    void drag(Vec2 from, Vec2 to, int steps = 5) {
        input.pointerDown(0, from);
        for (int step = 1; step <= steps; ++step) {
            input.pointerMove(0, blend(from, to, float(step) / steps));
            run();
        }
    }

    void lift() {
        input.pointerUp(0, input.pointerPosition());
        run();
    }

    Node& ui(const std::string& path) { return at("Ui/" + path); }

    Screen screen;
    Font font;
    Input input;
    Interface interface;
};
