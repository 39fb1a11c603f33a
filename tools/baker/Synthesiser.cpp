/*
 * Renders a score into two channels of samples and encodes them as a 16-bit WAV file. synthesise()
 * mixes the notes of the parts, adds the room, folds a loop's tail back, sets the level and trims
 * what does not loop. That order matters: the room's tail must exist before it is folded, and the
 * trim's threshold is meant for samples already at their final level.
 */
#include "baker/Synthesiser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace baker {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double decaysToSilence = 7; // 60 dB down.
// Just under half the sample rate, above which a tone would alias to a wrong pitch. Components
// beyond it are left out.
constexpr double highestPitch = 0.45 * sampleRate;
constexpr double roomTail = 1.5;
constexpr float highestPeak = 0.9f;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// White noise through a resonant band-pass filter. The same on every bake.
class NoiseBand {
public:
    // The generator is seeded with the pitch, which is what makes the noise repeatable. The gain
    // offsets the filter's output, whose power grows with pitch and Q, so that bands come out
    // about equally loud. Q must not be 0.
    NoiseBand(double pitch, double q)
        : m_tuning(std::tan(turn / 2 * pitch / sampleRate)), m_damping(1 / q),
          m_gain(std::sqrt(sampleRate / (4 * pitch * q))), m_random(static_cast<unsigned>(pitch)) {}

    double next() {
        const double white = 2.0 * m_random() / std::minstd_rand::max() - 1;
        // One step of a state-variable filter. The two members are its integrators, and both
        // updates below need this same value of the band.
        const double band = (m_band + m_tuning * (white - m_low)) / (1 + m_tuning * (m_tuning + m_damping));
        m_low += 2 * m_tuning * band;
        m_band = 2 * band - m_band;
        return band * m_gain;
    }

private:
    double m_tuning, m_damping, m_gain;
    double m_band = 0, m_low = 0;
    std::minstd_rand m_random;
};

Samples renderNote(const Voice& voice, double notePitch) {
    Samples samples;
    for (const Voice::Component& component : voice.components) {
        const double pitch = notePitch * component.ratio;
        if (pitch > highestPitch)
            continue;
        // Seven decay times bring the gain to e^-7, about 0.0009. An attack of 0.01 s and a decay
        // of 0.5 s give 3.51 s.
        const std::size_t length = samplesIn(voice.attack + component.decay * decaysToSilence);
        // Grows to the longest component and keeps what the earlier ones have added.
        samples.resize(std::max(samples.size(), length));
        // A sine has a Q of 0, which the filter would divide by; it gets 1 and never calls next().
        NoiseBand noise(pitch, component.q > 0 ? component.q : 1);
        // The bend is the part of the pitch in excess: a ratio of 2 starts an octave high and
        // glides down to the note.
        double phase = 0, bend = voice.bendRatio - 1, gain = component.gain;
        // Multiplying by this factor once per sample shrinks the bend to 1/e after bendTime
        // seconds. The gain decays in the same way.
        const double bendKept = std::exp(-1 / (voice.bendTime * sampleRate));
        const double gainKept = std::exp(-1 / (component.decay * sampleRate));
        for (std::size_t i = 0; i < length; ++i, bend *= bendKept, gain *= gainKept) {
            const double swell = std::min(i / (voice.attack * sampleRate), 1.0);
            const double wave = component.q > 0 ? noise.next() : std::sin(phase);
            // The swell enters as s * (2 - s), which rises quickly and levels off smoothly:
            // halfway through the attack it is already 0.75.
            samples[i] += static_cast<float>(wave * gain * swell * (2 - swell));
            // Adding up the phase keeps the wave continuous while the bend changes its pitch.
            phase += turn * pitch * (1 + bend) / sampleRate;
        }
    }
    return samples;
}

void mixInto(Samples& mix, const Samples& sound, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i] * static_cast<float>(gain);
}

/// Echoes that lose their highs, smeared by two all-pass filters. `spread` sets channels apart.
Samples reverberation(Samples dry, std::size_t spread) {
    // Room for the echoes to ring on after the last note.
    dry.resize(dry.size() + samplesIn(roomTail));
    Samples wet;
    for (const std::size_t delay : {1301, 1511, 1747, 1949, 2141, 2383}) {
        Samples echo(dry.size());
        float dulled = 0;
        for (std::size_t i = delay + spread; i < echo.size(); ++i) {
            // Averages each returning echo with the ones before it, which takes off highs on each
            // pass. The factor of 0.76 below makes the echoes die away.
            dulled += 0.5f * (echo[i - delay - spread] - dulled);
            echo[i] = dry[i - delay - spread] + 0.76f * dulled;
        }
        mixInto(wet, echo, 0, 0.25);
    }
    for (const std::size_t delay : {181, 467}) {
        // The filter needs its input unchanged beside its output, which overwrites `wet` in rising
        // order so that wet[i - delay] is already filtered.
        const Samples in = wet;
        for (std::size_t i = 0; i < wet.size(); ++i)
            wet[i] = -0.6f * in[i] + (i < delay ? 0 : in[i - delay] + 0.6f * wet[i - delay]);
    }
    return wet;
}

