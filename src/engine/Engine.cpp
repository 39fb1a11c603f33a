/*
 * Builds the services in dependency order, runs each frame's logic and drawing, and takes
 * everything down again. The driver calls `launch` once, then `update` and `draw` for each frame,
 * and feeds input and window changes in between. A pause flag and the state of the scene change
 * decide whether time, drawing and input go through. Work from other threads enters by one locked
 * queue, which `update` empties.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/SceneSwitcher.h"
#include "engine/View.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/text/FontCache.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "engine/scene/Input.h"
#include "engine/ui/EditBox.h"

#include <atomic>
#include <cassert>
#include <mutex>

namespace {

// Atomic because a thread that wants to post reaches the engine through `get`.
std::atomic<Engine*> currentEngine = nullptr;

} // namespace

// Members are built in the order of declaration and destroyed in reverse, whatever the initialiser
// list says. Several take earlier ones as arguments: settings need files, textures need files and
// the renderer, fonts need textures. Keep a new service below what it uses.
struct Engine::State {
    State(EngineConfig config, std::unique_ptr<RenderBackend> backend)
        : wallClock(std::move(config.wallClock)), view(config.frameSize),
          files(std::move(config.assetDirectory), std::move(config.writableDirectory)),
          renderer(std::move(backend)) {}

    // Declared first so that it is destroyed last.
    AutoreleasePool pool;
    std::function<std::time_t()> wallClock;
    View view;
    Files files;
    Settings settings{files.getWritablePath()};
    Renderer renderer;
    TextureCache textures{files, renderer.drawsPixels()};
    SpriteFrameCache spriteFrames{files, textures};
    ShaderCache shaders{files};
    FontCache fonts{files, textures};
    Audio audio;
    Scheduler scheduler;
    EventDispatcher events;
    std::unique_ptr<HttpClient> http; ///< Null until first used.
    SceneSwitcher scenes{events};
    std::unique_ptr<Application> application;
    WeakRef<EditBox> keyboardFocus;

    std::mutex tasksLock;
    std::vector<std::function<void()>> tasks;

    // A double, because a float would stop counting: at 524288 seconds neighbouring floats are
    // 1/16 apart, and adding 1/60 changes nothing.
    double time = 0;
    float frameInterval = 1.0f / 60;
    bool paused = false;
    bool inBackground = false;
    bool quitting = false;
};

Engine& Engine::get() {
    assert(exists());
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

// The services are built before `currentEngine` is set, so their constructors can't use
// `Engine::get`. The scenes start last because the overlay enters at once and may use any service.
Engine::Engine(EngineConfig config, std::unique_ptr<RenderBackend> backend)
    : m_state(std::make_unique<State>(std::move(config), std::move(backend))) {
    assert(!exists() && "one engine at a time");
    currentEngine = this;
    m_state->scenes.start();
}

Engine::~Engine() {
    // Scenes save as they leave, and that needs the application; so every hold on them goes first.
    m_state->scenes.end();
    // The returned tasks are destroyed without being run, which frees whatever they captured.
    takePostedTasks();
    m_state->pool.drain();
    m_state->application.reset();

    // Handlers may hold objects whose destructors use the engine, so they go while it is whole.
    m_state->scenes.end();
    // Repeated because the application's destructor can still post tasks or ask for a scene.
    takePostedTasks();
    m_state->http.reset();
    // The member is already an empty dispatcher when the old one is destroyed, so a handler's
    // destructor that calls back into it finds a valid object. The scheduler goes the same way.
    std::exchange(m_state->events, {});
    std::exchange(m_state->scheduler, {});
    m_state->pool.drain();
    endAudio();
    // The remaining services are destroyed after this, when `exists` is already false.
    currentEngine = nullptr;
}

// Services

Scheduler& Engine::scheduler() {
    return m_state->scheduler;
}

EventDispatcher& Engine::events() {
    return m_state->events;
}

Files& Engine::files() {
    return m_state->files;
}

Settings& Engine::settings() {
    return m_state->settings;
}

HttpClient& Engine::http() {
    if (!m_state->http)
        m_state->http = std::make_unique<HttpClient>();
    return *m_state->http;
}

Audio& Engine::audio() {
    return m_state->audio;
}

void Engine::endAudio() {
    m_state->audio.end();
}

Renderer& Engine::renderer() {
    return m_state->renderer;
}

TextureCache& Engine::textures() {
    return m_state->textures;
}

SpriteFrameCache& Engine::spriteFrames() {
    return m_state->spriteFrames;
}

ShaderCache& Engine::shaders() {
    return m_state->shaders;
}

FontCache& Engine::fonts() {
    return m_state->fonts;
}

View& Engine::view() {
    return m_state->view;
}

Size Engine::getDesignSize() const {
    return m_state->view.getDesignSize();
}

std::time_t Engine::wallTime() const {
    return m_state->wallClock ? m_state->wallClock() : std::time(nullptr);
}

// Scenes

void Engine::replaceScene(Scene* scene, float fadeSeconds) {
    m_state->scenes.request(scene, fadeSeconds);
}

Scene* Engine::getRunningScene() const {
    return m_state->scenes.running();
}

bool Engine::isChangingScene() const {
    return m_state->scenes.isChanging();
}

Node& Engine::overlay() {
    return m_state->scenes.overlay();
}

// The frame

bool Engine::launch(std::unique_ptr<Application> application) {
    // Stored before the launch, so that window events during `onLaunch` reach the application.
    m_state->application = std::move(application);
    return m_state->application->onLaunch();
}

void Engine::post(std::function<void()> task) {
    const std::lock_guard lock(m_state->tasksLock);
    m_state->tasks.push_back(std::move(task));
}

// Empties the queue under the lock and lets the caller run or destroy the tasks outside it. A task
// may therefore post another without a deadlock; that one waits for the next call.
std::vector<std::function<void()>> Engine::takePostedTasks() {
    const std::lock_guard lock(m_state->tasksLock);
    return std::exchange(m_state->tasks, {});
}

// Tasks run before the pause is tested, so one that resumes the engine takes effect in the same
// frame. Timers run before the scenes, so a scene requested by a timer begins in this update
// unless a fade is under way. The pool is drained even while paused, since tasks may have filled
// it.
void Engine::update(float dt) {
    for (const auto& task : takePostedTasks())
        task();
    if (!m_state->paused) {
        m_state->time += dt;
        if (m_state->http)
            m_state->http->deliverResponses();
        m_state->textures.deliverLoaded();
        m_state->scheduler.update(dt);
        m_state->scenes.update(dt);
    }
    m_state->pool.drain();
}

bool Engine::draw(const PixelRect& viewport) {
    return !m_state->paused &&
           m_state->renderer.drawFrame(viewport, getDesignSize(), static_cast<float>(m_state->time),
                                       [this](Renderer& r) { m_state->scenes.draw(r); });
}

void Engine::pause() {
    // The fingers will have lifted unseen by the time the engine resumes.
    if (!std::exchange(m_state->paused, true))
        m_state->events.cancelTouches(m_state->scenes.root());
}

void Engine::resume() {
    m_state->paused = false;
    m_state->renderer.invalidate();
}

bool Engine::isPaused() const {
    return m_state->paused;
}

void Engine::setFrameInterval(float seconds) {
    m_state->frameInterval = seconds;
}

float Engine::getFrameInterval() const {
    return m_state->frameInterval;
}

void Engine::quit() {
    m_state->quitting = true;
}

bool Engine::isQuitting() const {
    return m_state->quitting;
}

// Input and the window

bool Engine::acceptsInput() const {
    // Refused input is dropped and not kept for later, so a key released during a fade gives no
    // release event.
    return !m_state->paused && !isChangingScene();
}

void Engine::handleTouches(TouchPhase phase, const std::vector<Touch>& touches) {
    if (acceptsInput())
        m_state->events.dispatchTouches(m_state->scenes.root(), phase, touches);
}

void Engine::handleKey(KeyCode key, bool pressed) {
    if (acceptsInput())
        m_state->events.dispatchKey(m_state->scenes.root(), key, pressed);
}

void Engine::handleText(std::string_view input) {
    if (EditBox* box = getKeyboardFocus(); box && acceptsInput())
        box->type(input);
}

EditBox* Engine::getKeyboardFocus() const {
    return m_state->keyboardFocus.get();
}

void Engine::setKeyboardFocus(EditBox* box) {
    m_state->keyboardFocus = box;
}

// `inBackground` is kept apart from `paused`, because an application may pause by itself or
// override the handler and not pause at all. Without an application the engine pauses directly.
void Engine::enterBackground() {
    if (std::exchange(m_state->inBackground, true))
        return;
    m_state->application ? m_state->application->onEnterBackground() : pause();
}

void Engine::enterForeground() {
    // Does nothing unless `enterBackground` came first, so a stray call can't lift a pause made
    // for another reason.
    if (!std::exchange(m_state->inBackground, false))
        return;
    m_state->application ? m_state->application->onEnterForeground() : resume();
}

void Engine::resizeScreen(int width, int height) {
    // Before the launch a new size is ignored and the view keeps its configured frame.
    if (m_state->application)
        m_state->application->onScreenSizeChanged(width, height);
}
