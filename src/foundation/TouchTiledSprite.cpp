#include "foundation/TouchTiledSprite.h"

#include <algorithm>

TouchTiledSprite* TouchTiledSprite::create(std::string_view normal, std::string_view selected,
                                           std::string_view disabled, ClickCallBack callback) {
    auto* button = makeAutoreleased<TouchTiledSprite>();
    button->initWithNormalImage(normal, selected, disabled, std::move(callback));
    return button;
}

bool TouchTiledSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                            ClickCallBack callback) {
    TouchSprite::initWithNormalSprite(normal, selected, disabled, std::move(callback));
    setTileIndex(0);
    return true;
}

void TouchTiledSprite::setTileIndex(int index) {
    if (m_frames.empty())
        return;
    m_tileIndex = index >= 0 && index < getFrameCount() ? index : 0;
    if (Sprite* image = getNormalSprite())
        image->setSpriteFrame(m_frames[m_tileIndex]);
}

void TouchTiledSprite::addFrame(SpriteFrame* frame, int index) {
    if (frame && index >= 0 && index <= getFrameCount())
        m_frames.emplace(m_frames.begin() + index, frame);
}

void TouchTiledSprite::removeFrame(int index) {
    if (index >= 0 && index < getFrameCount())
        m_frames.erase(m_frames.begin() + index);
}

void TouchTiledSprite::removeFrame(const SpriteFrame* frame) {
    const auto found = std::ranges::find(m_frames, frame, &RefPtr<SpriteFrame>::get);
    if (found != m_frames.end())
        m_frames.erase(found);
}

void TouchTiledSprite::replaceFrame(const SpriteFrame* oldFrame, SpriteFrame* newFrame) {
    const auto found = std::ranges::find(m_frames, oldFrame, &RefPtr<SpriteFrame>::get);
    if (newFrame && found != m_frames.end())
        *found = newFrame;
}

void TouchTiledSprite::setNormalImage(Node* image) {
    if (image == getNormalImage())
        return;
    if (getNormalImage())
        removeFrame(0);
    TouchSprite::setNormalImage(image);
    if (const Sprite* sprite = getNormalSprite())
        addFrame(sprite->getSpriteFrame(), 0);
    setTileIndex(m_tileIndex);
}

void TouchTiledSprite::setSelectedImageAutoCreate() {
    setSelectedImageTinted(colors::white);
}

void TouchTiledSprite::setDisabledImageAutoCreate() {
    Sprite* image = copyNormalImage();
    if (!image)
        return;
    image->setColor({55, 55, 55});
    image->setOpacity(196);
    setDisabledImage(image);
}

void TouchTiledSprite::onTouchEnded(Touch* touch, Event*) {
    report(touch, CLICK_EVENT_ENDED, containsTouchLocation(touch));
}
