/*
 * Writes each table of translations once per language as a property list. A table is parsed once
 * and its texts are looked up while the jobs are being added, so faults in it surface then, and
 * the jobs receive finished text.
 */
#include "baker/Strings.h"

#include "baker/Translations.h"
#include "engine/io/PropertyList.h"

#include <fmt/format.h>

namespace baker {
namespace {

/// The name of the language's folder, but for the three whose tables go by an initial.
std::string_view suffixOf(const Language& language) {
    // English takes "e", so its table from menu.txt becomes raw/menu_e.xml.
    const bool byInitial = language.code == "en" || language.code == "ja" || language.code == "ko";
    return byInitial ? language.code.substr(0, 1) : language.folder;
}

} // namespace

void addStringJobs(Jobs& jobs, const Path& folder) {
    for (const Path& file : listFiles(folder, ".txt")) {
        const Translations translations(file);
        for (const Language& language : languages) {
            // Starts empty for each language, so no text carries over from the one before.
            PropertyList table;
            for (const std::string& key : translations.keys())
                table[key] = translations.text(key, language);
            jobs.push_back(writeJob(file,
                                    fmt::format("raw/{}_{}.xml", file.stem().string(), suffixOf(language)),
                                    formatPropertyList(table)));
        }
    }
}

} // namespace baker