/// Adds what rings on after the end to the start.
void foldIntoLoop(Samples& samples, std::size_t length) {
    // With a length of 8, samples 8 and 9 are added to 0 and 1. A tail longer than the loop wraps
    // round several times, and a sound shorter than it is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Cuts the inaudible tail, and fades what is left of it to nothing.
void trimTail(Stereo& channels) {
    // Both channels have the same length, since synthesise() mixes the same notes into each.
    std::size_t length = channels[0].size();
    while (length > 0 &&
           std::max(std::abs(channels[0][length - 1]), std::abs(channels[1][length - 1])) < 0.002f)
        --length;
    const std::size_t fade = std::min(length, samplesIn(0.01));
    for (Samples& channel : channels) {
        channel.resize(length);
        // Runs backwards from the end, so the last sample becomes exactly 0.
        for (std::size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

/// The root mean square of the loudest twentieth of a second.
double loudness(const Samples& samples) {
    const std::size_t window = samplesIn(0.05);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample enters, and the one that leaves the window is taken out. A
        // sound shorter than the window is still divided by the full window, and so counts as
        // quieter.
        energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void setLevel(Stereo& channels, double decibels) {
    double loudest = 0;
    for (const Samples& channel : channels)
        loudest = std::max(loudest, loudness(channel));
    // Without notes, or with each component above highestPitch, there is nothing to scale and the
    // gain would be infinite.
    if (!(loudest > 0))
        throw std::runtime_error("it is silent");
    // One gain for both channels, taken from the louder, keeps the balance between them. A level
    // of -20 brings the loudest window to 0.1.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / loudest);
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= gain;
            if (std::abs(sample) > highestPeak)
                throw std::runtime_error(fmt::format("it clips at level {}", decibels));
        }
    }
}

} // namespace

Stereo synthesise(const Score& score) {
    const bool loops = score.loopLength > 0;
    Stereo channels;
    for (const Score::Part& part : score.parts) {
        // Holds each pitch once per part, as the sound also depends on the part's voice.
        std::map<double, Samples> byPitch;
        for (const Note& note : part.notes) {
            Samples& sound = byPitch[note.pitch];
            if (sound.empty())
                sound = renderNote(part.voice, note.pitch);
            for (std::size_t side = 0; side < channels.size(); ++side) {
                // The squares of the two shares add up to 2 at any pan, so the power stays equal:
                // 1 and 1 in the middle, 0 and about 1.41 at the far right.
                const double share = std::sqrt(side == 0 ? 1 - part.pan : 1 + part.pan);
                mixInto(channels[side], sound, samplesIn(note.time), note.gain * share);
            }
        }
    }
    for (std::size_t side = 0; side < channels.size(); ++side) {
        // The reverberation works on a copy, so the channel can be mixed into safely. The 37
        // samples of spread make the second channel's echoes differ from the first's.
        if (score.room > 0)
            mixInto(channels[side], reverberation(channels[side], side * 37), 0, score.room);
        if (loops)
            foldIntoLoop(channels[side], samplesIn(score.loopLength));
    }
    setLevel(channels, score.level);
    // A loop must keep its exact length, or its beat would slip at the seam.
    if (!loops)
        trimTail(channels);
    return channels;
}

std::string encodeWav(const Stereo& channels) {
    std::string wav;
    // Writes the lowest byte first, as WAV requires. Negative samples keep their two's complement
    // in the low bytes: -1 becomes FF FF.
    const auto put = [&wav](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> 8 * i);
    };
    constexpr int formatSize = 16, pcm = 1, bitsPerSample = 16;
    const std::size_t frameSize = channels.size() * bitsPerSample / 8;
    const std::size_t dataSize = channels[0].size() * frameSize;

    wav += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", two chunk headers of 8, the format and
    // the data.
    put(20 + formatSize + dataSize, 4);
    wav += "WAVEfmt ";
    put(formatSize, 4);
    put(pcm, 2);
    put(channels.size(), 2);
    put(sampleRate, 4);
    put(sampleRate * frameSize, 4);
    put(frameSize, 2);
    put(bitsPerSample, 2);
    wav += "data";
    put(dataSize, 4);
    // The channels alternate sample by sample, left first. setLevel() has kept the peaks at 0.9 or
    // below, so the product fits 16 bits.
    for (std::size_t i = 0; i < channels[0].size(); ++i)
        for (const Samples& channel : channels)
            put(static_cast<std::size_t>(std::lround(channel[i] * 32767)), 2);
    return wav;
}

} // namespace baker
