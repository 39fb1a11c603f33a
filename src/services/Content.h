// The conventions of the documents and pictures on the maker's content server.
#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace content {

/// What a document says in place of a text that it does not have.
inline constexpr std::string_view missing = "empty";

/// Empty when `base` is, which means that there is no such server.
std::string joinUrl(std::string_view base, std::string_view path);

/// GETs `url`. Only an answer with status 200 reaches `onBody`, and only while its target lives. An empty
/// URL asks for nothing.
void fetch(const std::string& url, Callback<void(std::string_view body)> onBody);

/// Where the picture at `url` is kept: in the writable directory, under the URL's last segment. Nothing
/// unless that is a plain picture name, so no document can have a save or the settings overwritten.
std::optional<std::string> picturePath(std::string_view url);
/// Fetches the picture into its place. `onSaved` needs a target, and the answer is dropped if that is gone.
void downloadPicture(const std::string& url, Callback<void(const std::string& path)> onSaved);

/// "empty" in any case.
bool isMissing(std::string_view text);
/// "empty", or no text at all.
bool isBlank(std::string_view text);
/// Whether one of the identifiers between the bars of `list` is `id`, in any case.
bool listsId(std::string_view list, std::string_view id);
/// Applies an entry's two lists of country codes. A list that is blank or "all" restricts nothing, and an
/// allow list overrules the deny list. An empty `country` passes only where nothing is restricted.
bool isOfferedIn(std::string_view country, std::string_view allowList, std::string_view denyList);
/// Countries compare by their first two letters, in any case.
bool isSameCountry(std::string_view a, std::string_view b);
/// False for "" and for "null", which a host reports when it does not know.
bool isKnownCountry(std::string_view country);

} // namespace content
