/*
 * Loads sets of sprite sheets, finds animation frames and registers the shaders. The common set is
 * loaded within the call; the other sets load their textures in the background, one after another,
 * with each callback starting the next. Progress is polled through checkLoadResourceEnd, which
 * looks at the last set requested.
 */
#include "app/AppManager.h"

#include "engine/Engine.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"

#include <fmt/printf.h>

#include <algorithm>

namespace {

struct Sheet {
    const char* list;
    const char* texture = nullptr; ///< For loading in the background.
};

// These have no texture name, so they can only go through loadResourceOnce and not through the
// background path.
constexpr Sheet commonSheets[] = {{"common.plist"}, {"nopolygon.plist"}, {"lang.plist"}};
constexpr Sheet menuSheets[] = {
    {"bg.plist", "bg.pvr.ccz"}, {"menu.plist", "menu.pvr.ccz"}, {"shop.plist", "shop.pvr.ccz"}};
constexpr Sheet playSheets[] = {{"game.plist", "game.pvr.ccz"}, {"gameui.plist", "gameui.pvr.ccz"}};

// An unknown set gives an empty span: nothing is loaded, and checkLoadResourceEnd is true at once.
std::span<const Sheet> sheetsOf(int set) {
    switch (set) {
    case AppManager::RESOURCES_COMMON: return commonSheets;
    case AppManager::RESOURCES_MENU: return menuSheets;
    case AppManager::RESOURCES_PLAY: return playSheets;
    default: return {};
    }
}

SpriteFrameCache& frames() {
    return Engine::get().spriteFrames();
}

} // namespace

void AppManager::loadResource(int set) {
    m_loadSet = set;
    m_loadedCount = 0;
    // Makes callbacks of an earlier load stale. Without it, a late texture of the old set would be
    // paired with a sheet list of the new one.
    ++m_loadSerial;
    if (set == RESOURCES_COMMON)
        loadResourceOnce(set);
    else
        loadNextTexture();
}

void AppManager::loadNextTexture() {
    const auto sheets = sheetsOf(m_loadSet);
    if (m_loadedCount >= std::ssize(sheets))
        return;
    const auto onLoaded = [this, serial = m_loadSerial](Texture* texture) {
        if (serial == m_loadSerial)
            pvrPlistImageAsyncCallback(texture);
    };
    Engine::get().textures().loadAsync(sheets[m_loadedCount].texture, {this, onLoaded});
}

void AppManager::pvrPlistImageAsyncCallback(Texture* texture) {
    // The count moves on even when the texture is null, so one failure does not stop the rest.
    // That sheet is then not added, and checkLoadResourceEnd stays false unless the cache already
    // has it.
    const Sheet& sheet = sheetsOf(m_loadSet)[m_loadedCount++];
    if (texture)
        frames().addSheet(sheet.list, texture);
    loadNextTexture();
}

void AppManager::loadResourceOnce(int set) {
    for (const Sheet& sheet : sheetsOf(set))
        frames().addSheet(sheet.list);
}

bool AppManager::checkLoadResourceEnd() const {
    return std::ranges::all_of(sheetsOf(m_loadSet),
                               [](const Sheet& sheet) { return frames().hasSheet(sheet.list); });
}

// Frames that are not found are left out, so the result can be shorter than count. With first 1
// and count 3, the format "a%d.png" looks for a1.png, a2.png and a3.png.
std::vector<RefPtr<SpriteFrame>> AppManager::getAnimation(std::string_view format, int count,
                                                          int first) const {
    std::vector<RefPtr<SpriteFrame>> found;
    for (int i = 0; i < count; ++i) {
        if (SpriteFrame* frame = frames().find(fmt::sprintf(format, first + i)))
            found.emplace_back(frame);
    }
    return found;
}

void AppManager::initShaders() {
    constexpr char vertexShader[] = "raw/vertex.vsh";
    ShaderCache& shaders = Engine::get().shaders();
    shaders.add("flicker_shader", shaders.load(vertexShader, "raw/flickering.fsh"));
    shaders.add("color_shader", shaders.load(vertexShader, "raw/coloradjustHSL.fsh"));
}
