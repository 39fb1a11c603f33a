#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <ctime>
#include <functional>
#include <memory>

class Audio;
class EventDispatcher;
class Files;
class HttpClient;
class Renderer;
class Scene;
class Scheduler;
class Settings;
class ShaderCache;
class SpriteFrameCache;
class TextureCache;
class View;

/// Owns the engine's services and the running scene. One exists at a time, and everything but `post` belongs
/// to the thread that made it.
class Engine {
public:
    static Engine& get();
    static bool exists();

    Scheduler& scheduler();
    EventDispatcher& events();
    Files& files();
    Settings& settings();
    HttpClient& http();
    Audio& audio();
    Renderer& renderer();
    TextureCache& textures();
    SpriteFrameCache& spriteFrames();
    ShaderCache& shaders();
    View& view();

    /// The design size, which is all visible.
    Size getDesignSize() const;

    /// Seconds since 1970. Use this and not the C library's clock, so that tests can set the date.
    std::time_t wallTime() const;

    /// Shows `scene` from the next frame on, after a fade through black of that many seconds.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Null before the first scene.
    Scene* getRunningScene() const;

    /// Runs `task` on the engine thread before the next frame. Any thread may call it.
    void post(std::function<void()> task);

    /// Ends the frame loop after this frame.
    void quit();
};
