#pragma once

#include "engine/graphics/Texture.h"

#include <map>
#include <string_view>

class Files;
class TextureCache;

/// A named rectangle of a texture, in pixels from its top left corner.
class SpriteFrame : public Ref {
public:
    /// Null for a null texture. The frame takes the texture's name.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& rect, std::string name)
        : m_texture(texture), m_rect(rect), m_name(std::move(name)) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    const std::string& getName() const { return m_name; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    std::string m_name;
};

/// The frames of the loaded sheets, by name. A sheet "x.plist" is a property list from frame name to
/// "x y width height"; its texture is "x.pvr.ccz" in the same folder. A frame listed as "x y width height
/// page" lies on a further texture, "x.page.pvr.ccz", which takes no room until one of its frames is drawn.
class SpriteFrameCache {
public:
    SpriteFrameCache(const Files& files, TextureCache& textures) : m_files(files), m_textures(textures) {}

    /// Loads the sheet's own texture unless one is given. False, with one log line, when the list or the
    /// texture is missing or damaged. Adding a loaded sheet again does nothing.
    bool addSheet(std::string_view listName, Texture* texture = nullptr);
    bool hasSheet(std::string_view listName) const { return m_sheets.contains(listName); }
    /// Sprites keep the frames they show.
    void removeSheet(std::string_view listName);

    /// Under its own name, in place of any frame of that name.
    void add(SpriteFrame* frame);

    /// Null when unknown. Logs nothing.
    SpriteFrame* find(std::string_view name) const;
    /// As `find`, with one log line when the frame is unknown.
    SpriteFrame* get(std::string_view name) const;

private:
    const Files& m_files;
    TextureCache& m_textures;
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> m_frames;
    std::map<std::string, std::vector<RefPtr<SpriteFrame>>, std::less<>> m_sheets;
};
