/*
 * Tests the baking of sounds and skeletons. The MediaBaking fixture writes small recipes into a
 * temporary source folder, runs the baker's jobs into a temporary output folder, and the tests
 * look at the files or errors that come out. The BakedMedia tests bake nothing: they read the
 * finished assets under CARROM_ASSETS_DIR, which must be there before they run.
 */
#include "baker/Skeletons.h"
#include "baker/Sounds.h"
#include "baker/Synthesiser.h"
#include "engine/io/PropertyList.h"
#include "engine/skeleton/SkeletonParser.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace baker {
namespace {

using namespace testing;

const Path bakedAssets = CARROM_ASSETS_DIR;

/// The left channel.
std::vector<std::int16_t> samplesOf(const Path& wav) {
    // A frame is two 16-bit samples, of which the first is copied: sample 1 comes from bytes 4 and
    // 5 after the header. A file shorter than the header makes substr throw.
    constexpr std::size_t headerSize = 44, frameSize = 4;
    const std::string bytes = readFile(wav).substr(headerSize);
    std::vector<std::int16_t> samples(bytes.size() / frameSize);
    for (std::size_t i = 0; i < samples.size(); ++i)
        std::memcpy(&samples[i], &bytes[i * frameSize], sizeof samples[i]);
    return samples;
}

// A test starts with two empty folders, but bakes within one test share them, so a later bake
// finds the output of an earlier one.
class MediaBaking : public Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(sources.path() + name) << text;
    }

    /// The errors of baking what `plan` adds.
    std::vector<std::string> bake(const std::function<void(Jobs&)>& plan) {
        // A fault can be thrown as a BakeError or be returned by runJobs(). Both come out as a
        // list, so that tests can match them alike.
        try {
            Jobs jobs;
            plan(jobs);
            return runJobs(jobs, output.path(), "1").errors;
        } catch (const BakeError& error) {
            return {error.what()};
        }
    }

    std::vector<std::string> bakeBeep(const std::string& fields, const std::string& notes,
                                      const std::string& voice = "sine") {
        write("voices.json", R"({"sine": {"partials": [[1, 1, 0.5]]}})");
        write("tunes.json", "{}");
        // Doubled braces are literal ones to fmt. Level -20 and note A4 give {"BEEP": {"level":
        // -20, "parts": [{"voice": "sine", "notes": "A4"}]}}.
        write("effects.json",
              fmt::format(R"({{"BEEP": {{{}, "parts": [{{"voice": "{}", "notes": "{}"}}]}}}})", fields, voice,
                          notes));
        return bake([this](Jobs& jobs) { addSoundJobs(jobs, sources.path()); });
    }

    TempDirectory sources;
    TempDirectory output;
};

TEST_F(MediaBaking, NotesSoundAtTheirPitchAndLevel) {
    // The pitches are the equal-tempered ones rounded to whole hertz, such as 523 for 523.25. The
    // last note is a bare frequency instead of a name.
    const std::pair<const char*, int> pitches[] = {
        {"A4", 440}, {"C5", 523}, {"F#3", 185}, {"Bb5", 932}, {"1000", 1000}};
    for (const auto& [note, hertz] : pitches) {
        ASSERT_THAT(bakeBeep(R"("level": -20)", note), IsEmpty());
        const auto samples = samplesOf(output.path() + "mfx/BEEP.wav");
        // A wave rises through zero once in each period, so the count over one second of samples
        // is its frequency: about 440 for A4. The tolerance of 1 allows for the rounding and for a
        // period cut off at either end.
        int risingCrossings = 0;
        for (int i = 1; i < sampleRate; ++i)
            risingCrossings += samples.at(i - 1) < 0 && samples.at(i) >= 0;
        EXPECT_NEAR(risingCrossings, hertz, 1) << note;
        // A steady sine wave at -20 dB peaks at 0.141; this one starts a little higher, as it decays.
        EXPECT_NEAR(std::ranges::max(samples) / 32767.0, 0.148, 0.005) << note;
    }
}

TEST_F(MediaBaking, FaultyRecipesNameTheirSource) {
    struct Fault {
        std::string fields, notes, voice, problem;
    };
    // The first row ends in a comma, which bakeBeep() follows with its own, and two commas in a
    // row are not JSON. Level -1 clips because a sine peaks at 1.41 times its level: 0.89 × 1.41
    // is 1.26 of full scale. "A4+" leaves an empty name after the plus.
    const Fault faults[] = {
        {R"("level": -20,)", "A4", "sine", "not a JSON object"},
        {R"("room": 0)", "A4", "sine", "level must be"},
        {R"("level": -1)", "A4", "sine", "clips"},
        {R"("level": -20)", ". .", "sine", "silent"},
        {R"("level": -20)", "H4", "sine", "'H4' is not a note"},
        {R"("level": -20)", "A4+", "sine", "'' is not a note"},
        {R"("level": -20)", "A4", "tuba", "no voice 'tuba'"},
        {R"("level": -20, "beats": 4)", "A4 B4 C5", "sine", "does not fit"},
    };
    // ElementsAre with one matcher also demands that there is exactly one error.
    for (const Fault& fault : faults)
        EXPECT_THAT(bakeBeep(fault.fields, fault.notes, fault.voice),
                    ElementsAre(AllOf(HasSubstr("effects.json"), HasSubstr(fault.problem))));
}

