#include "baker/Lettering.h"

#include "baker/Handles.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace baker {
namespace {

// All text is shaped at this one size and its outline scaled, so each font is loaded once.
constexpr double em = 256;
constexpr double capHeight = 0.72 * em;
constexpr double lineHeight = 1.22 * em;
// A text that is too wide is narrowed this far before it is made smaller.
constexpr double narrowest = 0.86;
constexpr double shrinkStep = 0.96;
constexpr int unwrapped = -1;

using TextLayout = Handle<PangoLayout, g_object_unref>;

TextLayout shape(const Lettering& lettering) {
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    const Language& language = *lettering.language;
    pango_context_set_language(context.get(), pango_language_from_string(std::string(language.code).c_str()));

    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fmt::format("Lato,{}", language.fallbackFont).c_str());
    pango_font_description_set_weight(font.get(), PangoWeight(lettering.weight));
    pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);

    TextLayout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    std::string text = lettering.text;
    std::ranges::replace(text, '|', '\n');
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Spacing would tear the headline of Devanagari and the marks of Thai.
    if (language.code != "hi" && language.code != "th") {
        const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(),
                               pango_attr_letter_spacing_new(int(lettering.spacing * em * PANGO_SCALE)));
        pango_layout_set_attributes(layout.get(), attributes.get());
    }
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error(fmt::format("no font has every glyph of \"{}\" ({})", text, language.code));
    return layout;
}

double widthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return double(width) / PANGO_SCALE;
}

/// Breaks the lines for the largest scale at which they fit, and returns that scale.
double fit(PangoLayout* layout, const Lettering& lettering) {
    double scale = lettering.size * lettering.language->zoom / em;
    if (lettering.maxWidth <= 0)
        return scale;
    if (lettering.maxHeight <= 0)
        return std::min(scale, lettering.maxWidth / narrowest / widthOf(layout));
    for (;; scale *= shrinkStep) {
        const double room = lettering.maxWidth / scale;
        for (const int wrapAt : {unwrapped, int(room * PANGO_SCALE)}) {
            pango_layout_set_width(layout, wrapAt);
            if (widthOf(layout) * narrowest <= room &&
                pango_layout_get_line_count(layout) * lineHeight * scale <= lettering.maxHeight)
                return scale;
        }
    }
}

std::string pathData(cairo_t* canvas) {
    constexpr char commands[] = "MLCZ"; // in the order of cairo_path_data_type_t
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* step = path->data + i;
        data += commands[step->header.type];
        for (int p = 1; p < step->header.length; ++p)
            fmt::format_to(std::back_inserter(data), "{:.2f} {:.2f} ", step[p].point.x, step[p].point.y);
    }
    return data;
}

} // namespace

Outline outline(const Lettering& lettering) {
    const TextLayout layout = shape(lettering);
    const double scaleY = fit(layout.get(), lettering);
    const double width = widthOf(layout.get());
    const double scaleX = lettering.maxWidth > 0 ? std::min(scaleY, lettering.maxWidth / width) : scaleY;

    // Unbounded, because Cairo drops glyphs that lie far outside a surface.
    const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Canvas canvas(cairo_create(surface.get()));
    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        cairo_move_to(canvas.get(), -lettering.anchor * extent.width / PANGO_SCALE,
                      capHeight / 2 + (i - (lines - 1) / 2.0) * lineHeight);
        pango_cairo_layout_line_path(canvas.get(), line);
    }

    // Cairo hands a path back in the user space of the moment, so undoing the placement applies it.
    cairo_scale(canvas.get(), 1 / scaleX, 1 / scaleY);
    cairo_translate(canvas.get(), -lettering.x, -lettering.y);
    return {pathData(canvas.get()), width * scaleX};
}

} // namespace baker
