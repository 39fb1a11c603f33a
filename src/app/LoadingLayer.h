#pragma once

#include "engine/core/Callback.h"
#include "foundation/QnLayer.h"

#include <atomic>

class Sprite;

/// The modal overlay through which scenes change: it turns a spinner while the next scene's sprite sheets
/// load, then fades to that scene. There is one, AppManager::m_loadingLayer.
class LoadingLayer : public QnLayer {
public:
    enum SceneId : int { SCENE_NONE = -1, SCENE_MENU = 0, SCENE_PLAY = 1 };

    static LoadingLayer* create();
    static Scene* scene();
    bool init() override;

    /// Covers `parent` and loads a SceneId; ignored while that scene is already loading. If the sheets
    /// have not come after a minute, the overlay leaves, `parent` takes input again and `onTimeout` runs.
    void loadScene(QnLayer* parent, int sceneId, Callback<void()> onTimeout = {});
    /// The scene being loaded, or SCENE_NONE.
    int getSceneId() const { return m_owner ? m_sceneId : SCENE_NONE; }

    void startLoadingThread();
    void readLoadingThread(float dt);
    bool checkLoading();
    void loadEnd();

    void onExit() override;

private:
    void startSpinner();
    void stopPolling();
    void leaveOwner();

    int m_sceneId = SCENE_NONE;
    Sprite* m_spinner = nullptr;
    WeakRef<QnLayer> m_owner;
    Callback<void()> m_onTimeout;
    float m_waitTime = 0;
    bool m_bEnded = false;               ///< The scene switch of this load has run.
    bool m_bFinished = false;            ///< Polling for this load has stopped.
    std::atomic<bool> m_bLoaded = false; ///< A LoadingThread may set it.
};
