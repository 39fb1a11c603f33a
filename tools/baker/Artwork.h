#pragma once

#include "baker/Drawing.h"
#include "baker/Variables.h"

#include <pugixml.hpp>

#include <list>

namespace baker {

/// A <picture> or <font> element of a source file; valid while its Artwork lives.
struct Picture {
    pugi::xml_node node;
    /// "file:line".
    std::string source;
    /// The attributes of the element and of those around it, such as "name", "w" and "h".
    Variables variables;

    const std::string& name() const { return variables.get("name"); }
};

/// Reads picture sources: SVG with shared definitions, templates and translated words, as described in
/// assets/pictures/README.md. Every fault is a BakeError that names the file and the line.
class Artwork {
public:
    /// Reads pictures/words.txt and pictures/library/*.svg of the sources' folder.
    explicit Artwork(const Path& sources);

    /// Reads one more file. Its definitions and templates join the shared ones; its pictures are returned.
    std::vector<Picture> load(const Path& file);

    /// Whether the picture shows translated words, and so differs by language.
    bool isWorded(const Picture& picture) const;
    Drawing compose(const Picture& picture, const Language& language = english) const;

private:
    struct File {
        Path path;
        std::string text;
        pugi::xml_document document;
    };
    class Composer;

    void collect(pugi::xml_node parent, const Variables& variables, std::vector<Picture>& pictures);
    void define(std::map<std::string, pugi::xml_node>& table, pugi::xml_node node) const;
    std::string sourceOf(pugi::xml_node node) const;

    Translations m_words;
    std::list<File> m_files;
    Variables m_palette;
    std::map<std::string, pugi::xml_node> m_definitions;
    std::map<std::string, pugi::xml_node> m_templates;
};

} // namespace baker
