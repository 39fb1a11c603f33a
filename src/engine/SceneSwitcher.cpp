/*
 * Moves from one scene to the next in steps taken by `update`. A request only records the wanted
 * scene; the next update without a fade begins the change, and a later one ends the fade. Drawing
 * derives the picture and the darkness from the fade's elapsed time alone.
 */
#include "engine/SceneSwitcher.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Input.h"

#include <cmath>

namespace {

constexpr int overlayZOrder = 1;
/// Seconds. Frame times that should add up to the fade's length may fall a rounding error short.
constexpr float fadeTolerance = 1e-4f;

} // namespace

SceneSwitcher::SceneSwitcher(EventDispatcher& events) : m_events(events) {}

void SceneSwitcher::start() {
    m_root->addChild(m_overlay, overlayZOrder);
    m_overlay->onEnter();
    m_overlay->onEnterTransitionFinished();
}

void SceneSwitcher::request(Scene* scene, float fadeSeconds) {
    if (!scene)
        return;
    // Asking for the running scene withdraws a scene that was waiting.
    m_next = scene == m_running ? nullptr : scene;
    m_nextFadeSeconds = fadeSeconds;
}

void SceneSwitcher::update(float dt) {
    if (m_fade) {
        m_fade->elapsed += dt;
        if (m_fade->elapsed + fadeTolerance < m_fade->duration)
            return;
        m_fade.reset();
        dismiss(m_outgoing);
        m_running->onEnterTransitionFinished();
    } else if (m_next) {
        begin();
    }
}

void SceneSwitcher::begin() {
    // Taken out before any scene is called, so a request made in `onEnter` is kept for the next
    // change.
    const RefPtr<Scene> incoming = std::exchange(m_next, nullptr);
    if (m_nextFadeSeconds > 0)
        m_fade = Fade{m_nextFadeSeconds};
    m_events.cancelTouches(*m_root);

    if (!m_fade) {
        dismiss(m_running);
    } else if (m_running) {
        m_outgoing = m_running;
        m_outgoing->onExitTransitionStarted();
    }

    // Set before `onEnter`, so the scene already finds itself running there.
    m_running = incoming;
    m_root->addChild(m_running);
    m_running->onEnter();
    if (!m_fade)
        m_running->onEnterTransitionFinished();
}

void SceneSwitcher::dismiss(RefPtr<Scene>& scene) {
    m_root->removeChild(scene);
    // Released only after the removal, so the scene lives through its exit.
    scene.reset();
}

void SceneSwitcher::end() {
    m_events.cancelTouches(*m_root);
    m_fade.reset();
    dismiss(m_outgoing);
    dismiss(m_running);
    m_overlay->removeAllChildren();
    // Cleared last, since a scene may request another while it exits.
    m_next.reset();
}

void SceneSwitcher::draw(Renderer& renderer) {
    const float progress = m_fade ? m_fade->elapsed / m_fade->duration : 1;
    if (Scene* shown = progress < 0.5f ? m_outgoing : m_running)
        shown->visit(renderer, {});

    const Size size = Engine::get().getDesignSize();
    // Rises to black at the middle and falls again: progress 0.25 gives 128, 0.5 gives 255, and 1,
    // as without a fade, gives 0.
    const auto darkness = static_cast<std::uint8_t>(std::lround(255 * (1 - std::abs(2 * progress - 1))));
    renderer.fillRect({0, 0, size.width, size.height}, {0, 0, 0, darkness}, {});
    m_overlay->visit(renderer, {});
}
