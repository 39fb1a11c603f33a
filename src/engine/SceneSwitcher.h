#pragma once

#include "engine/scene/Layer.h"

class EventDispatcher;

/// Holds the running scene and the overlay, and changes scenes between frames.
///
/// In a fade both scenes run: the outgoing one is told at its start that it is leaving and exits at its end;
/// the incoming one enters at its start and is told at its end that the transition has finished.
class SceneSwitcher {
public:
    explicit SceneSwitcher(EventDispatcher& events);

    /// Sets the overlay running, which needs a complete engine.
    void start();
    void request(Scene* scene, float fadeSeconds);
    void update(float dt);
    void draw(Renderer& renderer);
    /// Makes every scene exit, and releases them and what the overlay holds.
    void end();

    Scene* running() const { return m_running; }
    bool isChanging() const { return m_next || m_fade; }
    Node& overlay() { return *m_overlay; }
    /// The parent of the scenes and the overlay, for input.
    Node& root() { return *m_root; }

private:
    struct Fade {
        float duration = 0;
        float elapsed = 0;
    };

    void begin();
    void dismiss(RefPtr<Scene>& scene);

    EventDispatcher& m_events;
    /// Never runs, so that its children enter and leave only when told to.
    RefPtr<Node> m_root = makeRef<Node>();
    RefPtr<Node> m_overlay = makeRef<Node>();

    RefPtr<Scene> m_running;
    RefPtr<Scene> m_outgoing;
    RefPtr<Scene> m_next;
    float m_nextFadeSeconds = 0;
    std::optional<Fade> m_fade;
};
