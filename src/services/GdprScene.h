#pragma once

#include "foundation/QnLayer.h"

/// The game's own consent gate, before the logo. Without a country it first waits for the region check.
class GdprScene : public QnLayer {
public:
    static GdprScene* create();
    static Scene* scene();
    bool init() override;

    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    /// The back key ends the application, except during the region check.
    void onKeyReleased(KeyCode key, Event* event) override;

    void addGdrpPopup();
    void onClick_DetailView();
    void onClick_Agree_Start();
    void onClick_NoAgree_End();

private:
    void timer(float dt);
    void goToLogo();

    Node* m_waitLayer = nullptr; ///< Null when there is a country.
};
