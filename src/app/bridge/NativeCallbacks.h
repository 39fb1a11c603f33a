// What a host tells the game. Each function bears the name under which a Java host declares it, and all
// but NativeQnPlayGameMessageEnd belong to the engine thread.
#pragma once

#include <string>

class QnLayer;

/// From the end of the launch sequence until shut-down.
extern bool g_bAppInitEnd;
/// The game went to the background and its music has not been resumed yet.
extern bool g_pauseApp;
/// The host lets the agreement screen start; see AppManager::checkAndroidAgree.
extern bool continueAndroidAgree;

/// The manager's main layer; null before launch, after shut-down and while no scene runs.
QnLayer* runningMainLayer();

/// Queues one game-service message: {"cmd", "ret_code", "rmsg"}. Any thread may call it, also before launch;
/// after shut-down the message is dropped.
void NativeQnPlayGameMessageEnd(std::string json);

// These are dropped unless g_bAppInitEnd is set.

/// {"result": "success", "pid": product id} credits that pack.
void NativeonPurchasedEnd(const std::string& json);
void NativeVideoSet(bool available);
void NativeVideoReward(int amount);
void NativeSetSoundMuteOn();
void NativeSetSoundMuteOff();

/// Resumes the music after a trip to the background.
void NativeSetSoundResume();
/// Pauses the main layer without going to the background.
void NativeSetPause();
void NativeContinueGame(bool proceed);
/// Closes the game.
void NativeGoEnd();
/// Accepted and ignored.
void NativeCountryCode(int code);
/// A flag that is kept for the host. It needs the engine's settings, and reads as false without them.
void NativeSetCloudReset(bool reset);
bool NativeGetCloudReset();
