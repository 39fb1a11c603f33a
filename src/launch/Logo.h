#pragma once

#include "foundation/QnLayer.h"

/// The maker's logo. It stays for a moment, and until the host's consent flow has ended; then it leads to
/// the menu, sometimes by way of the more-games wall.
class Logo : public QnLayer {
public:
    static Scene* scene();

    Logo();
    ~Logo() override;
    bool init() override;

    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;

    void timer(float dt);

private:
    void leave();

    float m_elapsed = 0;
    bool m_bLeaving = false;
};
