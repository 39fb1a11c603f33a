/*
 * Reads recipes for tunes and effects from JSON and makes a job of each that synthesises one WAV
 * file. A file that is not a JSON object fails while jobs are being added. The values inside a
 * recipe are checked later, when the job runs readScore(), which uses readVoice() for the timbre
 * and readNotes() for times and pitches.
 */
#include "baker/Sounds.h"

#include "baker/Synthesiser.h"
#include "engine/io/PropertyList.h"

#include <fmt/format.h>
#include <json/json.h>

#include <charconv>
#include <cmath>
#include <ranges>
#include <sstream>

namespace baker {
namespace {

Json::Value readRecipes(const Path& file) {
    Json::CharReaderBuilder reader;
    // Otherwise a second recipe of the same name would silently replace the first.
    reader["rejectDupKeys"] = true;
    // Refuses text after the end of the object.
    reader["failIfExtra"] = true;
    reader["collectComments"] = false;
    std::istringstream text(readFile(file));
    Json::Value recipes;
    std::string errors;
    if (!Json::parseFromStream(reader, text, &recipes, &errors) || !recipes.isObject())
        throw BakeError(file, "not a JSON object: " + errors);
    return recipes;
}

double numberIn(const Json::Value& value, std::string_view what, double least, double most) {
    // The type is tested first, because asDouble() throws its own error on values it cannot
    // convert. Both limits are allowed.
    if (!value.isNumeric() || value.asDouble() < least || value.asDouble() > most)
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}", what, least, most));
    return value.asDouble();
}

Voice readVoice(const Json::Value& voices, const std::string& name) {
    // A missing name reads as null, so the test below catches it too.
    const Json::Value& json = voices[name];
    if (!json.isObject())
        throw std::runtime_error(fmt::format("there is no voice '{}'", name));
    // The lower limit keeps zero out: the synthesiser divides by the decay, the attack, the bend's
    // time and the Q.
    const auto number = [&name](const Json::Value& value, std::string_view what, double most) {
        return numberIn(value, fmt::format("{} of the voice '{}'", what, name), 0.0001, most);
    };
    // A row holds ratio, gain and decay, and for noise a fourth number, the Q. A Q of 0 marks a
    // plain sine.
    const auto component = [&](const Json::Value& row, double q) {
        return Voice::Component{number(row[0], "a ratio", 100), number(row[1], "a gain", 100),
                                number(row[2], "a decay", 10), q};
    };

    Voice voice;
    for (const Json::Value& row : json["partials"])
        voice.components.push_back(component(row, 0));
    for (const Json::Value& row : json["noise"])
        voice.components.push_back(component(row, number(row[3], "a Q", 100)));
    voice.attack = number(json.get("attack", voice.attack), "the attack", 10);
    if (json.isMember("bend")) {
        voice.bendRatio = number(json["bend"][0], "the bend", 10);
        voice.bendTime = number(json["bend"][1], "the bend", 10);
    }
    return voice;
}

/// Of "440", "A4", "F#5" or "Bb3", in hertz.
double pitchOf(std::string_view note) {
    double hertz = 0;
    // Counts as hertz only if the whole text is a number. One below 1 falls through and is refused
    // as a note.
    if (std::from_chars(note.begin(), note.end(), hertz).ptr == note.end() && hertz >= 1)
        return hertz;

    // The position of a letter is its distance from C in semitones: D is at 2, F at 5, A at 9.
    constexpr std::string_view semitones = "C D EF G A B";
    // What stands between letter and digit. The "?" makes a text that is too short fail the first
    // test below, before note[0] is read.
    const std::string_view accidental = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
    if ((!accidental.empty() && accidental != "#" && accidental != "b") ||
        semitones.find(note[0]) == note.npos || note.back() < '0' || note.back() > '9')
        throw std::runtime_error(fmt::format("'{}' is not a note", note));
    const int semitone =
        static_cast<int>(semitones.find(note[0])) + (accidental == "#") - (accidental == "b");
    // Counts from A4, which is semitone 9 of octave 4. F#5 is semitone 6, one octave up: 440 *
    // 2^(1 - 3/12), about 740 Hz.
    return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0);
}