TEST_F(MediaBaking, AnAtlasListsTheSheetsInUseAndAnUnknownPictureFails) {
    write("wave.json",
          R"({"animations": {"a": {"duration": 1, "bones": [{"picture": "hand"}, {"picture": "hi"}]}}})");
    // Maps a picture to the sheet that holds it. "hi" is left out at first, so the first bake
    // fails.
    FrameSheets frames{{"hand", "game"}, {"unused", "menu"}};
    // Captures `frames` by reference, so the second bake sees the entry added in between.
    const auto plan = [&](Jobs& jobs) { addSkeletonJobs(jobs, sources.path(), frames); };
    EXPECT_THAT(bake(plan), ElementsAre(AllOf(HasSubstr("wave.json"), HasSubstr("no picture \"hi\""))));

    frames["hi"] = "lang";
    EXPECT_THAT(bake(plan), IsEmpty());
    // menu.plist must not be listed, as no bone shows the picture "unused".
    EXPECT_EQ(readFile(output.path() + "spine/wave.atlas"), "game.plist\nlang.plist\n");
}

TEST(BakedMedia, TunesAreLongAndLoopWithoutAClick) {
    for (const char* name : {"sn20.wav", "sn21.wav"}) {
        const auto samples = samplesOf(bakedAssets / "mfx" / name);
        const std::size_t size = samples.size();
        // Also keeps the index size - 2 below in range. In a loop samples[0] follows the last
        // sample: 100, 110 and then 120 give a second difference of 0, while a jump to 500 gives
        // 380.
        ASSERT_GE(size, 30u * sampleRate) << name;
        // A smooth wave goes on much as it was going: its second difference is small.
        EXPECT_LT(std::abs(samples[size - 2] - 2 * samples[size - 1] + samples[0]), 20) << name;
    }
}

TEST(BakedMedia, EffectsStartAtOnceAndEndInSilence) {
    const PropertyList effects = parsePropertyList(readFile(bakedAssets / "raw/SoundEffects.plist")).value();
    ASSERT_FALSE(effects.empty());
    for (const auto& [id, file] : effects) {
        const auto samples = samplesOf(bakedAssets / "mfx" / file);
        // If no sample is louder than 500, the onset is the end of the file, so a near-silent
        // effect longer than the limit fails as well. The limit is a fiftieth of a second, or 20
        // ms.
        const auto onset = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > 500; });
        EXPECT_LT(onset - samples.begin(), sampleRate / 50) << id;
        EXPECT_EQ(samples.front(), 0) << id;
        EXPECT_EQ(samples.back(), 0) << id;
    }
}

TEST(BakedMedia, EveryLanguageHasBothTablesUnderItsSuffix) {
    // The suffixes are the tables' own and not always language codes: English is "e", Korean "k"
    // and Japanese "j". The word for "me" shows that a table holds the right language, though both
    // Chinese tables share one word.
    const std::pair<const char*, const char*> me[] = {
        {"e", "Me"},    {"k", "나"},   {"j", "自分"}, {"zh_cn", "我"}, {"zh_tw", "我"}, {"es", "Yo"},
        {"ru", "Я"},    {"pt", "Eu"},  {"de", "Ich"}, {"fr", "Moi"},   {"it", "Io"},    {"th", "ฉัน"},
        {"in", "Saya"}, {"vi", "Tôi"}, {"hi", "मैं"},   {"tr", "Ben"},
    };
    for (const auto& [suffix, word] : me) {
        // The init-capture makes a plain variable, which also suits compilers that cannot capture
        // a structured binding.
        const auto table = [suffix = suffix](const char* name) {
            return parsePropertyList(readFile(bakedAssets / fmt::format("raw/{}_{}.xml", name, suffix)))
                .value();
        };
        EXPECT_EQ(table("gm_string")["playerme"], word);
        EXPECT_THAT(table("string")["quitMessage"], HasSubstr("|")) << suffix;
    }
}

TEST(BakedMedia, SkeletonsHaveWhatTheScenesAskFor) {
    const auto read = [](const std::string& name) {
        // Every picture is answered with an empty Attachment, so this checks the names of
        // animations and skins but not the pictures behind them.
        return parseSkeleton(readFile(bakedAssets / "spine" / name), 1,
                             [](const auto&) { return Attachment{}; });
    };
    const SkeletonData ui = read("ui.json");
    for (const char* name :
         {"striker_manipulation", "carrommen_num_light", "ingame_carrommen", "ingame_star",
          "obstacle_square_light", "obstacle_triangle_light", "obstacle_pentagon_light",
          "ingame_obstacle_boom", "ingame_gameover_light", "life_light", "pueen", "result_star",
          "result_multi_win", "result_lose", "text_gameover", "text_timeover"})
        EXPECT_TRUE(ui.findAnimation(name)) << name;
    for (const char* name : {"white", "black", "queen", "striker_1", "striker_2", "striker_3", "striker_4"})
        EXPECT_TRUE(ui.skins.contains(name)) << name;
    // Here the list must be complete: a third animation would fail, whereas ui.json may hold more
    // than is asked for above.
    EXPECT_THAT(read("help.json").animations,
                UnorderedElementsAre(Field(&Animation::name, "stage_finger"),
                                     Field(&Animation::name, "classic_finger")));
    EXPECT_TRUE(read("reward.json").findAnimation("animation"));
}

} // namespace
} // namespace baker
