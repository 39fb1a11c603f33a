/*
 * Turns the JSON text of a skeleton into its data. The parser goes through the animations, fills
 * in the parts that bones use, and unfolds nested and repeated bones into one flat list per
 * animation. Slots are numbered as bones name their pictures, so the skins can be built only after
 * all animations are read. Any problem is thrown as an exception, which ends the whole parse.
 */
#include "engine/skeleton/SkeletonParser.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Parts that use one another could otherwise unfold without end.
constexpr int maxDepth = 32;
// The depth limit alone does not bound the count: two bones in each list, 32 levels deep, would
// make billions.
constexpr std::size_t maxBones = 2000;
// A shorter loop would complete thousands of times in one frame.
constexpr float minDuration = 0.01f;

// Serves both the check of field names and the reading, so a timeline listed here is accepted and
// read alike.
constexpr std::pair<const char*, Timeline Bone::*> timelineFields[] = {
    {"x", &Bone::x},         {"y", &Bone::y},           {"rotation", &Bone::rotation},
    {"scale", &Bone::scale}, {"scaleX", &Bone::scaleX}, {"scaleY", &Bone::scaleY},
    {"alpha", &Bone::alpha}, {"reveal", &Bone::reveal},
};
constexpr std::string_view otherFields[] = {"at",    "picture", "tint",    "light",
                                            "delay", "around",  "stagger", "bones"};

