/*
 * Loading turns source files into lookup tables and pictures; composing turns one picture into a
 * self-contained SVG document. A load parses a file and files its nodes away as shared
 * definitions, shared templates, or pictures with the variables in force around them. Composing
 * walks a picture's node, unrolls loops, fills in templates and copies SVG elements, noting the
 * ids it writes and those it refers to, and then pulls in the definitions still wanted. The tables
 * hold nodes of the parsed documents, so those documents must stay in place, and a file that
 * defines something must be loaded before a picture using it is composed.
 */
#include "baker/Artwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace baker {
namespace {

constexpr int maxSide = 4096;
// Counts every level of expandChildren, so plain nested groups use it up as well as templates do.
constexpr int maxNesting = 64;

/// What librsvg would skip in silence, a misspelt template for one, is an error here.
bool isSvgElement(std::string_view name) {
    // "words" is not SVG: Drawing::render turns it into a path. The "fe" test lets the filter
    // primitives through, such as feGaussianBlur.
    constexpr std::string_view known[] = {
        "circle",  "clipPath", "ellipse", "g",   "line",     "linearGradient", "mask",   "path", "pattern",
        "polygon", "rect",     "stop",    "use", "polyline", "radialGradient", "filter", "svg",  "words"};
    return name.starts_with("fe") || std::ranges::find(known, name) != std::end(known);
}

/// The variables with the element's attributes added; each attribute can use those before it.
Variables withAttributes(Variables variables, pugi::xml_node node) {
    // The set is a copy, so the caller's stays as it was. A value is filled in before its own name
    // is set, so an attribute that mentions itself gets the outer value.
    for (const auto attribute : node.attributes())
        variables.set(attribute.name(), variables.fillIn(attribute.value()));
    return variables;
}

/// The variables of each round of <each n="1 2 3" colour="red green blue">.
std::vector<Variables> roundsOf(pugi::xml_node each, const Variables& variables) {
    std::vector<Variables> rounds;
    // The first list sets the number of rounds, and each round starts as a copy of the outer
    // variables. Lists are filled in from those outer variables, so one list cannot use another.
    // Without attributes there are no rounds, and the content vanishes.
    for (const auto attribute : each.attributes()) {
        const auto values = splitWords(variables.fillIn(attribute.value()));
        if (attribute == each.first_attribute())
            rounds.resize(values.size(), variables);
        if (values.size() != rounds.size())
            throw std::runtime_error("the lists of <each> differ in length");
        for (std::size_t i = 0; i < values.size(); ++i)
            rounds[i].set(attribute.name(), values[i]);
    }
    return rounds;
}

/// The id in href="#id" or in "url(#id)", or nothing.
std::string referenceIn(std::string_view attribute, std::string_view value) {
    if (attribute == "href" && value.starts_with('#'))
        return std::string(value.substr(1));
    // For "url(#glow)" the ')' is at 9, so 9 - 5 = 4 characters are taken from 5 on: "glow". Text
    // after the ')' is ignored.
    if (value.starts_with("url(#"))
        return std::string(value.substr(5, value.find(')') - 5));
    return {};
}

/// Runs a step, giving the place from `source` to any error that has none yet.
template <class Step, class Source>
auto blaming(Source source, Step step) {
    // Calls nest, and the innermost place wins because a BakeError passes through unchanged.
    // `source` is a function so that the place, which takes a search and a count of lines, is
    // worked out only on failure.
    try {
        return step();
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw BakeError(source(), error.what());
    }
}

int sideOf(const Picture& picture, const char* name) {
    // atoi gives 0 for text that does not start with a number, and the range check then refuses
    // it.
    const int side = std::atoi(picture.variables.get(name).c_str());
    if (side < 1 || side > maxSide)
        throw std::runtime_error(fmt::format("{} must be 1 to {}", name, maxSide));
    return side;
}

} // namespace

/// Expands one picture into a document that holds just the definitions it uses.
class Artwork::Composer {
public:
    // The constructor does the whole job, so a Composer that exists has a finished drawing. Errors
    // with no closer place, such as a bad size or an undefined id, are blamed on the picture
    // itself.
    Composer(const Artwork& artwork, const Picture& picture, const Language& language)
        : m_artwork(artwork), m_language(language), m_drawing{picture.name(), picture.source} {
        blaming([&] { return picture.source; }, [&] { compose(picture); });
    }

