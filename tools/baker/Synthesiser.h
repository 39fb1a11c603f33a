// Times are seconds and pitches are hertz. assets/sounds/README.md explains the terms.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace baker {

inline constexpr int sampleRate = 44100;

struct Voice {
    /// A sine wave, or a band of noise, that dies away.
    struct Component {
        double ratio = 1, gain = 1, decay = 1;
        /// Of a band of noise; 0 for a sine wave.
        double q = 0;
    };

    std::vector<Component> components;
    double attack = 0.001;
    double bendRatio = 1, bendTime = 1;
};

struct Note {
    double time = 0, pitch = 440, gain = 1;
};

struct Score {
    struct Part {
        Voice voice;
        double pan = 0;
        std::vector<Note> notes;
    };

    std::vector<Part> parts;
    /// Decibels, relative to full scale.
    double level = -20;
    double room = 0;
    /// Of a tune; 0 for an effect, which lasts until it has died away.
    double loopLength = 0;
};

/// From -1 to 1.
using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

/// Throws when the score is silent or would clip.
Stereo synthesise(const Score& score);

/// 16-bit PCM.
std::string encodeWav(const Stereo& channels);

} // namespace baker