template <class... Args>
void require(bool condition, fmt::format_string<Args...> problem, Args&&... args) {
    if (!condition)
        throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

// A missing field arrives as null, which is not numeric, so it is refused here too.
float number(const Json::Value& value, std::string_view field) {
    require(value.isNumeric(), "\"{}\" needs a number", field);
    return value.asFloat();
}

/// Reads one of `columns` values: a constant, or keys of the form [time, values..., easing].
Timeline readTimeline(const Json::Value& json, std::string_view field, unsigned column = 0,
                      unsigned columns = 1) {
    // A lone number cannot fill several columns; the null put in its place makes the check fail.
    if (!json.isArray())
        return Timeline::constant(number(columns == 1 ? json : Json::Value(), field));
    // For two columns, [30, 40] is a constant: 30 for column 0, 40 for column 1. An empty list has
    // no first item and fails the check below, so a timeline never ends up without keys.
    if (!json[0].isArray()) {
        require(columns > 1 && json.size() == columns, "\"{}\" needs a value or a list of keys", field);
        return Timeline::constant(number(json[column], field));
    }
    Timeline timeline;
    for (const Json::Value& key : json) {
        // The easing follows the values: in a two-column key such as [0.5, 30, 40, "linear"] it
        // has index 3. It may be left out.
        const std::string easingName = key.get(1 + columns, "linear").asString();
        const auto easing = findEasing(easingName);
        require(easing.has_value(), "there is no easing \"{}\"", easingName);
        const float time = number(key[0], field);
        // Equal times are allowed; only a step back is refused.
        require(timeline.keys.empty() || timeline.keys.back().time <= time,
                "the keys of \"{}\" are out of order", field);
        timeline.keys.push_back({time, number(key[1 + column], field), *easing});
    }
    return timeline;
}

Rgb readTint(const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so there is a digit to point at. Parsing must reach the end,
    // which refuses anything but hex digits: "#ff8000" gives 255, 128, 0.
    require(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end,
            "the tint \"{}\" is not #rrggbb", text);
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

// Makes a misspelt field an error instead of ignoring it. "use" is not in the lists, because it
// has been removed by the time a bone is checked.
void requireKnownFields(const Json::Value& bone) {
    for (const std::string& name : bone.getMemberNames()) {
        const auto isTimeline = [&](const auto& field) { return name == field.first; };
        require(std::ranges::any_of(timelineFields, isTimeline) || std::ranges::count(otherFields, name) > 0,
                "a bone has no \"{}\"", name);
    }
}

class Parser {
public:
    Parser(const Json::Value& root, float scale, const PictureLookup& findPicture)
        : m_root(root), m_scale(scale), m_findPicture(findPicture) {}

    SkeletonData parse() {
        SkeletonData data;
        require(m_root["animations"].isObject(), "\"animations\" is missing");
        for (const std::string& name : m_root["animations"].getMemberNames())
            data.animations.push_back(readAnimation(name));
        // Has to follow the animations: a skin is sized by the slots known when it is read.
        data.defaultSkin = readSkin("default");
        for (const std::string& name : m_root["skins"].getMemberNames())
            data.skins[name] = readSkin(name);
        return data;
    }

private:
    Animation readAnimation(const std::string& name) try {
        const Json::Value& json = m_root["animations"][name];
        Animation animation{name, number(json["duration"], "duration")};
        require(animation.duration >= minDuration, "\"duration\" is too short");
        addBones(animation.bones, json["bones"], Bone::none, 0);
        return animation;
    } catch (const std::exception& error) {
        // Adds the animation's name to whatever went wrong inside it.
        throw std::runtime_error(fmt::format("animation \"{}\": {}", name, error.what()));
    }

    void addBones(std::vector<Bone>& bones, const Json::Value& list, int parent, int depth) {
        require(list.isNull() || list.isArray(), "\"bones\" needs a list");
        require(depth < maxDepth, "the bones nest too deeply");
        for (const Json::Value& written : list) {
            const Json::Value json = withPart(written);
            const int copies = json.get("around", 1).asInt();
            for (int copy = 0; copy < copies; ++copy) {
                Bone bone = readBone(json);
                // Delays add up down the tree, as each bone is timed by its own delay alone. Three
                // copies with delay 0.5 and stagger 0.1 under an undelayed parent run 0.5, 0.6 and
                // 0.7 late.
                bone.delay +=
                    copy * json["stagger"].asFloat() + (parent == Bone::none ? 0 : bones[parent].delay);
                bone.parent = parent;
                // Later copies hang from an extra bone that only turns them about the parent: of
                // three, the second by 120 degrees and the third by 240. The bone's own rotation
                // stays free for its timeline.
                if (copy > 0)
                    bone.parent =
                        add(bones, {.parent = parent, .rotation = Timeline::constant(360.f * copy / copies)});
                // The bone is added before its children, which need its index and its delay.
                addBones(bones, json["bones"], add(bones, std::move(bone)), depth + 1);
            }
        }
    }

    // Gives an index, not a reference, because the vector moves its bones as it grows.
    static int add(std::vector<Bone>& bones, Bone bone) {
        require(bones.size() < maxBones, "there are too many bones");
        bones.push_back(std::move(bone));
        return static_cast<int>(bones.size()) - 1;
    }

    /// The bone, with the fields it lacks taken from the part that it uses.
    Json::Value withPart(Json::Value bone) const {
        Json::Value name;
        // A part may use another: its "use" is copied like any field and taken up by the next
        // round. Fields already present win, so the bone overrides its part, and that part the one
        // it uses.
        for (int depth = 0; bone.removeMember("use", &name); ++depth) {
            const Json::Value& part = m_root["parts"][name.asString()];
            require(part.isObject(), "there is no part \"{}\"", name.asString());
            require(depth < maxDepth, "the part \"{}\" uses itself", name.asString());
            for (const std::string& field : part.getMemberNames()) {
                if (!bone.isMember(field))
                    bone[field] = part[field];
            }
        }
        return bone;
    }

    Bone readBone(const Json::Value& json) {
        requireKnownFields(json);
        Bone bone{.additive = json["light"].asBool(), .delay = json["delay"].asFloat()};
        if (json.isMember("picture"))
            bone.slot = slotNamed(json["picture"].asString());
        if (json.isMember("tint"))
            bone.tint = readTint(json["tint"].asString());
        if (json.isMember("at")) {
            bone.x = readTimeline(json["at"], "at", 0, 2);
            bone.y = readTimeline(json["at"], "at", 1, 2);
        }
        // Comes after "at", so a separate "x" or "y" replaces that half of it.
        for (const auto& [field, timeline] : timelineFields) {
            if (json.isMember(field))
                bone.*timeline = readTimeline(json[field], field);
        }
        // Only x and y are lengths; the other timelines are angles, factors or shares, which must
        // not be scaled.
        for (Timeline* length : {&bone.x, &bone.y}) {
            for (Timeline::Key& key : length->keys)
                key.value *= m_scale;
        }
        return bone;
    }

    int slotNamed(const std::string& name) {
        // A name seen before keeps its number; a new one gets the next, from 0. The numbers are
        // shared by all animations, so one skin fits them all.
        return m_slots.try_emplace(name, static_cast<int>(m_slots.size())).first->second;
    }

    /// A slot shows what the skin names for it, else what the default skin does, else its namesake.
    Skin readSkin(const std::string& name) const {
        const Json::Value& skins = m_root["skins"];
        Skin skin(m_slots.size());
        for (const auto& [slot, index] : m_slots) {
            const std::string picture = skins[name].get(slot, skins["default"].get(slot, slot)).asString();
            const auto attachment = m_findPicture(picture);
            require(attachment.has_value(), "there is no picture \"{}\"", picture);
            skin[index] = *attachment;
        }
        return skin;
    }

    const Json::Value& m_root;
    float m_scale;
    const PictureLookup& m_findPicture;
    std::map<std::string, int> m_slots;
};

} // namespace

SkeletonData parseSkeleton(std::string_view json, float scale, const PictureLookup& findPicture) {
    Json::CharReaderBuilder builder;
    // Without these two settings, a repeated name or text after the end of the document could pass
    // unnoticed.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const bool parsed = reader->parse(json.data(), json.data() + json.size(), &root, &errors);
    // Keeps the parser's message, which can span several lines, on one line.
    std::ranges::replace(errors, '\n', ' ');
    require(parsed, "{}", errors);
    return Parser(root, scale, findPicture).parse();
}
