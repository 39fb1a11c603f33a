/*
 * Builds a JSON object from a braced list of pairs.
 */
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <utility>

using JsonMembers = std::initializer_list<std::pair<const char*, Json::Value>>;

/// `makeObject({{"pid", id}, {"count", 3}})`
inline Json::Value makeObject(JsonMembers members) {
    // Typed from the start, so an empty list gives {} and not null.
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members)
        object[name] = value;
    return object;
}
