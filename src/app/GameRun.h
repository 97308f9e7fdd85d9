#pragma once

#include "app/PlatformServices.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Interface.h"
#include "platform/Localisation.h"

struct Options;

/// The game from its start to its end: all that a restart begins afresh. Making one queues the first scene; destroying
/// one quits properly, so everything is saved. Members are in the order in which they need each other.
class GameRun {
public:
    /// `onFault` hears of every callback that throws and every text that is missing.
    GameRun(const Options& options, std::uint64_t seed, const std::function<void(const std::string&)>& onFault);
    ~GameRun();

    void frame(float seconds);
    void setPaused(bool on);

    PlatformServices services;
    Localisation localisation;
    Mixer mixer;
    Input input;
    Interface interface;
    Renderer renderer;
    Stage stage;
};