    bool worded() const { return m_worded; }
    // Moves the result out, so it can be called only on a Composer that is about to go.
    Drawing drawing() && { return std::move(m_drawing); }

private:
    void compose(const Picture& picture) {
        m_drawing.width = sideOf(picture, "w");
        m_drawing.height = sideOf(picture, "h");
        // The drawing keeps a pointer, so the language must outlive it and any job that renders
        // it.
        m_drawing.language = &m_language;

        pugi::xml_document document;
        auto svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("width") = m_drawing.width;
        svg.append_attribute("height") = m_drawing.height;
        // Placed before the content but filled after it, once the references are known.
        auto definitions = svg.append_child("defs");
        expandChildren(picture.node, picture.variables, svg);

        // Copying a definition can add more wanted ids, so this runs until none is left.
        // copyElement notes the id of each copy in m_present, which is why two references to
        // "glow" give one copy and definitions that refer to each other come to an end. An id
        // written by the picture itself is present already and so wins over a shared definition of
        // that name.
        while (!m_wanted.empty()) {
            const std::string id = std::move(m_wanted.back());
            m_wanted.pop_back();
            if (m_present.contains(id))
                continue;
            if (!m_artwork.m_definitions.contains(id))
                throw std::runtime_error(fmt::format("#{} is not defined", id));
            // Shared definitions see the palette alone, not the variables of the picture that
            // wants them.
            expand(m_artwork.m_definitions.at(id), m_artwork.m_palette, definitions);
        }

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        m_drawing.svg = std::move(text).str();
    }

    void expandChildren(pugi::xml_node parent, const Variables& variables, pugi::xml_node target) {
        // An exception skips the decrement below, but it also leaves the constructor, so the count
        // is not used again.
        if (++m_nesting > maxNesting)
            throw std::runtime_error("a template uses itself");
        // The picture's name is added because one line of a template can serve many pictures.
        for (const auto child : parent.children())
            blaming([&] { return fmt::format("{} (in {})", m_artwork.sourceOf(child), m_drawing.name); },
                    [&] { expand(child, variables, target); });
        --m_nesting;
    }

    // The order of the cases matters: a template may take the name of an SVG element and then
    // replaces it, but it cannot replace <each> or <with>. Text nodes have an empty name and end
    // in the last case.
    void expand(pugi::xml_node node, const Variables& variables, pugi::xml_node target) {
        const std::string name = node.name();
        if (name == "each") {
            for (const Variables& round : roundsOf(node, variables))
                expandChildren(node, round, target);
        } else if (name == "with") {
            expandChildren(node, withAttributes(variables, node), target);
        } else if (m_artwork.m_templates.contains(name)) {
            instantiate(m_artwork.m_templates.at(name), node, variables, target);
        } else if (isSvgElement(name)) {
            expandChildren(node, variables, copyElement(node, variables, target));
        } else {
            throw std::runtime_error(name.empty() ? "stray text" : fmt::format("unknown element <{}>", name));
        }
    }

    // The template sees everything in force at the call, then the call's attributes, then its own
    // presets for whatever the call leaves out. The test asks the call rather than the variables,
    // so an outer variable that happens to share a preset's name does not override it. A preset
    // can use the call's values and the presets before it.
    void instantiate(pugi::xml_node body, pugi::xml_node call, const Variables& outer,
                     pugi::xml_node target) {
        Variables variables = withAttributes(outer, call);
        for (const auto preset : body.attributes())
            if (!call.attribute(preset.name()))
                variables.set(preset.name(), variables.fillIn(preset.value()));
        expandChildren(body, variables, target);
    }

    pugi::xml_node copyElement(pugi::xml_node node, const Variables& variables, pugi::xml_node target) {
        auto copy = target.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // Filled in first, so an id, a reference or an "@key" may come from a variable. The
            // text "@start" looks up the key "start".
            std::string value = variables.fillIn(attribute.value());
            if (name == "id")
                m_present.insert(value);
            else if (name == "text" && value.starts_with('@'))
                value = translate(value.substr(1));
            else if (auto id = referenceIn(name, value); !id.empty())
                m_wanted.push_back(std::move(id));
            copy.append_attribute(attribute.name()) = value.c_str();
        }
        return copy;
    }

    // Reaching this even once marks the picture as worded, whatever the language.
    std::string translate(const std::string& key) {
        if (!m_artwork.m_words.contains(key))
            throw std::runtime_error(fmt::format("[{}] is not in words.txt", key));
        m_worded = true;
        return m_artwork.m_words.text(key, m_language);
    }

    const Artwork& m_artwork;
    const Language& m_language;
    Drawing m_drawing;
    // Ids referred to so far, with repeats; compose drops those that are in m_present by then.
    std::vector<std::string> m_wanted;
    std::set<std::string> m_present;
    int m_nesting = 0;
    bool m_worded = false;
};

