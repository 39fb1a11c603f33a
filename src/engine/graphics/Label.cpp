/*
 * Keeps text laid out at its natural size, together with one scale that fits it to the limits set.
 * A change of text, dimensions, alignment or maximum width runs layOut, which picks the scale and
 * the content size. draw only places the finished layout, in the colour and opacity of that
 * moment.
 */
#include "engine/graphics/Label.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/text/FontCache.h"
#include "engine/graphics/text/Utf8.h"

#include <algorithm>

namespace {

constexpr float shrinkStep = 0.94f;
/// Below this the text could not be read, so it overflows instead.
constexpr float minShrink = 0.4f;

} // namespace

Label* Label::createWithBitmapFont(std::string_view fontFile, std::string_view text) {
    std::shared_ptr<const Typeface> font = Engine::get().fonts().bitmapFont(fontFile);
    return font ? makeAutoreleased<Label>(std::move(font), text) : nullptr;
}

Label* Label::createWithSystemFont(std::string_view text, float fontSize, Size dimensions, HAlign horizontal,
                                   VAlign vertical) {
    return makeAutoreleased<Label>(Engine::get().fonts().systemFont(fontSize), text, dimensions, horizontal,
                                   vertical);
}

Label::Label(std::shared_ptr<const Typeface> typeface, std::string_view text, Size dimensions,
             HAlign horizontal, VAlign vertical)
    : m_typeface(std::move(typeface)), m_text(text), m_dimensions(dimensions), m_horizontal(horizontal),
      m_vertical(vertical) {
    setAnchorPoint({0.5f, 0.5f});
    // draw and getLineCount use the layout unchecked, so it is made here.
    layOut();
}

void Label::setString(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = {width, height};
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    layOut();
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    layOut();
}

int Label::getLineCount() const {
    return m_layout->lineCount();
}

void Label::layOut() {
    const std::string text = toValidUtf8(m_text);
    // Tries 1, 0.94, 0.8836 and so on until the height fits. The sixteenth try, at about 0.395, is
    // the first below minShrink and is kept whatever its height.
    for (m_shrink = 1;; m_shrink *= shrinkStep) {
        // Drawing scales the lines down, so they may be longer here: a width of 100 at 0.94
        // becomes about 106.
        m_layout = m_typeface->layOut(text, m_dimensions.width / m_shrink, m_horizontal);
        const bool tooTall =
            m_dimensions.height > 0 && m_layout->size().height * m_shrink > m_dimensions.height;
        if (!tooTall || m_shrink < minShrink)
            break;
    }

    const Size natural = m_layout->size();
    // Lines are not broken anew: text 300 wide under a limit of 150 is drawn at 0.5. This may go
    // below minShrink.
    if (m_maxWidth > 0 && natural.width > 0)
        m_shrink = std::min(m_shrink, m_maxWidth / natural.width);
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : natural.width * m_shrink,
                    m_dimensions.height > 0 ? m_dimensions.height : natural.height * m_shrink});
}

void Label::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Vec2 spare = getContentSize().asVec2() - m_layout->size().asVec2() * m_shrink;
    // The share of the spare height that goes below the text: of 60 spare, Top leaves 60 there and
    // Centre 30.
    const float rise = m_vertical == VAlign::Top ? 1 : m_vertical == VAlign::Centre ? 0.5f : 0;
    const Transform textToNode{
        {Vec2(m_shrink, 0), Vec2(0, m_shrink), spare * Vec2(alignmentFactor(m_horizontal), rise)}};
    m_layout->draw(renderer, nodeToWorld * textToNode, premultiplied(getColor(), getDisplayedOpacity()));
}
