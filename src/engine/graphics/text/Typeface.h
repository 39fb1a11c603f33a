#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string_view>

class Renderer;

enum class HAlign { Left, Centre, Right };

/// How far across the spare room an aligned line lies, from 0 to 1.
constexpr float alignmentFactor(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Centre ? 0.5f : 1;
}

/// Text that has been set in lines. Its space has the origin at the lower left corner of the lines.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// As wide as the longest line.
    Size size() const { return m_size; }
    int lineCount() const { return m_lineCount; }

    /// `color` is premultiplied.
    virtual void draw(Renderer& renderer, const Transform& toWorld, Rgba color) = 0;

protected:
    Size m_size;
    int m_lineCount = 0;
};

/// A font at one size. It must outlive its layouts.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// `text` is valid UTF-8. A `wrapWidth` of 0 breaks lines only at '\n'.
    virtual std::unique_ptr<TextLayout> layOut(std::string_view text, float wrapWidth,
                                               HAlign align) const = 0;
};
