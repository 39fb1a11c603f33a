// What the game asks of its host. Call on the engine thread. When the host lacks a method, the call does
// nothing and gives false, 0 or "".
#pragma once

#include "app/JsonObject.h"

#include <cstdint>
#include <span>
#include <string>

// Game services

/// The host's direct answer, or {"ret_code": "50001"} when it gave none that parses.
Json::Value qnPlayGameMessage(const Json::Value& request);

/// {"cmd": cmd, members...}
Json::Value makeCommand(const char* cmd, JsonMembers members = {});
/// `sendHostCommand("startmatch", {{"value", 0}})`
void sendHostCommand(const char* cmd, JsonMembers members = {});

enum class Delivery { Reliable, Unreliable };

/// Sends a message to the other device of an online match, in the "sndmsg" or "sndmsgun" envelope:
/// `sendToOpponent(makeCommand("mg_rty"))`.
void sendToOpponent(const Json::Value& message, Delivery delivery = Delivery::Reliable);

// The store

/// A finished purchase, which the host offers again and again until it is confirmed.
struct _PaymentData {
    std::int64_t id = 0;    ///< 0 when no purchase waits.
    std::int64_t state = 0; ///< 0 while its gold is still to be credited.
    std::int64_t value = 0;
    std::string text;
    std::string productId;
};

/// The result comes later, through NativeonPurchasedEnd or getPayment.
void purchase(const std::string& payload, const std::string& productId, int price);
_PaymentData getPayment();
void confirmPayment(int id);

// Advertisements and offers

void showAd(int kind);
void hideAd();
void createMidAd();
int showMidAd(int kind);
void hideMidAd();
void createFullAD();
void showFullAd();
/// The outcome comes later, through the RewardListener.
void showRewardVideo();
bool getRewardVideoState();
int checkTapjoy();
void engageTapjoy();
void openTapjoy();
void goWithKesh();

// Analytics and notices

/// Tells both of the host's trackers which screen is showing.
void reportScreen(const std::string& screen);
void sendTrackerScreenInfo(const std::string& screen);
void sendScreenname(const std::string& screen);
void sendTrackerInfo(const std::string& screen, const std::string& category, const std::string& action,
                     const std::string& label, std::int64_t count);
void sendPaymentInfo(const std::string& first, const std::string& second, const std::string& third,
                     float amount, const std::string& fourth);
void sendAnalytics(const std::string& name, const std::string& value);
void sendUserProperty(const std::string& name, const std::string& value);
void igaworksendsession();
void setSubscribeTopic(const std::string& topic);
void setUnsubscribeTopic(const std::string& topic);

// Pages outside the game

void openUrl(const std::string& url);
void goUpdate(int kind, const std::string& package);
void goMarketApp(int kind, const std::string& package);
/// This game's own store page.
void gomyapp();
void goGoogleVelnor();
void goVelnor(int page);
void goVelnorYouTube();
void goshare(int kind);
void kkoCSMailTo(const std::string& text);
void checkAgree();

// The device

void toast(const std::string& text);
void toastLong(const std::string& text);
void vibrateJNI(std::int64_t ms);
void vibrateWithPatternJNI(std::span<const std::int64_t, 8> pattern, int repeat);
void cancelVibrateJNI();
/// Has no effect: no host shows this button.
void plusBtn_visible(bool, bool);
void plusBtn_pos(float a, float b, float c, float d, float e, float f);
bool checkNet();
bool checkSoundMode();
std::string getDeviceCountry();
std::string getDeviceLanguage();
std::string getDeviceId();
std::string getDeviceUuid();
std::string getPhoneNumber();
void showHeap();
