/*
 * Gives screens and dialogs their input listeners and a stack of child layers. The listeners are
 * registered while the layer is in the running scene, and are switched on and off as modal layers
 * come and go: `addLayer` silences what lies below a modal layer, and `removeLayer` works out the
 * whole stack's input again. A layer that closes itself goes through `removeLayerLater`, which
 * leaves the work to a timer. Click handlers built on `onTap` check the same touch switch.
 */
#include "foundation/QnLayer.h"

#include "engine/Engine.h"
#include "foundation/AppServices.h"

#include <algorithm>

namespace {

constexpr float removeLaterDelay = 0.01f;

void forEachDescendant(Node* node, void (Node::*change)()) {
    if (!node)
        return;
    for (Node* child : node->getChildren()) {
        (child->*change)();
        forEachDescendant(child, change);
    }
}

} // namespace

QnLayer::QnLayer() : m_touchListener(makeRef<MultiTouchListener>()), m_keyListener(makeRef<KeyListener>()) {
    m_touchListener->onBegan = std::bind_front(&QnLayer::onTouchesBegan, this);
    m_touchListener->onMoved = std::bind_front(&QnLayer::onTouchesMoved, this);
    m_touchListener->onEnded = std::bind_front(&QnLayer::onTouchesEnded, this);
    m_touchListener->onCancelled = std::bind_front(&QnLayer::onTouchesCancelled, this);
    m_keyListener->onPressed = std::bind_front(&QnLayer::onKeyPressed, this);
    m_keyListener->onReleased = std::bind_front(&QnLayer::onKeyReleased, this);
}

QnLayer::~QnLayer() = default;

bool QnLayer::init() {
    // The qualified call stays in this class even if a subclass overrides the colour version.
    return QnLayer::init(Rgba{});
}

bool QnLayer::init(bool scaleToScreen) {
    if (!QnLayer::init())
        return false;
    if (scaleToScreen) {
        const Vec2 scale = AppServices::get().getUiScale();
        setScale(scale.x, scale.y);
    }
    return true;
}

bool QnLayer::init(Rgba color) {
    if (!ColorLayer::init())
        return false;
    setFill(color);
    setInputEnabled(true);
    return true;
}

void QnLayer::onEnter() {
    ColorLayer::onEnter();
    Engine::get().events().addListener(m_touchListener, this);
    Engine::get().events().addListener(m_keyListener, this);
    m_bActive = true;
}

void QnLayer::onEnterTransitionFinished() {
    ColorLayer::onEnterTransitionFinished();
    m_bActive = true;
}

void QnLayer::onExitTransitionStarted() {
    ColorLayer::onExitTransitionStarted();
    // Cleared before the layer leaves the scene, so `isBackKey` already refuses the key while the
    // transition runs.
    m_bActive = false;
}

void QnLayer::onExit() {
    Engine::get().events().removeListener(m_touchListener);
    Engine::get().events().removeListener(m_keyListener);
    ColorLayer::onExit();
    m_bActive = false;
}

bool QnLayer::addLayer(QnLayer* layer, bool modal, int zOrder) {
    layer->m_parentLayer = this;
    if (modal) {
        // This runs before the new layer is pushed, so that layer keeps its own input.
        // `setInputEnabled` does not reach into the stacks of the layers it is called on.
        for (const _LayerData& entry : m_layerStack)
            entry.layer->setInputEnabled(false);
        setInputEnabled(false);
    }
    m_layerStack.push_back({layer, modal, zOrder});
    addChild(layer, zOrder);
    onAddedLayer();
    return true;
}

bool QnLayer::removeLayer(QnLayer* layer) {
    if (m_layerStack.empty())
        return false;
    // The stack may hold the last reference, and `layer` is still needed after its entry is
    // erased.
    const RefPtr<QnLayer> kept = layer;
    const auto removed = std::erase_if(m_layerStack, [&](const _LayerData& e) { return e.layer == kept; });
    // A layer that was added twice is reported twice. One that is not in the stack changes
    // nothing, but the result is still true.
    for (std::size_t i = 0; i < removed; ++i) {
        removeChild(layer);
        onRemovedLayer();
    }
    enableInputDownToModal();
    return true;
}

