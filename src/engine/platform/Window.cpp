/*
 * Opens an SDL window with an OpenGL ES 2 context and works out which part of it shows the game.
 * The size that is really opened is kept as the shape, and both the viewport and the mouse mapping
 * fit that shape into the current size, so a resized window gets bars and not a stretched picture.
 * Opening depends on its order: hints, video subsystem, GL attributes, window, context. A failure
 * on the way is logged and gives null, and the destructor undoes the steps already taken.
 */
#include "engine/platform/Window.h"

#include "engine/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

/// Pixels left for the window manager's title bar, which the display's usable bounds include.
constexpr int titleBarRoom = 48;
constexpr int minWindowSide = 120;

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool hasFallenBackToNoDisplay() {
    // SDL gives null here until the video subsystem is up, and a string_view cannot be made from
    // null, so this may run only after SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver asked for by hint or environment is no fallback, which lets Kind::Offscreen
    // through.
    return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
}

/// Where the X server cannot make a GL context, Xlib prints a protocol error and calls `exit` from inside
/// SDL. This lets the player know what that means.
void explainExitAsMissingGl(bool explain) {
    // Being static, it is destroyed inside `exit`, the one moment left to print anything when the
    // process ends within SDL.
    static struct LastWords {
        bool due = false;
        ~LastWords() {
            if (due)
                std::fputs("Cannot open a window with OpenGL ES 2. Is a graphics driver installed?\n",
                           stderr);
        }
    } lastWords;
    lastWords.due = explain;
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void requestSurface(const Surface& surface) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, surface.redBits},
        {SDL_GL_GREEN_SIZE, surface.greenBits},
        {SDL_GL_BLUE_SIZE, surface.blueBits},
        {SDL_GL_ALPHA_SIZE, surface.alphaBits},
        {SDL_GL_DEPTH_SIZE, surface.depthBits},
        {SDL_GL_STENCIL_SIZE, surface.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, surface.samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

// Shrinks the surface to the display but never enlarges it. 1080 x 1920 on a usable area of 1920 x
// 1040 has 1040 - 48 = 992 pixels of height, a scale of 0.517, and opens as 558 x 992.
PixelRect fitDisplay(const Surface& surface, Size shape) {
    SDL_Rect usable;
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {0, 0, surface.width, surface.height};
    return fitWithBars(shape, std::min(surface.width, usable.w),
                       std::min(surface.height, usable.h - titleBarRoom));
}

} // namespace

// The tighter side sets the scale. A shape of 1600 x 900 in 800 x 800 has scales of 0.5 and 0.89,
// so it becomes 800 x 450 at (0, 175). The sides of `shape` must not be zero.
PixelRect fitWithBars(Size shape, int width, int height) {
    const float scale =
        std::min(static_cast<float>(width) / shape.width, static_cast<float>(height) / shape.height);
    // At least one pixel a side, so that toViewportFraction never divides by zero.
    const int fittedWidth = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
    const int fittedHeight = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

std::unique_ptr<Window> Window::open(const Surface& surface, Kind kind) {
    if (surface.width <= 0 || surface.height <= 0) {
        logError("Cannot open a window of {} x {}", surface.width, surface.height);
        return nullptr;
    }
    if (kind == Kind::Offscreen) {
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM to the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("There is no display to open a window on: {}", SDL_GetError());
        return nullptr;
    }

    // From here on the destructor balances SDL_InitSubSystem, so each early return below cleans up
    // by itself.
    std::unique_ptr<Window> window(new Window);
    if (hasFallenBackToNoDisplay()) {
        logError("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
        return nullptr;
    }

    requestSurface(surface);
    const PixelRect fitted =
        fitDisplay(surface, {static_cast<float>(surface.width), static_cast<float>(surface.height)});
    // Taken from the fitted size and not the requested one, whose proportions may differ slightly
    // after rounding.
    window->m_shape = {static_cast<float>(fitted.width), static_cast<float>(fitted.height)};
    explainExitAsMissingGl(true);
    window->m_window =
        SDL_CreateWindow(surface.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.width,
                         fitted.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null, so the one check below covers both failures.
    if (window->m_window)
        window->m_context = SDL_GL_CreateContext(window->m_window);
    explainExitAsMissingGl(false);
    if (!window->m_context) {
        logError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }

    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window->m_window, minWindowSide, minWindowSide);
        // Makes `present` wait for the display's refresh. It acts on the current context, so it
        // has to follow SDL_GL_CreateContext.
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

Window::~Window() {
    // The reverse of the order of opening. Either pointer is null if `open` gave up early.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Window::getViewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return fitWithBars(m_shape, width, height);
}

Vec2 Window::toViewportFraction(int x, int y) const {
    // The mouse counts in window units, which on a dense display are larger than pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const PixelRect area = fitWithBars(m_shape, width, height);
    // SDL counts y downwards from the top, so it is flipped, and the half moves to the pixel's
    // centre. Without bars in a height of 450, y = 449 gives 0.5 / 450, just above the lower edge.
    // Positions on the bars fall outside 0 to 1.
    return (Vec2(x - area.x, height - 1 - y - area.y) + 0.5f) / Vec2(area.width, area.height);
}

void Window::setIcon(const std::string& path) {
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon)
        return logError("Cannot read the icon {}: {}", path, IMG_GetError());
    SDL_SetWindowIcon(m_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}
