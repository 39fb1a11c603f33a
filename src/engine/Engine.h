#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Application;
class Audio;
class EditBox;
class EventDispatcher;
class Files;
class FontCache;
class HttpClient;
class Node;
class RenderBackend;
class Renderer;
class Scene;
class Scheduler;
class Settings;
class ShaderCache;
class SpriteFrameCache;
class TextureCache;
class View;
enum class KeyCode;
enum class TouchPhase;
struct PixelRect;
struct Touch;

struct EngineConfig {
    std::string assetDirectory;
    std::string writableDirectory;
    Size frameSize;                         ///< Pixels.
    std::function<std::time_t()> wallClock; ///< Empty is the system's.
};

/// Owns the engine's services and the running scene. One exists at a time, and everything but `post` belongs
/// to the thread that made it.
class Engine {
public:
    static Engine& get();
    static bool exists();

    Engine(EngineConfig config, std::unique_ptr<RenderBackend> backend);
    /// Ends and releases the scenes, then destroys the application, then the services.
    ~Engine();

    Scheduler& scheduler();
    EventDispatcher& events();
    Files& files();
    Settings& settings();
    HttpClient& http();
    Audio& audio();
    /// Stops all sound and closes the device.
    void endAudio();
    Renderer& renderer();
    TextureCache& textures();
    SpriteFrameCache& spriteFrames();
    ShaderCache& shaders();
    FontCache& fonts();
    View& view();

    /// The design size, which is all visible.
    Size getDesignSize() const;

    /// Seconds since 1970. Use this and not the C library's clock, so that tests can set the date.
    std::time_t wallTime() const;

    /// Shows `scene` from the next frame on, after a fade through black of that many seconds. Asked during a
    /// fade, it waits for that to end. Of several scenes that wait, only the last is shown.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Null before the first scene. During a fade, the incoming scene.
    Scene* getRunningScene() const;
    /// A fade is under way, or a scene waits to be shown.
    bool isChangingScene() const;

    /// A running node in world space, drawn above every scene and given input before it.
    Node& overlay();

    /// Runs `task` on the engine thread before the next frame, even while paused. Any thread may call it.
    void post(std::function<void()> task);

    /// While paused no time passes, nothing is drawn, and input and answers are not delivered.
    void pause();
    void resume();
    bool isPaused() const;

    /// Seconds from one frame to the next; 1/60 at first.
    void setFrameInterval(float seconds);
    float getFrameInterval() const;

    /// Ends the frame loop after this frame.
    void quit();
    bool isQuitting() const;

    /// The box that the keyboard types into, or null.
    EditBox* getKeyboardFocus() const;
    void setKeyboardFocus(EditBox* box);

    // For whoever drives the engine: the main loop or a test

    /// Takes the application and runs its launch.
    bool launch(std::unique_ptr<Application> application);
    /// The logic of one frame: posted tasks, answers, loaded textures, timers and the change of scene.
    void update(float dt);
    /// Draws into that part of the window. False when there is nothing new to show.
    bool draw(const PixelRect& viewport);

    /// Locations are in world space.
    void handleTouches(TouchPhase phase, const std::vector<Touch>& touches);
    void handleKey(KeyCode key, bool pressed);
    /// See EditBox::type.
    void handleText(std::string_view input);
    /// Each tells the application, once for each change.
    void enterBackground();
    void enterForeground();
    void resizeScreen(int width, int height);

private:
    struct State;

    bool acceptsInput() const;
    std::vector<std::function<void()>> takePostedTasks();

    std::unique_ptr<State> m_state;
};
