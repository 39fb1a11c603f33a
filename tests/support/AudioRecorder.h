#pragma once

#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

/// Takes the place of the sound device and notes what is played. It outlives `Audio::end`.
class AudioRecorder {
public:
    explicit AudioRecorder(Audio& audio) { audio.setBackend(std::make_unique<Backend>(m_log)); }

    /// The files of the effects played, in order.
    const std::vector<std::string>& effects() const { return m_log->effects; }
    /// The files of the tunes started, in order.
    const std::vector<std::string>& tunes() const { return m_log->tunes; }

    /// By the file's name without folder and extension, which for the game's effects is their id.
    int timesPlayed(std::string_view name) const {
        return static_cast<int>(std::ranges::count_if(effects(), [name](const std::string& file) {
            return std::filesystem::path(file).stem() == name;
        }));
    }

    void clear() { *m_log = {}; }

private:
    struct Log {
        std::vector<std::string> effects;
        std::vector<std::string> tunes;
    };

    struct Backend : AudioBackend {
        explicit Backend(std::shared_ptr<Log> shared) : log(std::move(shared)) {}

        bool playEffect(const std::string& file, EffectHandle) override {
            log->effects.push_back(file);
            return true;
        }
        bool playMusic(const std::string& file, bool) override {
            log->tunes.push_back(file);
            return true;
        }

        std::shared_ptr<Log> log;
    };

    std::shared_ptr<Log> m_log = std::make_shared<Log>();
};
