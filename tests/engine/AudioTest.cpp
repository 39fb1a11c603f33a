/*
 * Plays effects and music through Audio and judges the outcome by handles, the playing state and
 * the errors that the harness has collected. The parameterized tests run once with SDL's dummy
 * driver and once with a driver name that SDL does not know, and expect the same answers from
 * both. A separate test uses its own asset directory to check how unusable files are reported.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace testing;

namespace {

const std::string click = "mfx/BTN_CLICK.wav";
const std::string tune = "mfx/sn20.wav";

/// The real mixer, on one of SDL's drivers.
class AudioTest : public TestWithParam<const char*> {
protected:
    // A constructor body runs after the members are built, so the variable can affect just a
    // device that is opened later.
    AudioTest() { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
    // The environment belongs to the whole process, so the dummy driver is put back for the tests
    // that follow.
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Harness harness;
    Audio audio;
};

TEST_P(AudioTest, EffectsOverlapBeyondTheChannelsAndOutliveAnUnload) {
    EffectHandle last = 0;
    for (int i = 0; i < 100; ++i) {
        // Handles must keep rising from the first, which also rules out 0, the value returned when
        // nothing was played.
        const EffectHandle handle = audio.playEffect(click);
        ASSERT_GT(handle, last);
        last = handle;
        audio.pauseAllEffects(); // so that no channel comes free
    }
    audio.stopEffect(last);
    // A handle that was not given out is ignored without an error.
    audio.stopEffect(12345);
    audio.resumeAllEffects();
    audio.unloadEffect(click);
    EXPECT_NE(audio.playEffect(click), 0u);
    EXPECT_THAT(harness.errors(), IsEmpty());
}

TEST_P(AudioTest, OnlyAPausedTuneResumes) {
    audio.playBackgroundMusic(tune, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.pauseBackgroundMusic();
    audio.stopBackgroundMusic();
    // Stopping discards the pause, so resuming afterwards must not bring the tune back.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.playBackgroundMusic(tune, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.end();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Unloading after end() must be harmless and log nothing.
    audio.unloadEffect(click);
    EXPECT_THAT(harness.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, Values("dummy", "absent"),
                         [](const auto& run) { return run.param; });

TEST(AudioFiles, MissingAndDamagedOnesAreLoggedOnceAndNotPlayed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempDirectory assets;
    // The text starts like a WAV file but has no usable contents, so it gets past opening and
    // fails in decoding.
    ASSERT_TRUE(writeFileAtomically(assets.path() + "damaged.wav", "RIFF but no more"));
    Harness harness({.assetDirectory = assets.path()});
    Audio audio;

    // The second round asks for the same three files, yet each may appear once in the errors, so a
    // failure has to be remembered.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(audio.playEffect("absent.wav"), 0u);
        EXPECT_EQ(audio.playEffect("damaged.wav"), 0u);
        audio.playBackgroundMusic("no_tune.wav", true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    EXPECT_THAT(harness.takeErrors(),
                ElementsAre(HasSubstr("absent.wav"), HasSubstr("damaged.wav"), HasSubstr("no_tune.wav")));
}

} // namespace
