#pragma once

#include "engine/graphics/Sprite.h"

/// A panel that fills its content size by stretching the middle of its picture, while the corners keep their
/// size. They shrink only when the panel is too small to hold them.
class NineSlice : public Sprite {
public:
    /// `capInsets` is the middle part, in pixels from the top left of the frame.
    static NineSlice* createWithSpriteFrameName(std::string_view name, const Rect& capInsets);

    explicit NineSlice(const Rect& capInsets) : m_capInsets(capInsets) {}

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Rect m_capInsets;
};
