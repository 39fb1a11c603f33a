/*
 * Turns a country code into the path of its packaged flag picture, with a fallback picture for
 * unusable codes.
 */
#include "app/Flags.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "foundation/qnutils.h"

#include <algorithm>

std::string countryFlagFile(std::string_view countryCode) {
    std::string code(countryCode);
    qnutils::xstrlor(code);
    // Checked before the path is built, so no dot or slash gets into it.
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; }))
        return noCountryFlagFile;
    const std::string file = "country/" + code + ".webp";
    return Engine::get().files().exists(file) ? file : noCountryFlagFile;
}
