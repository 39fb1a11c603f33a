#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

#include <memory>
#include <string>

struct SDL_Window;
struct Surface;

/// The largest rectangle of the proportions of `shape` that fits in the middle of width x height.
PixelRect fitWithBars(Size shape, int width, int height);

/// An SDL window with a current OpenGL ES 2 context.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Null, with the reason logged, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Surface& surface, Kind kind = Kind::OnScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The part that shows the game: it keeps the proportions that the window was opened with.
    PixelRect getViewport() const;
    /// A mouse position as a fraction of the viewport, from its lower left corner.
    Vec2 toViewportFraction(int x, int y) const;

    void setIcon(const std::string& path);
    void present();

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    Size m_shape;
};
