#pragma once

#include <functional>

class Scene;

/// How to make the scenes that live in higher folders. The launch sequence fills AppManager::m_sceneMakers.
struct SceneMakers {
    using Maker = std::function<Scene*()>;

    Maker menu;
    Maker play;
    Maker logo;
    Maker agreement;
};
