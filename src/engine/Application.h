#pragma once

#include <string>

/// The window and the GL surface that an application asks for.
struct Surface {
    std::string title;
    int width = 0; ///< Pixels; both shrink alike on a display that is too small.
    int height = 0;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int samples = 0;
};

/// What the engine drives. It is made before the engine, so its constructor must not use it. It is destroyed
/// after the last scene, while the services still work; but with no engine at all if no window could be
/// opened.
class Application {
public:
    virtual ~Application() = default;

    virtual Surface getSurface() const = 0;
    /// The view exists. Sets the design resolution and the first scene; false ends the run as a failure.
    virtual bool onLaunch() = 0;

    /// The default pauses the engine.
    virtual void onEnterBackground();
    /// The default resumes the engine.
    virtual void onEnterForeground();
    /// In pixels. The default gives the view that frame size.
    virtual void onScreenSizeChanged(int width, int height);
};