Artwork::Artwork(const Path& sources) : m_words(sources / "pictures/words.txt") {
    for (const Path& file : listFiles(sources / "pictures/library", ".svg"))
        load(file);
}

std::vector<Picture> Artwork::load(const Path& path) {
    // The text is kept beside the parsed document because sourceOf counts its lines. A list never
    // moves its entries, so the nodes held in the tables and in Pictures stay valid as more files
    // are loaded.
    File& file = m_files.emplace_back(path, readFile(path));
    if (const auto result = file.document.load_string(file.text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(file.text.substr(0, result.offset), '\n');
        throw BakeError(fmt::format("{}:{}", path.string(), line), result.description());
    }
    const auto root = file.document.document_element();
    // Palettes are read before anything else in the file, so a picture may stand above the
    // <palette> it uses. Each one builds on those before it, including those of files loaded
    // earlier.
    for (const auto palette : root.children("palette"))
        m_palette =
            blaming([&] { return sourceOf(palette); }, [&] { return withAttributes(m_palette, palette); });
    std::vector<Picture> pictures;
    collect(root, m_palette, pictures);
    return pictures;
}

// Walks the top level and any <with> or <each> around pictures, handing down the variables. A
// picture inside <each n="1 2"> is returned twice, with the same node and source but different
// variables. Definitions and templates are stored without the variables around them, and inside an
// <each> of several rounds they fail as defined twice.
void Artwork::collect(pugi::xml_node parent, const Variables& variables, std::vector<Picture>& pictures) {
    for (const auto node : parent.children())
        blaming([&] { return sourceOf(node); },
                [&] {
                    const std::string_view kind = node.name();
                    if (kind == "picture" || kind == "font") {
                        if (!node.attribute("name"))
                            throw std::runtime_error("it has no name");
                        pictures.push_back({node, sourceOf(node), withAttributes(variables, node)});
                    } else if (kind == "with") {
                        collect(node, withAttributes(variables, node), pictures);
                    } else if (kind == "each") {
                        for (const Variables& round : roundsOf(node, variables))
                            collect(node, round, pictures);
                    } else if (kind == "defs") {
                        for (const auto definition : node.children())
                            define(m_definitions, definition);
                    } else if (kind == "template") {
                        define(m_templates, node);
                    } else if (kind != "palette") {
                        throw std::runtime_error(fmt::format("<{}> is outside any picture", kind));
                    }
                });
}

// Ids are shared by all loaded files, so a repeat in another file is an error too. emplace leaves
// the first entry in place, which lets the message point to it.
void Artwork::define(std::map<std::string, pugi::xml_node>& table, pugi::xml_node node) const {
    const std::string id = node.attribute("id").value();
    if (id.empty())
        throw BakeError(sourceOf(node), "it has no id");
    if (const auto [first, isNew] = table.emplace(id, node); !isNew)
        throw BakeError(sourceOf(node),
                        fmt::format("'{}' is already defined at {}", id, sourceOf(first->second)));
}

// The node must come from a loaded file, not from a document being composed, as its root is what
// finds the file. With two line breaks before the node's offset, the line is 3.
std::string Artwork::sourceOf(pugi::xml_node node) const {
    const File& file =
        *std::ranges::find(m_files, node.root(), [](const File& f) { return f.document.root(); });
    const auto line = 1 + std::count(file.text.begin(), file.text.begin() + node.offset_debug(), '\n');
    return fmt::format("{}:{}", file.path.string(), line);
}

// Composes the whole picture just for the flag, as a translated word may be hidden in a template
// or a shared definition.
bool Artwork::isWorded(const Picture& picture) const {
    return Composer(*this, picture, english).worded();
}

Drawing Artwork::compose(const Picture& picture, const Language& language) const {
    return Composer(*this, picture, language).drawing();
}

} // namespace baker
