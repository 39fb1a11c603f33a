/*
 * Looks up the host's texts in a property list chosen by the device language.
 */
#include "host/desktop/HostTexts.h"

#include "app/Language.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"

#include <fmt/core.h>

void HostTexts::load(std::string_view deviceLanguage) {
    const std::string file = fmt::format("raw/host_{}.xml", languageFor(deviceLanguage).stringSuffix);
    // A file that is missing or cannot be parsed leaves an empty table, so lookups give their
    // keys.
    m_table = parsePropertyList(Engine::get().files().read(file).value_or("")).value_or(PropertyList());
}

std::string HostTexts::operator[](const std::string& key) const {
    const auto found = m_table.find(key);
    return found == m_table.end() ? key : found->second;
}
