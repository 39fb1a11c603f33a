/*
 * Plays effects and background music and passes vibration requests to the host. soundLoad fills
 * the effect list from a property list and starts a timer that counts down each effect's waiting
 * time. playSoundEffect looks effects up in that list, so it plays nothing before soundLoad has
 * run.
 */
#include "app/AppManager.h"

#include "app/bridge/HostCalls.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "engine/io/PropertyList.h"

#include <algorithm>

namespace {

/// Seconds between two plays of the effects that one shot can set off many times. Others overlap freely.
float cooldownOf(std::string_view id) {
    if (id == "SND_GAME_BLOCK_REMOVE" || id == "SND_GAME_BLOCK_REMOVE_ITEM")
        return 0.239f;
    return id == "SND_GAME_ARCADE_NOUP" ? 0.51f : 0;
}

std::string soundPath(std::string_view file) {
    return std::string("mfx/").append(file);
}

Audio& audio() {
    return Engine::get().audio();
}

} // namespace

void AppManager::soundLoad() {
    // A filled list ends the call, which also keeps the timer from being scheduled again.
    if (!m_soundList.empty())
        return;
    for (const auto& [id, file] : loadPropertyList(Engine::get().files(), "raw/SoundEffects.plist")) {
        const SoundEffect effect{.path = soundPath(file), .loaded = true, .cooldown = cooldownOf(id)};
        audio().preloadEffect(effect.path);
        m_soundList.emplace(id, effect);
    }
    Engine::get().scheduler().schedule(this, &AppManager::soundTimeElapse, frameSeconds);
}

void AppManager::soundUnLoad() {
    for (auto& [id, effect] : m_soundList) {
        effect.loaded = false;
        audio().unloadEffect(effect.path);
    }
}

void AppManager::soundTimeElapse(float dt) {
    // Stops at 0, which means ready. With ticks of 0.1, a wait of 0.239 goes to 0.139, 0.039 and
    // 0, so the effect can play again after three ticks.
    for (auto& [id, effect] : m_soundList)
        effect.wait = std::max(effect.wait - dt, 0.0f);
}

// Returns 0 when nothing is played: for an unknown or unloaded effect, with sound off, or during
// the cooldown.
int AppManager::playSoundEffect(std::string_view id) {
    const auto found = m_soundList.find(id);
    if (found == m_soundList.end())
        return 0;
    SoundEffect& effect = found->second;
    if (!effect.loaded || !getSoundOn() || effect.wait > 0)
        return 0;
    effect.wait = effect.cooldown;
    return static_cast<int>(audio().playEffect(effect.path));
}

void AppManager::stopSoundEffect(int handle) {
    audio().stopEffect(static_cast<EffectHandle>(handle));
}

void AppManager::playBackgroundTrack(std::string_view file) {
    // Comes before the check of the setting, so the old track ends even when music is switched off
    // and no new one starts.
    stopBackgroundTrack();
    if (!getMusicOn())
        return;
    const std::string path = soundPath(file);
    audio().preloadBackgroundMusic(path);
    audio().playBackgroundMusic(path, true);
}

void AppManager::stopBackgroundTrack() {
    audio().stopBackgroundMusic();
}

void AppManager::soundResume() {
    audio().resumeBackgroundMusic();
    // An effect left paused would hold its channel for the rest of the run.
    audio().resumeAllEffects();
}

void AppManager::vibrate(std::int64_t ms) {
    vibrateJNI(ms);
}
