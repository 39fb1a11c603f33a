/*
 * Gathers the frames of the listed sprite sheets into a lookup table by name. Loading puts each
 * sheet into the shared frame cache and takes references from there; afterwards the table is only
 * read.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/Engine.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

#include <sstream>

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

std::unique_ptr<Atlas> Atlas::load(const std::string& file) {
    const Files& files = Engine::get().files();
    SpriteFrameCache& frames = Engine::get().spriteFrames();
    const auto text = files.read(file);
    if (!text)
        return nullptr;

    std::unique_ptr<Atlas> atlas(new Atlas);
    std::istringstream sheets(*text);
    // Names are split at any white space, so blank lines do no harm, but a sheet's name cannot
    // contain a space.
    for (std::string sheet; sheets >> sheet;) {
        if (!frames.addSheet(sheet))
            return nullptr;
        for (const auto& [name, place] : loadPropertyList(files, sheet))
            atlas->m_regions[name] = frames.find(name);
    }
    return atlas;
}

const SpriteFrame* Atlas::findRegion(const std::string& name) const {
    const auto found = m_regions.find(name);
    return found == m_regions.end() ? nullptr : found->second.get();
}
