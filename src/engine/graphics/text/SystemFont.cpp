#include "engine/graphics/text/SystemFont.h"

#include "engine/graphics/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace {

/// Scripts that these lack fall back to whatever installed font has them.
constexpr char fontFamilies[] = "Lato, Noto Sans, sans-serif";
/// Keeps a run-away text from stalling the frame.
constexpr std::size_t maxTextBytes = 8192;

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

float toPoints(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

/// Korean may break between any two syllables, but reads much better broken at its spaces.
void keepKoreanWordsWhole(std::string_view text, PangoAttrList* attributes) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        bool korean = false;
        for (const char* at = text.data() + start; at < text.data() + end; at = g_utf8_next_char(at))
            korean |= g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
        if (korean) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = start;
            unbroken->end_index = end;
            pango_attr_list_insert(attributes, unbroken);
        }
        start = end + 1;
    }
}

/// Drawn from a texture made at the very scale it has on screen, so that it is as sharp as the window allows.
class SystemLayout final : public TextLayout {
public:
    explicit SystemLayout(Owned<PangoLayout> layout) : m_layout(std::move(layout)) {
        if (pango_layout_get_character_count(m_layout.get()) == 0)
            return;
        PangoRectangle ink, lines;
        pango_layout_get_extents(m_layout.get(), &ink, &lines);
        m_size = {toPoints(lines.width), toPoints(lines.height)};
        m_lineCount = pango_layout_get_line_count(m_layout.get());
        m_inkCorner = {toPoints(ink.x), toPoints(ink.y)};
        m_ink = {toPoints(ink.x - lines.x), toPoints(lines.y + lines.height - ink.y - ink.height),
                 toPoints(ink.width), toPoints(ink.height)};
    }

    void draw(Renderer& renderer, const Transform& toWorld, Rgba color) override {
        if (m_ink.width <= 0 || m_ink.height <= 0 || color.a == 0 ||
            !renderer.isInView(toWorld.bounds(m_ink)))
            return;
        const Vec2 pixelScale = renderer.getPixelScale();
        const Vec2 largestScale = (Image::maxSide - 4.0f * margin) / m_ink.size().asVec2();
        const Vec2 scale = glm::min(
            Vec2(glm::length(toWorld.matrix[0] * pixelScale), glm::length(toWorld.matrix[1] * pixelScale)),
            largestScale);
        if (!(scale.x > minScale && scale.y > minScale))
            return;
        // While the scale is changing the old texture is stretched; a new one is made once it has settled.
        if (!m_texture || (scale != m_textureScale && scale == m_lastScale))
            makeTexture(scale);
        m_lastScale = scale;

        const Vec2 size = m_texture->getContentSize().asVec2() / m_textureScale;
        const Vec2 topLeft = Vec2(m_ink.x, m_ink.maxY()) + Vec2(-margin, margin) / m_textureScale;
        const Vec2 cornerPixel = toWorld * topLeft * pixelScale;
        Transform snapped = toWorld;
        snapped.matrix[2] += (glm::round(cornerPixel) - cornerPixel) / pixelScale;
        renderer.drawQuad({m_texture}, {topLeft.x, topLeft.y - size.y, size.x, size.y}, m_texture->getRect(),
                          color, snapped);
    }

private:
    /// Pixels around the ink, for its soft edge.
    static constexpr int margin = 2;
    static constexpr float minScale = 0.01f;

    void makeTexture(Vec2 scale) {
        const glm::ivec2 size = glm::ivec2(glm::ceil(m_ink.size().asVec2() * scale)) + 2 * margin;
        m_textureScale = scale;
        // The renderer asks for the pixels, if at all, within the draw call that makes the texture.
        m_texture = makeRef<Texture>(
            size.x, size.y, [this, size](const BandSink& sink) { sink(rasterise(size)); }, "text");
    }

    Image rasterise(glm::ivec2 size) const {
        Image image = Image::blank(size.x, size.y);
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), margin, margin);
        cairo_scale(cairo.get(), m_textureScale.x, m_textureScale.y);
        cairo_move_to(cairo.get(), -m_inkCorner.x, -m_inkCorner.y);
        // Outlines, because glyph bitmaps are cached at one scale and land on whole pixels.
        pango_cairo_layout_path(cairo.get(), m_layout.get());
        cairo_fill(cairo.get());
        cairo_surface_flush(surface.get());

        const std::uint8_t* row = cairo_image_surface_get_data(surface.get());
        for (int y = 0; row && y < size.y; ++y, row += cairo_image_surface_get_stride(surface.get()))
            std::transform(row, row + size.x, &image.at(0, y), [](std::uint8_t a) {
                return Rgba{a, a, a, a};
            });
        return image;
    }

    Owned<PangoLayout> m_layout;
    Rect m_ink;
    Vec2 m_inkCorner{0, 0}; ///< The ink's top left corner in Pango's space, where y runs down.

    RefPtr<Texture> m_texture;
    Vec2 m_textureScale{0, 0}; ///< Pixels to a point.
    Vec2 m_lastScale{0, 0};
};

class SystemTypeface final : public Typeface {
public:
    SystemTypeface(PangoContext* context, float size)
        : m_context(static_cast<PangoContext*>(g_object_ref(context))), m_font(pango_font_description_new()) {
        pango_font_description_set_family_static(m_font.get(), fontFamilies);
        pango_font_description_set_weight(m_font.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(m_font.get(), std::max(size, 1.0f) * PANGO_SCALE);
    }

    std::unique_ptr<TextLayout> layOut(std::string_view text, float wrapWidth, HAlign align) const override {
        if (text.size() > maxTextBytes)
            text = {text.data(), g_utf8_prev_char(&text[maxTextBytes])};
        Owned<PangoLayout> layout(pango_layout_new(m_context.get()));
        pango_layout_set_font_description(layout.get(), m_font.get());
        pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));
        pango_layout_set_width(layout.get(), wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        // Unless this is set, the gap that the font asks for between lines is left out.
        pango_layout_set_line_spacing(layout.get(), 1);
        pango_layout_set_alignment(layout.get(), align == HAlign::Left     ? PANGO_ALIGN_LEFT
                                                 : align == HAlign::Centre ? PANGO_ALIGN_CENTER
                                                                           : PANGO_ALIGN_RIGHT);

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        keepKoreanWordsWhole(text, attributes.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
        return std::make_unique<SystemLayout>(std::move(layout));
    }

private:
    Owned<PangoContext> m_context;
    Owned<PangoFontDescription, pango_font_description_free> m_font;
};

} // namespace

struct SystemFonts::Context {
    Owned<PangoContext> pango{pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

SystemFonts::SystemFonts() : m_context(std::make_unique<Context>()) {
    // Unhinted, so that lines break at the same places in a window of any size.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context->pango.get(), options.get());
    pango_context_set_round_glyph_positions(m_context->pango.get(), false);
}

SystemFonts::~SystemFonts() = default;

void SystemFonts::setLanguage(const std::string& tag) {
    pango_context_set_language(m_context->pango.get(), pango_language_from_string(tag.c_str()));
}

std::shared_ptr<const Typeface> SystemFonts::atSize(float size) const {
    return std::make_shared<SystemTypeface>(m_context->pango.get(), size);
}
