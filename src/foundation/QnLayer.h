#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "foundation/Click.h"

#include <functional>
#include <vector>

/// How a layer learns of the application's background and foreground, and of its own child layers.
class LayerListener {
public:
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    virtual void onAddedLayer() = 0;
    virtual void onRemovedLayer() = 0;

protected:
    ~LayerListener() = default;
};

/// The base of every screen and dialog. It keeps a stack of child layers; a modal one switches off the touch
/// and key listeners of everything below it.
class QnLayer : public ColorLayer, public LayerListener {
public:
    QnLayer();
    ~QnLayer() override;

    bool init() override;
    virtual bool init(bool scaleToScreen);
    virtual bool init(Rgba color);

    void onResume() override {}
    void onPause() override {}
    void onAddedLayer() override {}
    void onRemovedLayer() override {}

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void onExit() override;

    virtual void onTouchesBegan(const Touches&, Event*) {}
    virtual void onTouchesMoved(const Touches&, Event*) {}
    virtual void onTouchesEnded(const Touches&, Event*) {}
    virtual void onTouchesCancelled(const Touches&, Event*) {}
    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

    bool addLayer(QnLayer* layer, bool modal, int zOrder);
    /// False only when the stack is empty.
    bool removeLayer(QnLayer* layer);
    /// Removes the layer on a later frame. This is how a dialog closes itself.
    bool removeLayerLater(QnLayer* layer);
    bool isUpLayerExistAndModal() const;

    /// The layer whose stack this one was last put on, or null.
    QnLayer* getParentLayer() const { return m_parentLayer.get(); }
    /// In the running scene, and not in a transition away from it.
    bool isActive() const { return m_bActive; }
    /// False while a modal layer covers this one.
    bool isTouchEnabled() const { return m_touchListener->isEnabled(); }
    /// Switches both the touch and the key listener.
    void setInputEnabled(bool enabled);
    void setKeyEnabled(bool enabled) { m_keyListener->setEnabled(enabled); }
    /// Under a modal layer, touches stay off until that layer goes.
    void enableTouchUnlessCovered() { m_touchListener->setEnabled(!isUpLayerExistAndModal()); }

    /// The body of a click handler. Refuses the touch when this layer is covered or the finger is outside;
    /// otherwise claims it and, when the finger lifts, plays the click sound and runs `action`.
    bool onTap(tagCLICK_EVENT_ID event, bool inside, const std::function<void()>& action);
    /// The same with another sound, or `click_sound::none`.
    bool onTap(tagCLICK_EVENT_ID event, bool inside, std::string_view sound,
               const std::function<void()>& action);
    /// A whole click handler made of `onTap`. Without an action or a sound, it only absorbs touches.
    ClickCallBack tapHandler(std::function<void()> action, std::string_view sound = click_sound::normal);

    /// For `onKeyReleased`: it is the back key, and this layer is the one that should act on it.
    bool isBackKey(KeyCode key) const;

protected:
    RefPtr<MultiTouchListener> m_touchListener;
    RefPtr<KeyListener> m_keyListener;
    WeakRef<QnLayer> m_parentLayer;
    bool m_bActive = false;

private:
    struct _LayerData {
        RefPtr<QnLayer> layer;
        bool modal;
        int zOrder;
    };

    void removeLayerLaterTimer(float dt);
    void enableInputDownToModal();

    std::vector<_LayerData> m_layerStack; ///< Bottom first.
    std::vector<WeakRef<QnLayer>> m_removeLaterList;
};

/// The scale that makes the node `add` points wider, or taller.
float getScaleXAdd(const Node* node, float add);
float getScaleYAdd(const Node* node, float add);

/// Hold and release the actions and timers of every descendant, but not those of the node itself.
void childAllPauseActionScheduler(Node* node);
void childAllResumeActionScheduler(Node* node);

/// The node and every ancestor are visible. False for null.
bool getIsParentVisible(const Node* node);
/// Whether the touch is on a visible node of this subtree whose user data points at a true `bool`.
bool childContainTouch(const Node* node, const Touch* touch);
/// The sum of the positions of all ancestors.
Vec2 getParentPos(const Node* node);
