#pragma once

#include <string>

/// Names one playing of an effect. Never reused, and never 0.
using EffectHandle = unsigned;

/// What makes the sound. As it stands it is the silent back end, which accepts everything and reads no file.
/// Files are named as for `Files::find`.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadEffect(const std::string& /*file*/) {}
    virtual void unloadEffect(const std::string& /*file*/) {}
    /// False when the file cannot be played.
    virtual bool playEffect(const std::string& /*file*/, EffectHandle /*handle*/) { return true; }
    virtual void stopEffect(EffectHandle /*handle*/) {}
    virtual void setEffectsPaused(bool /*paused*/) {}

    virtual void preloadMusic(const std::string& /*file*/) {}
    /// False when the file cannot be played.
    virtual bool playMusic(const std::string& /*file*/, bool /*loop*/) { return true; }
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}
    /// A tune that does not loop has reached its end.
    virtual bool hasMusicEnded() const { return false; }
};