// Walks from the top down. With A, modal B and C stacked in that order, C and B get input, while A
// and this layer do not.
void QnLayer::enableInputDownToModal() {
    bool covered = false;
    for (auto entry = m_layerStack.rbegin(); entry != m_layerStack.rend(); ++entry) {
        entry->layer->setInputEnabled(!covered);
        covered = covered || entry->modal;
    }
    setInputEnabled(!covered);
}

bool QnLayer::removeLayerLater(QnLayer* layer) {
    m_removeLaterList.emplace_back(layer);
    // Straight on the scheduler, so that a dialog can close even while its owner is paused.
    Engine::get().scheduler().schedule<QnLayer>(this, &QnLayer::removeLayerLaterTimer, removeLaterDelay);
    return true;
}

void QnLayer::removeLayerLaterTimer(float) {
    // The schedule repeats until cancelled. Cancelling before the loop lets a removal in it
    // schedule the timer anew.
    unschedule(&QnLayer::removeLayerLaterTimer);
    // By index: a removal may queue another.
    for (std::size_t i = 0; i < m_removeLaterList.size(); ++i)
        removeLayer(m_removeLaterList[i].get());
    m_removeLaterList.clear();
}

bool QnLayer::isUpLayerExistAndModal() const {
    // The position in the stack does not matter, since this layer lies below all of it.
    return std::ranges::any_of(m_layerStack, &_LayerData::modal);
}

void QnLayer::setInputEnabled(bool enabled) {
    m_touchListener->setEnabled(enabled);
    m_keyListener->setEnabled(enabled);
}

bool QnLayer::onTap(tagCLICK_EVENT_ID event, bool inside, const std::function<void()>& action) {
    return onTap(event, inside, click_sound::normal, action);
}

bool QnLayer::onTap(tagCLICK_EVENT_ID event, bool inside, std::string_view sound,
                    const std::function<void()>& action) {
    if (!isTouchEnabled() || !inside)
        return false;
    // Earlier events of the touch are claimed too, but without sound or action.
    if (event == CLICK_EVENT_ENDED) {
        if (!sound.empty())
            AppServices::get().playSoundEffect(sound);
        if (action)
            action();
    }
    return true;
}

ClickCallBack QnLayer::tapHandler(std::function<void()> action, std::string_view sound) {
    // The sound is copied into a string because the handler can outlive the text behind the view.
    return {this, [this, action = std::move(action),
                   sound = std::string(sound)](Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
                return onTap(event, inside, sound, action);
            }};
}

bool QnLayer::isBackKey(KeyCode key) const {
    return key == KeyCode::Back && m_keyListener->isEnabled() && m_bActive;
}

float getScaleXAdd(const Node* node, float add) {
    // A node 100 wide with `add` 10 gives 1.1. The content size is taken without the node's
    // present scale, and must not be zero.
    return (node->getContentSize().width + add) / node->getContentSize().width;
}

float getScaleYAdd(const Node* node, float add) {
    return (node->getContentSize().height + add) / node->getContentSize().height;
}

void childAllPauseActionScheduler(Node* node) {
    forEachDescendant(node, &Node::pause);
}

void childAllResumeActionScheduler(Node* node) {
    forEachDescendant(node, &Node::resume);
}

bool getIsParentVisible(const Node* node) {
    return node && node->isVisibleInTree();
}

bool childContainTouch(const Node* node, const Touch* touch) {
    if (!getIsParentVisible(node))
        return false;
    const auto isHit = [touch](const Node* child) { return childContainTouch(child, touch); };
    // Children come first and need not lie within their parent, so a hit on one counts even
    // outside this node's bounds.
    if (std::ranges::any_of(node->getChildren(), isHit))
        return true;
    // Any user data in the subtree must point at a readable byte, as it is read here without a
    // type check.
    const auto* flag = static_cast<const unsigned char*>(node->getUserData());
    return flag && *flag && node->containsWorldPoint(touch->location);
}

Vec2 getParentPos(const Node* node) {
    const Node* parent = node->getParent();
    // A parent at (10, 20) inside one at (100, 0) gives (110, 20). Scale and rotation are ignored.
    return parent ? parent->getPosition() + getParentPos(parent) : Vec2{0, 0};
}
