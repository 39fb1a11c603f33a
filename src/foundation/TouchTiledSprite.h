#pragma once

#include "foundation/TouchSprite.h"

#include <vector>

/// A button whose normal image shows one of a list of frames. The normal image's own picture is frame 0.
class TouchTiledSprite : public TouchSprite {
public:
    /// From image files. An empty name gives no image.
    static TouchTiledSprite* create(std::string_view normal, std::string_view selected,
                                    std::string_view disabled, ClickCallBack callback);
    static void createWithSpriteFrameName() = delete;
    /// Also goes back to frame 0.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, ClickCallBack callback) override;

    /// An index out of range shows frame 0.
    void setTileIndex(int index);
    int getTileIndex() const { return m_tileIndex; }
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }

    /// These ignore a null frame and an index out of range.
    void addFrame(SpriteFrame* frame) { addFrame(frame, getFrameCount()); }
    void addFrame(SpriteFrame* frame, int index);
    void removeFrame(int index);
    void removeFrame(const SpriteFrame* frame);
    void replaceFrame(const SpriteFrame* oldFrame, SpriteFrame* newFrame);

    /// The image's picture replaces frame 0.
    void setNormalImage(Node* image) override;
    void setSelectedImageAutoCreate() override;
    void setDisabledImageAutoCreate() override;

    /// Unlike opacity, these two do not reach the images.
    void setVisible(bool visible) override { Sprite::setVisible(visible); }
    void setColor(Rgb color) override { Sprite::setColor(color); }

    void onTouchEnded(Touch* touch, Event* event) override;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    int m_tileIndex = 0;
};