/// A chord or a rest for each step.
std::vector<std::string> readSteps(const Json::Value& notes) {
    // The notes are one string or an array of lines. Iterating over a string yields nothing, so
    // only an array adds to the text in the loop.
    std::string text = notes.isArray() ? "" : notes.asString();
    for (const Json::Value& line : notes)
        text += line.asString() + ' ';
    std::vector<std::string> steps = splitWords(text);
    // Bar lines are there for the reader and take no time.
    std::erase(steps, "|");
    if (steps.empty())
        throw std::runtime_error("a part has no notes");
    return steps;
}

/// With `loopBeats`, the notes repeat to fill that many beats.
std::vector<Note> readNotes(const Json::Value& part, double beatLength, double loopBeats) {
    const std::vector<std::string> steps = readSteps(part["notes"]);
    const double step = numberIn(part.get("step", 1), "step", 0.01, 100);
    const double start = numberIn(part.get("at", 0), "at", 0, 1000);
    const double fade = numberIn(part.get("fade", 1), "fade", 0, 2);
    double gain = numberIn(part.get("gain", 1), "gain", 0, 100);
    // 16 beats in steps of 0.5 make 32 steps: a part of 8 plays four times, while one of 5 is
    // refused because it would break off midway. Without a loop, the part plays once.
    const std::size_t count = loopBeats > 0 ? std::lround(loopBeats / step) : steps.size();
    if (count % steps.size() != 0)
        throw std::runtime_error(
            fmt::format("a part of {} steps does not fit the tune's {}", steps.size(), count));

    std::vector<Note> notes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view chord = steps[i % steps.size()];
        // A rest takes its time but skips the fade below: with a fade of 0.5, "A4 . A4" sounds at
        // gains 1 and 0.5.
        if (chord == ".")
            continue;
        // The notes of a chord, as in "C4+E4", share one start and one gain.
        for (const auto note : std::views::split(chord, '+'))
            notes.push_back({(start + i * step) * beatLength, pitchOf({note.begin(), note.end()}), gain});
        gain *= fade;
    }
    return notes;
}

Score readScore(const Json::Value& recipe, const Json::Value& voices) {
    // Seconds per beat. At the default of 60 a beat is one second, so a recipe without a tempo
    // gives its times in seconds.
    const double beatLength = 60 / numberIn(recipe.get("tempo", 60), "tempo", 20, 400);
    const double beats = numberIn(recipe.get("beats", 0), "beats", 0, 1000);
    // The level has no default, so a recipe without one is refused. Without beats the loop length
    // is 0, which means no loop.
    Score score{.level = numberIn(recipe["level"], "level", -60, 0),
                .room = numberIn(recipe.get("room", 0), "room", 0, 1),
                .loopLength = beats * beatLength};
    for (const Json::Value& part : recipe["parts"])
        score.parts.push_back({readVoice(voices, part["voice"].asString()),
                               numberIn(part.get("pan", 0), "pan", -1, 1),
                               readNotes(part, beatLength, beats)});
    return score;
}

/// Returns each sound's file by its name.
PropertyList addRecipeJobs(Jobs& jobs, const Path& file, const Json::Value& voices) {
    const Json::Value recipes = readRecipes(file);
    PropertyList files;
    for (const std::string& name : recipes.getMemberNames()) {
        const Json::Value& recipe = recipes[name];
        files[name] = name + ".wav";
        // The inputs include all voices, not just those the recipe uses, so changing one voice
        // changes the inputs of each sound.
        jobs.push_back(
            {fmt::format("{} ({})", file.string(), name),
             recipe.toStyledString() + voices.toStyledString(),
             {"mfx/" + files[name]},
             [recipe, voices] { return std::vector{encodeWav(synthesise(readScore(recipe, voices)))}; }});
    }
    return files;
}

} // namespace

void addSoundJobs(Jobs& jobs, const Path& folder) {
    const Json::Value voices = readRecipes(folder / "voices.json");
    // The returned names are dropped: only the effects get a list.
    addRecipeJobs(jobs, folder / "tunes.json", voices);
    const Path effects = folder / "effects.json";
    // The effects' own jobs are added while this argument is evaluated, so they come before the
    // job for the list.
    jobs.push_back(writeJob(effects, "raw/SoundEffects.plist",
                            formatPropertyList(addRecipeJobs(jobs, effects, voices))));
}

} // namespace baker
