/*
 * Fetches texts and pictures over HTTP and applies the rules by which server documents name
 * pictures, identifiers and countries. Downloads go through fetch, but downloadPicture first asks
 * picturePath for a place on disk, so a refused name never causes a request. The list tests share
 * anyEntry, which takes the comparison as an argument: whole text for identifiers, two letters for
 * countries. No state is kept here.
 */
#include "services/Content.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "foundation/qnutils.h"

#include <algorithm>

namespace content {
namespace {

bool hasPictureExtension(std::string name) {
    constexpr std::string_view extensions[] = {".png", ".webp", ".jpg", ".jpeg"};
    // `name` is a copy, so this change stays local and picturePath keeps the spelling that the URL
    // had.
    qnutils::xstrlor(name);
    return std::ranges::any_of(extensions,
                               [&](std::string_view extension) { return name.ends_with(extension); });
}

bool anyEntry(std::string_view list, bool (*matches)(std::string_view, std::string_view),
              std::string_view wanted) {
    return std::ranges::any_of(qnutils::str_split(list, '|'),
                               [&](const std::string& entry) { return matches(entry, wanted); });
}

bool restricts(std::string_view countryList) {
    return !isBlank(countryList) && !qnutils::iequals(countryList, "all");
}

} // namespace

std::string joinUrl(std::string_view base, std::string_view path) {
    // The slash is added only where the base lacks one: "cdn" and "cdn/" with "a.json" both give
    // "cdn/a.json".
    return base.empty() ? std::string() : fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

void fetch(const std::string& url, Callback<void(std::string_view)> onBody) {
    if (url.empty())
        return;
    Engine::get().http().send({.url = url}, {onBody.getTarget(), [onBody](const HttpResponse& response) {
                                                 if (response.isOk())
                                                     onBody(response.body);
                                             }});
}

std::optional<std::string> picturePath(std::string_view url) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
    // name.
    const std::string name(url.substr(url.rfind('/') + 1));
    if (!isPlainFileName(name) || !hasPictureExtension(name))
        return std::nullopt;
    return qnutils::writablePath(name);
}

void downloadPicture(const std::string& url, Callback<void(const std::string&)> onSaved) {
    const std::optional<std::string> path = picturePath(url);
    if (!path) {
        logError("Refused to download {}: it does not name a picture", url);
        return;
    }
    // The path is captured by value because the answer comes after this function has returned. If
    // the write fails, `onSaved` is not called.
    fetch(url, {onSaved.getTarget(), [onSaved, path = *path](std::string_view body) {
                    if (writeFileAtomically(path, body))
                        onSaved(path);
                }});
}

bool isMissing(std::string_view text) {
    return qnutils::iequals(text, missing);
}

bool isBlank(std::string_view text) {
    return text.empty() || isMissing(text);
}

bool listsId(std::string_view list, std::string_view id) {
    return !isBlank(list) && anyEntry(list, qnutils::iequals, id);
}

bool isOfferedIn(std::string_view country, std::string_view allowList, std::string_view denyList) {
    if (!restricts(allowList) && !restricts(denyList))
        return true;
    if (country.empty())
        return false;
    // With the allow list "US|KR", "KR" passes whatever the deny list says. With the allow list
    // "all" and the deny list "JP", "KR" passes and "JP" does not.
    return restricts(allowList) ? anyEntry(allowList, isSameCountry, country)
                                : !anyEntry(denyList, isSameCountry, country);
}

bool isSameCountry(std::string_view a, std::string_view b) {
    // substr(0, 2) is valid on shorter texts too and then yields what there is, so "USA" equals
    // "us", but "U" does not.
    return qnutils::iequals(a.substr(0, 2), b.substr(0, 2));
}

bool isKnownCountry(std::string_view country) {
    return !country.empty() && !qnutils::iequals(country, "null");
}

} // namespace content
