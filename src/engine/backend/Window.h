#pragma once

#include "engine/assets/Sprite.h"
#include "support/Current.h"

#include <memory>
#include <string>

class Input;
class Painter;

/// The game's window, or a surface off the screen. It keeps the current Screen at its own size in pixels. Presenting
/// never waits for the display: the application paces the frames.
class Window : public Current<Window> {
public:
    struct Options {
        std::string title = "Brakkenholt";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool headless = false;  ///< Nothing is opened until a painter is asked for, and no display is needed.
    };

    /// Throws std::runtime_error, with a line for the player, when there is no display or no OpenGL ES.
    explicit Window(Options options);
    ~Window();

    /// Feeds what the player has done since the last call to `input`, and follows the window's size and state.
    void pollEvents(Input& input);
    bool isMinimised() const { return minimised; }
    bool isCloseRequested() const { return closeRequested; }

    Painter& painter();
    /// Shows what was painted.
    void present();

    /// `hotSpot` is in view-box units from the sprite's top left. A null sprite gives the system's arrow.
    void setCursor(SpriteRef sprite, Vec2 hotSpot);
    /// Whether keys also arrive as text, with the system's input method or screen keyboard.
    void setTextInput(bool on);
    /// Keeps the screen from sleeping, or leaves that to the system's setting again, as it is at the start.
    void keepAwake(bool on);
    bool isKeptAwake() const { return keptAwake; }

private:
    struct Native;

    void followSize() const;

    Options options;
    std::unique_ptr<Native> native;
    bool minimised = false;
    bool closeRequested = false;
    bool keptAwake = false;
};
