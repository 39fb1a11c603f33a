/*
 * Plays effects and one piece of music through a backend that is opened on first use. If no mixer
 * opens, a plain AudioBackend takes its place, so callers need no check.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/sdl/MixerBackend.h"

#include <algorithm>

// `backend` must not be null. It receives the volume chosen earlier, and the music name is cleared
// because it has started nothing.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = std::move(backend);
    m_backend->setMusicVolume(m_musicVolume);
    m_music.clear();
}

void Audio::end() {
    // Leaves a backend in place, so later calls don't open the mixer again.
    setBackend(std::make_unique<AudioBackend>());
}

AudioBackend& Audio::backend() {
    if (!m_backend) {
        auto mixer = openMixerBackend(Engine::get().files());
        setBackend(mixer ? std::move(mixer) : std::make_unique<AudioBackend>());
    }
    return *m_backend;
}

void Audio::unloadEffect(const std::string& file) {
    if (m_backend)
        m_backend->unloadEffect(file);
}

EffectHandle Audio::playEffect(const std::string& file) {
    // A failed effect uses up its number too; 0 is left to mean failure.
    const EffectHandle handle = ++m_lastHandle;
    return backend().playEffect(file, handle) ? handle : 0;
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    if (backend().playMusic(file, loop))
        m_music = file;
    m_musicPaused = false;
}

void Audio::stopBackgroundMusic() {
    // A name is set only after a backend has played it, so past this test `m_backend` exists.
    if (m_music.empty())
        return;
    m_backend->stopMusic();
    m_music.clear();
}

void Audio::setMusicPaused(bool paused) {
    if (m_music.empty())
        return;
    m_backend->setMusicPaused(paused);
    m_musicPaused = paused;
}

bool Audio::isBackgroundMusicPlaying() const {
    return !m_music.empty() && !m_musicPaused && !m_backend->hasMusicEnded();
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_backend)
        m_backend->setMusicVolume(m_musicVolume);
}
