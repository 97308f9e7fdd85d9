/*
 * Opens an SDL window with an OpenGL ES 2.0 context, passes SDL's events to the game's input and
 * shows painted frames. What SDL hands out is held in `Native`, whose members are built in the
 * order they depend on one another and released in reverse. With a window, `Native` is made at
 * once. Headless, it waits for the first call to `painter`, so the other methods test
 * `options.headless` before they touch it.
 */
#include "engine/backend/Window.h"

#include "engine/backend/GlesPainter.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/Surface.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr int smallestWidth = 480, smallestHeight = 270;
/// A cursor is shown at one pixel to the view-box unit.
constexpr int cursorLevel = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// SDL reports failure as a null handle. Throwing from a member's initialiser unwinds the members
// before it, so a failed context still closes the window and the video system.
template <class T>
T* opened(T* handle) {
    if (!handle)
        throw std::runtime_error(std::string("cannot start OpenGL ES 2.0: ") + SDL_GetError());
    return handle;
}

/// The drivers to try. They are named because SDL would otherwise fall back on one that shows nothing.
std::string videoDrivers(bool headless) {
    if (headless)
        return "offscreen";
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"))
        return chosen;
    // SDL tries a comma-separated list from left to right, so X11 comes first even in a Wayland
    // session.
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

struct VideoSystem {
    explicit VideoSystem(bool headless) {
        // Override priority beats the environment, which is why `videoDrivers` reads
        // SDL_VIDEODRIVER itself. Headless, the variable has no effect.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(headless).c_str(), SDL_HINT_OVERRIDE);
        // In a window Ctrl+C becomes a request to close. Without one, nobody would poll for that.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
        // Otherwise SDL would send an invented mouse event along with each touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The system's setting says when the screen sleeps, unless the game keeps it awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // If this throws, the destructor does not run, so a failed start is not matched by a quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ')');
    }

    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* createWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.headless)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
}

}  // namespace

struct Window::Native {
    explicit Native(const Options& options)
        : video(options.headless), window(opened(createWindow(options)), SDL_DestroyWindow) {
        SDL_GL_SetSwapInterval(0);
        // SDL 2 may start with text input already on, and `setTextInput` is what should turn it
        // on.
        SDL_StopTextInput();
    }

    VideoSystem video;
    Owned<SDL_Window> window;
    // SDL makes a new context current, so `painter` is built with one in place and is destroyed
    // before it goes.
    Owned<void> context{opened(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext};
    GlesPainter painter;
    Owned<SDL_Cursor> cursor{nullptr, SDL_FreeCursor};
};

Window::Window(Options options) : options(std::move(options)) {
    // The parameter has been moved from, hence `this->options`. This size is the lasting one when
    // headless; with a window, `followSize` replaces it with the real one.
    Screen::current().resize(this->options.width, this->options.height);
    if (this->options.headless)
        return;
    native = std::make_unique<Native>(this->options);
    SDL_SetWindowMinimumSize(native->window.get(), smallestWidth, smallestHeight);
    followSize();
}

Window::~Window() = default;

// On a high-density display the drawable has more pixels than the window has units, for instance
// 2560 for a width of 1280. The Screen needs the pixels.
void Window::followSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
    Screen::current().resize(width, height);
}

void Window::pollEvents(Input& input) {
    if (options.headless)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            closeRequested = true;
        if (event.type == SDL_APP_LOWMEMORY)
            stage().warnOfLowMemory();
        // Keys let go while another window has the focus are not reported here, and would
        // otherwise seem held for good.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.releaseAll();
        int width = 0, height = 0;
        // Asked again for each event, as a resize may lie between two of them. These are window
        // units, the ones SDL gives mouse positions in, not the pixels of `followSize`.
        SDL_GetWindowSize(native->window.get(), &width, &height);
        feedInput(event, Vec2(width, height), input);
    }
    minimised = SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED;
    followSize();
}

Painter& Window::painter() {
    // True just on the first headless call, so a failure to start OpenGL ES surfaces here rather
    // than in the constructor.
    if (!native)
        native = std::make_unique<Native>(options);
    return native->painter;
}

void Window::present() {
    if (!options.headless)
        SDL_GL_SwapWindow(native->window.get());
}

void Window::setCursor(SpriteRef sprite, Vec2 hotSpot) {
    if (options.headless)
        return;
    SDL_Cursor* cursor = nullptr;
    if (sprite)
        cursor = SDL_CreateColorCursor(toSurface(sprite->render(cursorLevel)).get(), int(hotSpot.x), int(hotSpot.y));
    // The new cursor is set before `reset` frees the old one, so the cursor on show is not the one
    // being freed. If SDL could not make a cursor, the arrow appears.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    native->cursor.reset(cursor);
}

void Window::setTextInput(bool on) {
    if (!options.headless && on != bool(SDL_IsTextInputActive()))
        (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::keepAwake(bool on) {
    keptAwake = on;
    if (!options.headless)
        (on ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}
