/*
 * Renders a composed drawing in two steps: every <words> element becomes a path in the drawing's
 * language, then librsvg paints the resulting plain SVG into an Image through Cairo. An ordinary
 * SVG file skips the first step.
 */
#include "baker/Drawing.h"

#include "baker/Handles.h"
#include "baker/Lettering.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <sstream>

namespace baker {
namespace {

// Rewrites the element in place. The attributes that describe the lettering are taken off as they
// are read, since x, y or width mean nothing on a path; others, such as a fill or a transform,
// stay and apply to the outline. A size left out reads as 0 and is refused.
void turnIntoPath(pugi::xml_node words, const Language& language) {
    const auto take = [&](const char* name, double otherwise) {
        const double value = words.attribute(name).as_double(otherwise);
        words.remove_attribute(name);
        return value;
    };
    const Lettering lettering{.text = words.attribute("text").value(),
                              .language = &language,
                              .x = take("x", 0),
                              .y = take("y", 0),
                              .anchor = take("anchor", 0.5),
                              .size = take("size", 0),
                              .maxWidth = take("width", 0),
                              .maxHeight = take("height", 0),
                              .spacing = take("spacing", 0),
                              .weight = int(take("weight", 900))};
    if (lettering.size <= 0)
        throw std::runtime_error("<words> needs a size");
    words.set_name("path");
    words.append_attribute("d") = outline(lettering).path.c_str();
}

std::string withOutlinedWords(const std::string& svg, const Language& language) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    for (const auto& words : document.select_nodes("//words"))
        turnIntoPath(words.node(), language);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

Image rasterize(const std::string& svg, int width, int height) {
    Image image(width, height);
    const Surface surface = surfaceOver(image);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Both librsvg calls report here. If loading fails, rendering is skipped and the error is
    // still the first one; the Handle below then frees it after its message has been copied.
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (handle)
        rsvg_handle_render_document(handle.get(), Canvas(cairo_create(surface.get())).get(), &viewport,
                                    &error);
    if (const Handle<GError, g_error_free> failure{error})
        throw std::runtime_error(failure->message);
    // Ends Cairo's use of the pixels before the image is handed to the caller.
    cairo_surface_finish(surface.get());
    return image;
}

} // namespace

Image Drawing::render() const {
    try {
        return rasterize(withOutlinedWords(svg, *language), width, height);
    } catch (const std::runtime_error& error) {
        // The name is needed beside the source, as one <picture> inside an <each> gives several
        // drawings with the same line.
        throw BakeError(source, name + ": " + error.what());
    }
}

std::vector<Image> renderAll(const std::vector<Drawing>& drawings) {
    std::vector<Image> images;
    for (const Drawing& drawing : drawings)
        images.push_back(drawing.render());
    return images;
}

Image renderSvgFile(const Path& file, int width, int height) {
    return rasterize(readFile(file), width, height);
}

} // namespace baker
