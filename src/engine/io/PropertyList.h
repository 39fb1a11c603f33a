#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Files;

/// An XML property list whose root is one dictionary of scalars. Every value is held as text; booleans
/// read as "true" and "false".
using PropertyList = std::map<std::string, std::string, std::less<>>;

/// Nothing when the text is not such a list.
std::optional<PropertyList> parsePropertyList(std::string_view xml);
std::string formatPropertyList(const PropertyList& list);

/// A packaged list. Empty, with one log line, when it is missing or damaged.
PropertyList loadPropertyList(const Files& files, std::string_view name);
