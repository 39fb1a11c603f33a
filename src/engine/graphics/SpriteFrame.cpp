/*
 * Turns a sheet's list into named frames, each a rectangle on a texture. `addSheet` builds all
 * frames of a list before it registers the first, so a sheet that fails leaves no frames behind.
 * `m_frames` answers lookups by name, while `m_sheets` remembers what each sheet brought, which
 * `removeSheet` needs to take it out again.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/graphics/SheetFile.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

/// Nothing unless the text names a rectangle inside the texture.
std::optional<Rect> parseFrameRect(const std::string& text, const Texture& texture) {
    int x = 0, y = 0, width = 0, height = 0;
    // Five characters a number keep the sums below far from overflow: at most 99999 + 99999.
    // Anything after the fourth number is ignored here and left to `parsePage`.
    if (std::sscanf(text.c_str(), "%5d %5d %5d %5d", &x, &y, &width, &height) != 4)
        return std::nullopt;
    // A frame may touch the edge: in a texture 128 wide, x 96 with width 32 fits and x 97 does
    // not.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > texture.getWidth() ||
        y + height > texture.getHeight())
        return std::nullopt;
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height)};
}

/// The word after the rectangle, if there is one.
std::string parsePage(const std::string& text) {
    std::istringstream words(text);
    std::string number, page;
    // When the words run out, `page` stays empty, which stands for the sheet's own texture.
    words >> number >> number >> number >> number >> page;
    return page;
}

} // namespace

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, texture->getRect()) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? makeAutoreleased<SpriteFrame>(texture, rect, texture->getName()) : nullptr;
}

bool SpriteFrameCache::addSheet(std::string_view listName, Texture* texture) {
    if (hasSheet(listName))
        return true;
    const PropertyList list = loadPropertyList(m_files, listName);
    if (list.empty())
        return false;

    // By their full paths, lest a search path with another language's sheet comes first.
    const std::filesystem::path listPath = std::filesystem::absolute(m_files.find(listName).value_or("."));
    // The given texture serves the frames without a page. If it is null, the loop loads the
    // sheet's own texture at the first such frame.
    std::map<std::string, Texture*> pages{{"", texture}};
    std::vector<RefPtr<SpriteFrame>> frames;
    for (const auto& [name, text] : list) {
        const std::string pageName = parsePage(text);
        // A reference into the map, so a page loaded for one frame is found again by the next
        // frame that names it.
        Texture*& page = pages[pageName];
        if (!page)
            page = m_textures.load(sheetTexturePath(listPath, pageName));
        if (!page)
            return false;
        const std::optional<Rect> rect = parseFrameRect(text, *page);
        if (!rect) {
            logError("Damaged sheet {}: frame {} is not inside its texture", listName, name);
            return false;
        }
        frames.push_back(makeRef<SpriteFrame>(page, *rect, name));
    }
    // Has to come before the move below, which empties `frames`. A frame of the same name from
    // another sheet is replaced.
    for (SpriteFrame* frame : frames)
        add(frame);
    m_sheets.emplace(listName, std::move(frames));
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view listName) {
    const auto sheet = m_sheets.find(listName);
    if (sheet == m_sheets.end())
        return;
    for (const SpriteFrame* frame : sheet->second) {
        // The name may belong to a newer frame by now. If sheets A and B both have "icon" and B
        // came later, removing A leaves B's in place.
        if (find(frame->getName()) == frame)
            m_frames.erase(frame->getName());
    }
    // Erased last, because `m_sheets` keeps the frames alive while the loop reads their names.
    m_sheets.erase(sheet);
}

void SpriteFrameCache::add(SpriteFrame* frame) {
    m_frames[frame->getName()] = frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame)
        logError("Missing sprite frame {}", name);
    return frame;
}
