#include "foundation/TouchSprite.h"

#include "engine/Engine.h"
#include "foundation/SpriteEffects.h"

#include <algorithm>

namespace {

constexpr int normalZ = -30;
constexpr int selectedZ = -20;
constexpr int disabledZ = -10;
constexpr int normalTag = 10;
constexpr int selectedTag = 20;
constexpr int disabledTag = 30;

Sprite* fromFile(std::string_view file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Sprite* fromFrame(std::string_view name) {
    return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
}

} // namespace

TouchSprite* TouchSprite::create(std::string_view normal, std::string_view selected,
                                 std::string_view disabled, ClickCallBack callback) {
    auto* button = makeAutoreleased<TouchSprite>();
    button->initWithNormalImage(normal, selected, disabled, std::move(callback));
    return button;
}

TouchSprite* TouchSprite::createWithSpriteFrameName(std::string_view normal, std::string_view selected,
                                                    std::string_view disabled, ClickCallBack callback) {
    auto* button = makeAutoreleased<TouchSprite>();
    button->initWithNormalImageFrameName(normal, selected, disabled, std::move(callback));
    return button;
}

TouchSprite::TouchSprite()
    : m_singleTouchListener(makeRef<SingleTouchListener>()),
      m_multiTouchListener(makeRef<MultiTouchListener>()) {
    m_singleTouchListener->swallows = true;
    m_singleTouchListener->onBegan = std::bind_front(&TouchSprite::onTouchBegan, this);
    m_singleTouchListener->onMoved = std::bind_front(&TouchSprite::onTouchMoved, this);
    m_singleTouchListener->onEnded = std::bind_front(&TouchSprite::onTouchEnded, this);
    m_singleTouchListener->onCancelled = std::bind_front(&TouchSprite::ccTouchCancelled, this);
    m_multiTouchListener->onBegan = std::bind_front(&TouchSprite::onTouchesBegan, this);
    m_multiTouchListener->onMoved = std::bind_front(&TouchSprite::onTouchesMoved, this);
    m_multiTouchListener->onEnded = std::bind_front(&TouchSprite::onTouchesEnded, this);
    m_multiTouchListener->onCancelled = std::bind_front(&TouchSprite::onTouchesCancelled, this);
}

bool TouchSprite::initWithNormalImage(std::string_view normal, std::string_view selected,
                                      std::string_view disabled, ClickCallBack callback) {
    return initWithNormalSprite(fromFile(normal), fromFile(selected), fromFile(disabled),
                                std::move(callback));
}

bool TouchSprite::initWithNormalImageFrameName(std::string_view normal, std::string_view selected,
                                               std::string_view disabled, ClickCallBack callback) {
    return initWithNormalSprite(fromFrame(normal), fromFrame(selected), fromFrame(disabled),
                                std::move(callback));
}

bool TouchSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallBack callback) {
    setCallBack(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setEnabled(true);
    m_bSelected = false;
    return true;
}

void TouchSprite::setCallBack(ClickCallBack callback) {
    m_callback = std::move(callback);
    if (m_callback.getTarget())
        m_bTouchEnable = true;
}

bool TouchSprite::OnClick(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int tag, bool inside) {
    return m_callback(sender, touch, event, tag, inside);
}

// Images

void TouchSprite::replaceImage(RefPtr<Node>& slot, Node* image, int zOrder, int tag) {
    if (image == slot || (image && image == m_normalImage))
        return;
    if (slot)
        removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setTag(tag);
        addChild(image, zOrder);
    }
    updateImagesVisibility();
}

void TouchSprite::setNormalImage(Node* image) {
    if (image && image != m_normalImage)
        setContentSize(image->getContentSize());
    replaceImage(m_normalImage, image, normalZ, normalTag);
}

void TouchSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image, selectedZ, selectedTag);
}

void TouchSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image, disabledZ, disabledTag);
}

Sprite* TouchSprite::copyNormalImage() const {
    const Sprite* normal = getNormalSprite();
    return normal && normal->getTexture() ? Sprite::createWithSpriteFrame(normal->getSpriteFrame()) : nullptr;
}

void TouchSprite::setSelectedImageAutoCreate() {
    Sprite* image = copyNormalImage();
    if (!image)
        return;
    const auto [width, height] = m_normalImage->getContentSize();
    image->setScale((width - 1) / width, (height - 1) / height);
    image->setOpacity(230);
    image->setColor({196, 196, 196});
    setSelectedImage(image);
}

void TouchSprite::setSelectedImageTinted(Rgb tint) {
    Sprite* image = copyNormalImage();
    if (!image)
        return;
    const float width = m_normalImage->getContentSize().width;
    image->setScale((width - 1) / width);
    image->setOpacity(200);
    image->setColor(tint);
    setSelectedImage(image);
}

void TouchSprite::setDisabledImageAutoCreate() {
    if (Sprite* image = copyNormalImage())
        setDisabledImage(qnutils::graySprite(image));
}

template <class Change>
void TouchSprite::forEachImage(Change change) {
    for (Node* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (image)
            change(*image);
    }
}

