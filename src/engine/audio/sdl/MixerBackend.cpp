#include "engine/audio/sdl/MixerBackend.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024; // 23 ms: a click must seem to come with the hit.
constexpr int channelCount = 24;   // A break shot sets off a dozen clicks at once.
constexpr int bufferMs = 1000 * bufferFrames / sampleRate;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// By file name. A file that failed to load stays as null, so that it is logged once.
template <class Sound>
using SoundCache = std::map<std::string, std::unique_ptr<Sound, Free>>;

class MixerBackend : public AudioBackend {
public:
    explicit MixerBackend(const Files& files) : m_files(files) { Mix_AllocateChannels(channelCount); }

    ~MixerBackend() override {
        m_effects.clear();
        m_tunes.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { m_effects.erase(file); }

    bool playEffect(const std::string& file, EffectHandle handle) override {
        Mix_Chunk* chunk = effect(file);
        if (!chunk)
            return false;
        const int channel = channelForNewEffect();
        const Uint64 now = SDL_GetTicks64();
        // Copies that start in the same buffer add up in phase, so each gets half the volume of the last.
        const auto copies = std::ranges::count_if(m_channels, [&](const Playing& other) {
            return other.chunk == chunk && now - other.startMs <= bufferMs;
        });
        Mix_Volume(channel, MIX_MAX_VOLUME >> copies);
        m_channels[channel] = {handle, chunk, now};
        return Mix_PlayChannel(channel, chunk, 0) >= 0;
    }

    void stopEffect(EffectHandle handle) override {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (m_channels[channel].handle == handle)
                Mix_HaltChannel(channel);
        }
    }

    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    void preloadMusic(const std::string& file) override { tune(file); }

    bool playMusic(const std::string& file, bool loop) override {
        Mix_Music* music = tune(file);
        if (!music || Mix_PlayMusic(music, loop ? -1 : 0) != 0)
            return false;
        Mix_ResumeMusic();
        return true;
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(std::lround(volume * MIX_MAX_VOLUME)); }
    bool hasMusicEnded() const override { return !Mix_PlayingMusic(); }

private:
    struct Playing {
        EffectHandle handle = 0;
        const Mix_Chunk* chunk = nullptr; ///< Only compared.
        Uint64 startMs = 0;
    };

    Mix_Chunk* effect(const std::string& file) {
        return cached(m_effects, file, [](const char* path) { return Mix_LoadWAV(path); });
    }

    /// Tunes are streamed from their files.
    Mix_Music* tune(const std::string& file) { return cached(m_tunes, file, Mix_LoadMUS); }

    template <class Sound, class Load>
    Sound* cached(SoundCache<Sound>& cache, const std::string& file, Load load) {
        const auto [entry, isNew] = cache.try_emplace(file);
        if (isNew) {
            const auto path = m_files.find(file);
            if (path)
                entry->second.reset(load(path->c_str()));
            if (!entry->second)
                logError("Cannot load the sound {}: {}", file, path ? Mix_GetError() : "no such file");
        }
        return entry->second.get();
    }

    /// A free channel, or else that of the oldest effect.
    int channelForNewEffect() const {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!Mix_Playing(channel))
                return channel;
        }
        return static_cast<int>(std::ranges::min_element(m_channels, {}, &Playing::handle) -
                                m_channels.begin());
    }

    const Files& m_files;
    SoundCache<Mix_Chunk> m_effects;
    SoundCache<Mix_Music> m_tunes;
    std::array<Playing, channelCount> m_channels; ///< What each channel played last.
};

} // namespace

std::unique_ptr<AudioBackend> openMixerBackend(const Files& files) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The format of the baked sounds, whatever the device prefers: converting them all would slow the start.
    constexpr int noChangesAllowed = 0;
    if (hasDriver &&
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, noChangesAllowed) == 0)
        return std::make_unique<MixerBackend>(files);

    logInfo("No sound device, so playing in silence ({})", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
