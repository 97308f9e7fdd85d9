#pragma once

#include "engine/backend/Window.h"
#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"

/// An empty stage in a hidden window of 1280x720, whose frames are taken in two halves so that each can be timed.
class Studio {
public:
    const Pass& update() {
        stage.frame(1.f / 60);
        renderer.build();
        return renderer.batch();
    }

    /// Reading a pixel back waits until all is painted.
    void paint(const Pass& pass) {
        window.painter().paint(pass);
        window.painter().readScreen(1, 1);
    }

protected:
    Content content{ResourceIndex::ofThisBuild()};
    Screen screen;
    Window window{{.headless = true}};
    Renderer renderer{window};
    Stage stage{1};
};
