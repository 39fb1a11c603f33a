#pragma once

#include "engine/Application.h"

/// The game as the engine drives it. A host installs its Host, then hands one of these to `runApplication`.
/// One exists at a time; another may be launched once it is gone.
class GameApplication : public Application {
public:
    GameApplication();
    /// Releases every singleton.
    ~GameApplication() override;

    Surface getSurface() const override;
    /// The one place that fixes the order in which the game comes up.
    bool onLaunch() override;

    void onEnterBackground() override;
    /// The music stays paused until the host calls NativeSetSoundResume.
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

private:
    bool m_launched = false;
};
