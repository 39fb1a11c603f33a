#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

/// Sound effects, which may overlap, and one tune at a time. Files are found through the search paths.
/// The sound device is opened when it is first needed; without one, everything works in silence.
class Audio {
public:
    /// Plays through `backend` in place of the sound device.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Stops everything and closes the device for good.
    void end();

    void preloadEffect(const std::string& file) { backend().preloadEffect(file); }
    void unloadEffect(const std::string& file);
    /// Plays once, centred, at its own pitch and level. 0 when the file cannot be played.
    EffectHandle playEffect(const std::string& file);
    void stopEffect(EffectHandle handle) { backend().stopEffect(handle); }
    /// Holds the effects that are sounding now. Later ones play as usual.
    void pauseAllEffects() { backend().setEffectsPaused(true); }
    void resumeAllEffects() { backend().setEffectsPaused(false); }

    void preloadBackgroundMusic(const std::string& file) { backend().preloadMusic(file); }
    /// Replaces the tune that is playing.
    void playBackgroundMusic(const std::string& file, bool loop);
    /// The tune stays loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic() { setMusicPaused(true); }
    /// Does nothing to a tune that was stopped.
    void resumeBackgroundMusic() { setMusicPaused(false); }
    /// False while paused.
    bool isBackgroundMusicPlaying() const;

    /// From 0 to 1.
    void setBackgroundMusicVolume(float volume);

private:
    AudioBackend& backend();
    void setMusicPaused(bool paused);

    std::unique_ptr<AudioBackend> m_backend; ///< Null until first needed.
    EffectHandle m_lastHandle = 0;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
};
