/*
 * Opens the window, builds the engine, launches the application and runs frames until the engine
 * quits. A frame first passes on the waiting SDL events, then runs the callback, the update, the
 * switch of text input and the drawing, so input reaches the engine before the update of the same
 * frame. The viewport is kept between frames and fetched anew when the window's size changes.
 */
#include "engine/platform/MainLoop.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// Turns the window's events into the engine's, and keeps the pace of the frames.
class MainLoop {
public:
    MainLoop(Window& window, Engine& engine)
        : m_window(window), m_engine(engine), m_viewport(window.getViewport()) {}

    void run(const std::function<void(float)>& onFrame) {
        m_frameDue = Clock::now();
        for (float dt = 0; !m_engine.isQuitting(); dt = waitForNextFrame()) {
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            if (onFrame)
                onFrame(dt);
            m_engine.update(dt);
            followKeyboardFocus();
            if (m_engine.draw(m_viewport))
                m_window.present();
        }
    }

private:
    /// Returns the seconds between the times that the two frames were due; a late one is not made up for.
    /// Times measured on waking would jitter, and a fixed step would then skip some frames and double others.
    float waitForNextFrame() {
        const float interval = m_engine.getFrameInterval();
        const Clock::time_point last = m_frameDue;
        // With frames 16.7 ms apart and the last one due at 100 ms, work done by 105 ms gives a
        // next frame due at 116.7 ms and a step of 16.7 ms. Work done at 140 ms gives a frame due
        // at once and a step of 40 ms, and the schedule goes on from there.
        m_frameDue = std::max(last + std::chrono::round<Clock::duration>(Seconds(interval)), Clock::now());
        std::this_thread::sleep_until(m_frameDue);
        // Rounding to clock ticks can leave the difference just short of the interval; the maximum
        // evens that out.
        return std::max(interval, Seconds(m_frameDue - last).count());
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: m_engine.quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                      event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: m_engine.handleText(event.text.text); break;
        default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: m_engine.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised. Maximising an ordinary window leads here
        // too, so `enterForeground` may come without an `enterBackground` before it.
        case SDL_WINDOWEVENT_MAXIMIZED: m_engine.enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_viewport = m_window.getViewport();
            // A new size needs a redraw as well, hence the fall-through below.
            m_engine.resizeScreen(m_viewport.width, m_viewport.height);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: m_engine.renderer().invalidate(); break;
        default: break;
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const bool pressed = event.state == SDL_PRESSED;
        const SDL_Keycode key = event.keysym.sym;
        // SDL sends no text event for these keys, so their characters are passed on here. Repeats
        // count, so a held key sends its character again, while `Engine::handleKey` below gets the
        // first press and the release.
        if (pressed && key == SDLK_BACKSPACE)
            m_engine.handleText("\b");
        if (pressed && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
            m_engine.handleText("\n");
        if (!event.repeat)
            m_engine.handleKey(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyCode::Back : KeyCode::Other,
                               pressed);
    }

    void touch(TouchPhase phase, int x, int y) {
        const Vec2 fraction = m_window.toViewportFraction(x, y);
        const bool onBars = !Rect{0, 0, 1, 1}.contains(fraction);
        // A press on the bars around the picture is dropped. Moves and releases pass wherever they
        // fall, so that a touch dragged off the picture still gets its end.
        if (phase != TouchPhase::Began || !onBars)
            m_engine.handleTouches(phase, {{.location = fraction * m_engine.getDesignSize().asVec2()}});
    }

    /// An input method must not catch keys while nothing is being typed.
    void followKeyboardFocus() {
        const bool typing = m_engine.getKeyboardFocus() != nullptr;
        // Compared with SDL's own state, so that SDL is called on a change and not in each frame.
        if (typing != static_cast<bool>(SDL_IsTextInputActive()))
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Window& m_window;
    Engine& m_engine;
    PixelRect m_viewport;
    Clock::time_point m_frameDue;
};

} // namespace

int runApplication(std::unique_ptr<Application> application, const RunOptions& options) {
    // A copy, as the title is still needed after the application has moved into the engine.
    Surface surface = application->getSurface();
    if (options.windowSize) {
        surface.width = static_cast<int>(options.windowSize->width);
        surface.height = static_cast<int>(options.windowSize->height);
    }
    // SDL turns SIGINT and SIGTERM into its quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.handleSignals ? "0" : "1");
    const std::unique_ptr<Window> window = Window::open(surface);
    if (!window)
        return EXIT_FAILURE;
    if (!options.iconFile.empty())
        window->setIcon(options.iconFile);

    // The engine needs this size, so the window comes first; declared earlier, it is also
    // destroyed after the engine.
    const PixelRect viewport = window->getViewport();
    Engine engine({.assetDirectory = options.assetDirectory,
                   .writableDirectory = options.writableDirectory.empty() ? userDataDirectory(surface.title)
                                                                          : options.writableDirectory,
                   .frameSize = {static_cast<float>(viewport.width), static_cast<float>(viewport.height)}},
                  makeGlBackend());
    // From here on `onStop` follows even if the launch fails; without a window neither callback
    // runs.
    if (options.onStart)
        options.onStart();

    const bool launched = engine.launch(std::move(application));
    if (launched)
        MainLoop(*window, engine).run(options.onFrame);
    else
        logError("{} could not start", surface.title);

    if (options.onStop)
        options.onStop();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::string userDataDirectory(const std::string& name) {
    // A relative or empty XDG_DATA_HOME is passed over. The name "Game" and the home "/home/me"
    // then give "/home/me/.local/share/Game/"; without a home the path starts at the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/{}/", data, name);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}/", home && *home ? home : ".", name);
}
