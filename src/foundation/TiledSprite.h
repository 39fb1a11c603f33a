#pragma once

#include "engine/graphics/Sprite.h"

#include <initializer_list>
#include <string_view>
#include <vector>

/// A sprite that shows one of a list of frames, the first to begin with.
class TiledSprite : public Sprite {
public:
    /// Both skip a picture that cannot be found.
    static TiledSprite* create(std::initializer_list<std::string_view> files);
    static TiledSprite* createWithSpriteFrameName(std::initializer_list<std::string_view> names);

    /// Null is ignored.
    void addFrame(SpriteFrame* frame);
    /// An index out of range shows frame 0.
    void setTileIndex(int index);
    int getTileIndex() const { return m_tileIndex; }
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }

    /// The content, measured from its centre.
    Rect rect() const;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    int m_tileIndex = 0;
};
