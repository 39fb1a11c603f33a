/*
 * Adds pinch zoom to a scroll view and limits where its content can go. One multi-touch listener
 * feeds both gestures: a single finger is passed to the inherited scroll handlers, and two fingers
 * go to `pinch`, which calls `setZoom`. Zooming, dragging and `moveInnerPosition` all end in
 * `checkBoardPosition`, which corrects the container's position. Each zoomed size is computed from
 * the origin size, not from the previous one.
 */
#include "foundation/QNZoomScrollView.h"

#include "engine/Engine.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr int inputLayerZ = 10000;

// With a view of 100 and content of 300, positions run from -200 to 0. At -250 the far edge would
// be at 50, inside the view, so the result is -200.
float keepInView(float position, float content, float view) {
    if (position >= 0)
        return 0;
    return position + content < view ? view - content : position;
}

} // namespace

QNZoomScrollView* QNZoomScrollView::create() {
    return createInitialised<QNZoomScrollView>();
}

QNZoomScrollView::QNZoomScrollView()
    : m_touchesListener(makeRef<MultiTouchListener>()), m_zoomTouchListener(makeRef<SingleTouchListener>()) {
    m_touchesListener->onBegan = std::bind_front(&QNZoomScrollView::onTouchesBegan, this);
    m_touchesListener->onMoved = std::bind_front(&QNZoomScrollView::onTouchesMoved, this);
    m_touchesListener->onEnded = std::bind_front(&QNZoomScrollView::onTouchesEnded, this);
    m_touchesListener->onCancelled = std::bind_front(&QNZoomScrollView::onTouchesCancelled, this);
    // `init` does not register this listener, so these handlers stay idle until a subclass does.
    m_zoomTouchListener->onBegan = std::bind_front(&QNZoomScrollView::onTouchBegan_zoom, this);
    m_zoomTouchListener->onMoved = std::bind_front(&QNZoomScrollView::onTouchMoved_zoom, this);
    m_zoomTouchListener->onEnded = std::bind_front(&QNZoomScrollView::onTouchEnded_zoom, this);
    m_zoomTouchListener->onCancelled = std::bind_front(&QNZoomScrollView::ccTouchCancelled_zoom, this);
}

QNZoomScrollView::~QNZoomScrollView() {
    if (!Engine::exists())
        return;
    // The callbacks hold a bare `this`, so neither listener may stay registered after the view is
    // gone.
    Engine::get().events().removeListener(m_touchesListener);
    Engine::get().events().removeListener(m_zoomTouchListener);
}

bool QNZoomScrollView::init() {
    if (!ScrollView::init())
        return false;
    setTouchEnabled(false);
    // Listeners are asked front to back, so this one sits on a layer in front of the content.
    Layer* inputLayer = Layer::create();
    addChild(inputLayer, inputLayerZ);
    Engine::get().events().addListener(m_touchesListener, inputLayer);
    return true;
}

void QNZoomScrollView::setZoomScrollTouchEnabled(bool enabled) {
    m_touchesListener->setEnabled(enabled);
    m_zoomTouchListener->setEnabled(enabled);
}

void QNZoomScrollView::setInnerContainerSize(Size size) {
    ScrollView::setInnerContainerSize(size);
    // `setZoom` also comes through here with scaled sizes, and the flag keeps those from replacing
    // the origin size.
    if (!std::exchange(m_bOriginSizeSet, true))
        setOriginSize(size);
}

bool QNZoomScrollView::setZoom(float zoom) {
    const Vec2 position = getInnerContainerPosition();
    const Size before = getInnerContainerSize();
    const Size after{m_originSize.width * zoom, m_originSize.height * zoom};
    m_zoom = zoom;
    getInnerContainer()->setScale(zoom);
    setInnerContainerSize(after);
    // The container grows about its own centre: from 400 to 600 wide, it moves left by 300 - 200 =
    // 100 before the limits apply.
    return checkBoardPosition(position - (after.centre() - before.centre()));
}

bool QNZoomScrollView::checkBoardPosition(Vec2 position) {
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    setInnerContainerPosition({keepInView(position.x, content.width, view.width),
                               keepInView(position.y, content.height, view.height)});
    return true;
}

void QNZoomScrollView::moveInnerPosition(Vec2 delta) {
    // A scroll still running would carry the container on from its new place.
    stopAutoScroll();
    checkBoardPosition(getInnerContainerPosition() + delta);
}

void QNZoomScrollView::onTouchesBegan(const Touches& touches, Event* event) {
    if (m_touchesListener->isEnabled() && touches.size() == 1)
        onTouchBegan(touches[0], event);
}

void QNZoomScrollView::onTouchesMoved(const Touches& touches, Event* event) {
    if (!m_touchesListener->isEnabled())
        return;
    if (touches.size() == 2) {
        pinch(glm::distance(touches[0]->location, touches[1]->location));
        return;
    }
    if (touches.size() == 1)
        onTouchMoved(touches[0], event);
    // Any count but two ends the pinch, so the next one starts from a fresh distance and the zoom
    // does not jump.
    initTouchesZoom();
}

void QNZoomScrollView::onTouchesEnded(const Touches& touches, Event* event) {
    if (!m_touchesListener->isEnabled())
        return;
    if (touches.size() == 1)
        onTouchEnded(touches[0], event);
    initTouchesZoom();
}

void QNZoomScrollView::onTouchesCancelled(const Touches& touches, Event* event) {
    if (m_touchesListener->isEnabled() && touches.size() == 1)
        onTouchCancelled(touches[0], event);
}

void QNZoomScrollView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (isDragging())
        checkBoardPosition(getInnerContainerPosition());
}

void QNZoomScrollView::pinch(float distance) {
    // The first move of a pinch only records the distance. After that, going from 200 to 240
    // points at a sensitivity of 0.005 adds 0.2 to the zoom.
    const float change = m_pinchDistance == 0 ? 0 : distance - m_pinchDistance;
    const float zoom = getInnerContainer()->getScaleX() + change * m_zoomSensitivity;
    // The lower bound is applied last, so it wins if the two conflict.
    setZoom(std::max(std::min(zoom, m_maxZoom), m_minZoom));
    m_pinchDistance = distance;
}
