#pragma once

#include "engine/graphics/text/Typeface.h"
#include "engine/scene/Node.h"

enum class VAlign { Top, Centre, Bottom };

/// UTF-8 text in the node's colour, anchored at its centre. '\n' starts a new line. The content size is that
/// of the text, or the dimensions where they are set.
class Label : public Node {
public:
    /// Null, with one log line, when the font is missing or damaged. Characters it lacks are left out.
    static Label* createWithBitmapFont(std::string_view fontFile, std::string_view text);
    /// Any script, shaped and broken into lines by its own rules. `fontSize` is in points.
    static Label* createWithSystemFont(std::string_view text, float fontSize, Size dimensions = {},
                                       HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    Label(std::shared_ptr<const Typeface> typeface, std::string_view text, Size dimensions = {},
          HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    /// System-font lines wrap at the width. 0 leaves a side free. Text too tall for its height is made
    /// smaller until it fits.
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Text wider than this is made smaller until it fits. 0 is no limit.
    void setMaxWidth(float width);

    int getLineCount() const;

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    void layOut();

    std::shared_ptr<const Typeface> m_typeface;
    std::string m_text;
    Size m_dimensions;
    HAlign m_horizontal;
    VAlign m_vertical;
    float m_maxWidth = 0;

    std::unique_ptr<TextLayout> m_layout;
    float m_shrink = 1;
};
