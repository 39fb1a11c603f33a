#pragma once

#include <functional>

class Scene;

/// How long one scene takes to fade into the next.
inline constexpr float sceneFadeSeconds = 0.5f;

/// How to make the scenes that live in higher folders. The launch sequence fills AppManager::m_sceneMakers.
struct SceneMakers {
    using Maker = std::function<Scene*()>;

    Maker menu;
    Maker play;
    Maker logo;
    Maker agreement;
};