void TouchSprite::showOnly(const Node* shown) {
    forEachImage([shown](Node& image) { image.setVisible(&image == shown); });
}

void TouchSprite::updateImagesVisibility() {
    showOnly(!m_bEnabled && m_disabledImage ? m_disabledImage : m_normalImage);
}

void TouchSprite::setEnabled(bool enabled) {
    if (std::exchange(m_bEnabled, enabled) != enabled)
        updateImagesVisibility();
}

void TouchSprite::selected() {
    m_bSelected = true;
    if (m_normalImage)
        showOnly(m_selectedImage ? m_selectedImage : m_normalImage);
}

void TouchSprite::unselected() {
    m_bSelected = false;
    updateImagesVisibility();
}

void TouchSprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    updateImagesVisibility();
}

void TouchSprite::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    forEachImage([opacity](Node& image) { image.setOpacity(opacity); });
}

void TouchSprite::setColor(Rgb color) {
    Sprite::setColor(color);
    forEachImage([color](Node& image) { image.setColor(color); });
}

// Touches

Rect TouchSprite::rect() const {
    const Size size = getContentSize();
    const Vec2 corner = -getAnchorPoint() * size.asVec2();
    return {corner.x, corner.y, size.width, size.height};
}

bool TouchSprite::containsTouchLocation(const Touch* touch) const {
    return rect().contains(convertToAnchorSpace(touch->location));
}

bool TouchSprite::getIsParentVisible(const Node* node) {
    return node && node->isVisibleInTree();
}

void TouchSprite::onEnter() {
    Sprite::onEnter();
    Engine::get().events().addListener(m_multiTouchListener, this);
    m_bTouchClaimed = false;
}

void TouchSprite::onExit() {
    Engine::get().events().removeListener(m_singleTouchListener);
    Engine::get().events().removeListener(m_multiTouchListener);
    Sprite::onExit();
    m_bTouchClaimed = false;
}

bool TouchSprite::takesTouches() const {
    return m_bTouchEnable && m_bEnabled && isVisibleInTree() && m_callback;
}

bool TouchSprite::report(Touch* touch, tagCLICK_EVENT_ID event, bool inside) {
    m_clickEventId = event;
    const RefPtr<TouchSprite> self = this; // The callback may remove its sender, and go on using it.
    return takesTouches() && OnClick(this, touch, m_clickEventId, getTag(), inside);
}

bool TouchSprite::hasFinger(const Touches& touches) const {
    return m_multiTouchListener->isEnabled() && !touches.empty();
}

/// Null when the event is about other fingers.
Touch* TouchSprite::findClaimed(const Touches& touches) const {
    const auto found = std::ranges::find(touches, m_claimedFinger, &Touch::id);
    return hasFinger(touches) && m_bTouchClaimed && found != touches.end() ? *found : nullptr;
}

/// Shows the button pressed while the finger is on it, and returns whether it is.
bool TouchSprite::trackFinger(const Touch* touch) {
    const bool inside = containsTouchLocation(touch);
    if (inside)
        selected();
    else
        unselected();
    return inside;
}

void TouchSprite::onTouchesBegan(const Touches& touches, Event* event) {
    const RefPtr<TouchSprite> self = this;
    if (hasFinger(touches) && TouchSprite::onTouchBegan(touches[0], event)) {
        m_bTouchClaimed = true;
        m_claimedFinger = touches[0]->id;
        event->stopPropagation();
    }
}

void TouchSprite::onTouchesMoved(const Touches& touches, Event* event) {
    Touch* touch = findClaimed(touches);
    if (!touch)
        return;
    const bool inside = trackFinger(touch);
    if (report(touch, CLICK_EVENT_MOVED, inside) || !inside)
        event->stopPropagation();
}

void TouchSprite::onTouchesEnded(const Touches& touches, Event* event) {
    Touch* touch = findClaimed(touches);
    if (!touch)
        return;
    // Also for a button that was hidden or disabled under the finger, or the next touch would find it held.
    m_bTouchClaimed = false;
    unselected();
    const bool inside = containsTouchLocation(touch);
    if (report(touch, CLICK_EVENT_ENDED, inside) || !inside)
        event->stopPropagation();
}

void TouchSprite::onTouchesCancelled(const Touches& touches, Event*) {
    if (!hasFinger(touches))
        return;
    m_bTouchClaimed = false;
    unselected();
}

bool TouchSprite::onTouchBegan(Touch* touch, Event*) {
    const RefPtr<TouchSprite> self = this;
    if (!containsTouchLocation(touch) || !report(touch, CLICK_EVENT_BEGAN, true))
        return false;
    selected();
    return true;
}

void TouchSprite::onTouchMoved(Touch* touch, Event*) {
    report(touch, CLICK_EVENT_MOVED, trackFinger(touch));
}

void TouchSprite::onTouchEnded(Touch* touch, Event*) {
    unselected();
    report(touch, CLICK_EVENT_ENDED, containsTouchLocation(touch));
}

void TouchSprite::ccTouchCancelled(Touch*, Event*) {
    unselected();
}
