#pragma once

#include "engine/EngineTypes.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

/// An empty stage that knows the engine's components. Whatever a callback throws fails the test.
class StageTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.f / 60;

    explicit StageTest(ResourceIndex index = {}, std::unique_ptr<AudioOutput> speakers = nullptr)
        : content(std::move(index)), mixer(std::move(speakers)) {
        addEngineTypes(content.types);
        stage.onFault = [](const std::string& report) { ADD_FAILURE() << report; };
    }

    /// Makes `yaml` the scene, and runs its first frame.
    void load(const std::string& yaml) {
        const std::string name = "Test" + std::to_string(++scenes);
        content.addDocument(Content::sceneDocument(name), yaml);
        stage.loadScene(name);
        frames(1);
    }

    void frames(int count) {
        while (count-- > 0) {
            stage.frame(frameSeconds);
            mixer.advance(frameSeconds);
        }
    }

    Node& at(std::string_view path) { return *Ref<Node>(stage.root().find(path)); }

    Content content;
    Mixer mixer;
    Stage stage{1};

private:
    int scenes = 0;
};
