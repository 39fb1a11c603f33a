/*
 * Passes on what a host reports, mostly to the manager. Calls that need the manager check
 * `g_bAppInitEnd` first, and those that need only the engine ask if it exists, so a host may call
 * at odd moments of launch and shut-down. What comes too early is dropped, not kept for later,
 * except for game-service messages, which go into a queue.
 */
#include "app/bridge/NativeCallbacks.h"

#include "app/AppManager.h"
#include "engine/Engine.h"
#include "foundation/QnLayer.h"

bool g_bAppInitEnd = false;
bool g_pauseApp = false;
bool continueAndroidAgree = false;

namespace {

// Switches music and effects together.
void setAudible(bool audible) {
    if (!g_bAppInitEnd)
        return;
    appManager().setMusicOn(audible);
    appManager().setSoundOn(audible);
}

} // namespace

void NativeQnPlayGameMessageEnd(std::string json) {
    AppManager::setGameMessage(std::move(json));
}

void NativeonPurchasedEnd(const std::string& json) {
    if (g_bAppInitEnd)
        appManager().onPurchasedEnd(json);
}

void NativeVideoSet(bool available) {
    if (g_bAppInitEnd)
        appManager().onChangeState(available);
}

void NativeVideoReward(int amount) {
    if (g_bAppInitEnd)
        appManager().onReward(amount);
}

void NativeSetSoundMuteOn() {
    setAudible(false);
}

void NativeSetSoundMuteOff() {
    setAudible(true);
}

void NativeSetSoundResume() {
    // The flag is cleared even when the manager is not up, and a second call without another pause
    // does nothing.
    if (std::exchange(g_pauseApp, false) && g_bAppInitEnd)
        appManager().soundResume();
}

void NativeSetPause() {
    if (QnLayer* layer = runningMainLayer())
        layer->onPause();
}

void NativeContinueGame(bool proceed) {
    continueAndroidAgree = proceed;
}

void NativeGoEnd() {
    if (Engine::exists())
        Engine::get().quit();
}

void NativeCountryCode(int /*code*/) {}

void NativeSetCloudReset(bool reset) {
    if (Engine::exists())
        AppManager::setCloudRest(reset);
}

bool NativeGetCloudReset() {
    return Engine::exists() && AppManager::getCloudRest();
}

QnLayer* runningMainLayer() {
    // The order matters: the engine is asked for its scene only once the launch has ended, and the
    // manager only while a scene runs.
    return g_bAppInitEnd && Engine::get().getRunningScene() ? appManager().getMainLayer() : nullptr;
}
