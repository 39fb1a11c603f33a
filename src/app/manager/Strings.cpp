/*
 * Loads the texts of the chosen language into one table and looks them up by key. stringLoad has
 * to run before lookups in that table, while the overload that takes a file name reads its file
 * anew on each call.
 */
#include "app/AppManager.h"

#include "app/Language.h"
#include "app/records/VarList.h"
#include "engine/Engine.h"
#include "engine/io/PropertyList.h"

#include <fmt/core.h>

bool AppManager::stringLoad() {
    // A filled table is kept, so a language set later does not change it.
    if (!m_stringTable.empty())
        return true;
    const Language language = languageFor(VarList::getInstance()->getSVR_VAR_Language());
    // Merging never replaces an entry, so the first table wins.
    for (const char* table : {"gm_string", "string"}) {
        const std::string file = fmt::format("raw/{}_{}.xml", table, language.stringSuffix);
        m_stringTable.merge(loadPropertyList(Engine::get().files(), file));
    }
    return true;
}

const std::string& AppManager::getstringData(std::string_view key) const {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const std::string missing;
    const auto found = m_stringTable.find(key);
    return found == m_stringTable.end() ? missing : found->second;
}

std::string AppManager::getstringData(std::string_view file, std::string_view key) const {
    return loadPropertyList(Engine::get().files(), file)[std::string(key)];
}

// Each "|" in a text marks a line break, so "a|b" comes out as two lines.
std::string AppManager::getMessageText(std::string_view key) const {
    std::string text = getstringDataStr(key);
    qnutils::ReplaceString(text, "|", "\n");
    return text;
}
