/*
 * Turns a flat property list into a map of text and back with pugixml. Parsing is all or nothing:
 * one value of another kind rejects the whole list.
 */
#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <sstream>

std::optional<PropertyList> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // Keeps a value made up of spaces, which pugixml drops by default, and leaves "\r\n"
    // unchanged, so that text comes back as it was written.
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8))
        return std::nullopt;
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary)
        return std::nullopt;

    PropertyList list;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // The value is the node right after its key. A key at the end gets a null node with an
        // empty name, which fails the list. Of repeated keys the last wins.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        if (type == "true" || type == "false")
            list[key.child_value()] = type;
        else if (type == "string" || type == "integer" || type == "real")
            list[key.child_value()] = value.child_value();
        else
            return std::nullopt;
    }
    return list;
}

std::string formatPropertyList(const PropertyList& list) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = root.append_child("dict");
    for (const auto& [key, value] : list) {
        dictionary.append_child("key").text() = key.c_str();
        // Types are not kept: an integer 5 is written as the string "5", which reads back as the
        // same text.
        dictionary.append_child("string").text() = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return std::move(xml).str();
}

PropertyList loadPropertyList(const Files& files, std::string_view name) {
    const std::optional<std::string> xml = files.read(name);
    if (!xml)
        return {};
    if (std::optional<PropertyList> list = parsePropertyList(*xml))
        return std::move(*list);
    logError("{} is not a property list", name);
    return {};
}
