/*
 * Turns the game's requests into calls on static methods of the host, by way of `callHost`. The
 * C++ types of the arguments and of the result make up the signature that the host is asked for,
 * so a changed parameter type here asks for a different method. Game-service requests share one
 * method and travel as JSON text; most other functions have a host method of their own. No failure
 * is reported: an absent method looks the same as an answer of false, 0 or an empty string.
 */
#include "app/bridge/HostCalls.h"

#include "app/bridge/Host.h"
#include "foundation/Json.h"
#include "foundation/qnutils.h"

#include <cstdlib>

using hostclass::appActivity;
using hostclass::jniMethods;

namespace {

// The one way out for game-service JSON. The answer is the host's immediate one; what happens
// later arrives through NativeQnPlayGameMessageEnd.
std::string sendRequest(const Json::Value& request) {
    return callHost<std::string>(appActivity, "qnPlayGameMessage", request.toStyledString());
}

// Reads digits up to the first other character: "12ab" gives 12, and text without a leading number
// gives 0. Numbers too large stop at the limits of the 64-bit type.
std::int64_t leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

Json::Value qnPlayGameMessage(const Json::Value& request) {
    if (const auto answer = JsonValue::parseObject(sendRequest(request)))
        return answer->value();
    // Callers can read "ret_code" without first asking if the host answered. The code is a string,
    // not a number.
    return makeObject({{"ret_code", "50001"}});
}

Json::Value makeCommand(const char* cmd, JsonMembers members) {
    Json::Value command = makeObject(members);
    // Set after the members, so `cmd` wins over a member of the same name.
    command["cmd"] = cmd;
    return command;
}

// Drops the direct answer; use `qnPlayGameMessage` where the caller needs it.
void sendHostCommand(const char* cmd, JsonMembers members) {
    sendRequest(makeCommand(cmd, members));
}

// The message becomes a string inside the envelope, not a nested object: `makeCommand("mg_rty")`
// is written out as text, and that text is the value of "rmsg" in the outer command. The receiving
// side has to parse twice.
void sendToOpponent(const Json::Value& message, Delivery delivery) {
    sendHostCommand(delivery == Delivery::Reliable ? "sndmsg" : "sndmsgun",
                    {{"rmsg", message.toStyledString()}});
}

// Takes apart one line of text from the host. "7|memo|gold1|0|500" gives id 7, text "memo",
// product "gold1", state 0 and value 500.
_PaymentData getPayment() {
    // The order of the pieces in the host's text, which differs from the order of the fields in
    // `_PaymentData`. `Count` must stay last, as it gives the number of pieces.
    enum Piece { Id, Text, ProductId, State, Value, Count };
    auto pieces = qnutils::str_split(callHost<std::string>(jniMethods, "getPayment"), '|');
    // Fills a short answer up with empty pieces, so the indexing below stays in range. Without a
    // host the numbers become 0, and an id of 0 means that no purchase waits. Surplus pieces are
    // cut off.
    pieces.resize(Count);
    return {
        .id = leadingNumber(pieces[Id]),
        .state = leadingNumber(pieces[State]),
        .value = leadingNumber(pieces[Value]),
        .text = pieces[Text],
        .productId = pieces[ProductId],
    };
}

void reportScreen(const std::string& screen) {
    sendTrackerScreenInfo(screen);
    sendScreenname(screen);
}

void gomyapp() {
    constexpr int storePage = 4;
    goMarketApp(storePage, "com.velnor.carrom");
}

void vibrateWithPatternJNI(std::span<const std::int64_t, 8> pattern, int repeat) {
    // The parentheses matter: braces would deduce a vector of two iterators instead of eight
    // numbers. The vector is what gives the signature "([JI)V".
    callHost(jniMethods, "vibrateWithPattern", std::vector(pattern.begin(), pattern.end()), repeat);
}

void plusBtn_visible(bool, bool) {}

// The rest pass straight through.

void purchase(const std::string& payload, const std::string& productId, int price) {
    // The signature is "(Ljava/lang/String;Ljava/lang/String;I)V". Text must reach `callHost` as
    // std::string, since a bare literal has no type code and does not compile.
    callHost(jniMethods, "purchase", payload, productId, price);
}

void confirmPayment(int id) {
    callHost(jniMethods, "confirmPayment", id);
}

void showAd(int kind) {
    callHost(jniMethods, "showAd", kind);
}

void hideAd() {
    callHost(jniMethods, "hideAd");
}

void createMidAd() {
    callHost(jniMethods, "createMidAd");
}

int showMidAd(int kind) {
    // The result type belongs to the signature, here "(I)I". Calling without `<int>` would ask for
    // "(I)V", another method, so the result must be named even where nobody uses it.
    return callHost<int>(jniMethods, "showMidAd", kind);
}

void hideMidAd() {
    callHost(jniMethods, "hideMidAd");
}

void createFullAD() {
    callHost(jniMethods, "createFullAD");
}

void showFullAd() {
    callHost(jniMethods, "showFullAd");
}

void showRewardVideo() {
    // The host's name differs from the function's here, as it does in `getRewardVideoState`,
    // `toast` and `getDeviceCountry`. The strings are the contract with the host and must survive
    // a renaming on this side.
    callHost(jniMethods, "showVideoAd");
}

bool getRewardVideoState() {
    return callHost<bool>(jniMethods, "getAdmobRewardState");
}

int checkTapjoy() {
    return callHost<int>(appActivity, "checkTapjoy");
}

void engageTapjoy() {
    callHost(appActivity, "engagementTapjoy");
}

void openTapjoy() {
    callHost(appActivity, "openTapjoy");
}

void goWithKesh() {
    callHost(jniMethods, "goWithKesh");
}

void sendTrackerScreenInfo(const std::string& screen) {
    callHost(jniMethods, "sendTrackerScreenInfo", screen);
}

void sendScreenname(const std::string& screen) {
    callHost(jniMethods, "sendScreenname", screen);
}

void sendTrackerInfo(const std::string& screen, const std::string& category, const std::string& action,
                     const std::string& label, std::int64_t count) {
    // `count` is 64 bits wide, so the signature ends in "J)V"; an int argument would turn that
    // into "I)V".
    callHost(jniMethods, "sendTrackerInfo", screen, category, action, label, count);
}

void sendPaymentInfo(const std::string& first, const std::string& second, const std::string& third,
                     float amount, const std::string& fourth) {
    callHost(jniMethods, "sendPaymentInfo", first, second, third, amount, fourth);
}

void sendAnalytics(const std::string& name, const std::string& value) {
    callHost(jniMethods, "sendAnalytics", name, value);
}

void sendUserProperty(const std::string& name, const std::string& value) {
    callHost(jniMethods, "sendUserProperty", name, value);
}

void igaworksendsession() {
    callHost(appActivity, "igaworksendsession");
}

void setSubscribeTopic(const std::string& topic) {
    callHost(jniMethods, "setSubscribeTopic", topic);
}

void setUnsubscribeTopic(const std::string& topic) {
    callHost(jniMethods, "setUnsubscribeTopic", topic);
}

void openUrl(const std::string& url) {
    callHost(jniMethods, "openUrl", url);
}

void goUpdate(int kind, const std::string& package) {
    callHost(jniMethods, "goUpdate", kind, package);
}

void goMarketApp(int kind, const std::string& package) {
    callHost(jniMethods, "goMarketApp", kind, package);
}

void goGoogleVelnor() {
    callHost(jniMethods, "goGoogleVelnor");
}

void goVelnor(int page) {
    callHost(jniMethods, "goVelnor", page);
}

void goVelnorYouTube() {
    callHost(jniMethods, "goVelnorYouTube");
}

void goshare(int kind) {
    callHost(jniMethods, "goshare", kind);
}

void kkoCSMailTo(const std::string& text) {
    callHost(jniMethods, "kkoCSMailTo", text);
}

void checkAgree() {
    callHost(jniMethods, "checkAgree");
}

void toast(const std::string& text) {
    callHost(jniMethods, "makeToast", text);
}

void toastLong(const std::string& text) {
    callHost(jniMethods, "makeToastLong", text);
}

void vibrateJNI(std::int64_t ms) {
    callHost(jniMethods, "vibrate", ms);
}

void cancelVibrateJNI() {
    callHost(jniMethods, "cancelVibrate");
}

void plusBtn_pos(float a, float b, float c, float d, float e, float f) {
    callHost(jniMethods, "plusBtn_pos", a, b, c, d, e, f);
}

bool checkNet() {
    // False means either no network or no answer from the host; the two can't be told apart here.
    return callHost<bool>(jniMethods, "checkNet");
}

bool checkSoundMode() {
    return callHost<bool>(jniMethods, "checkSoundMode");
}

std::string getDeviceCountry() {
    return callHost<std::string>(jniMethods, "getCountry");
}

std::string getDeviceLanguage() {
    return callHost<std::string>(jniMethods, "getLanguage");
}

std::string getDeviceId() {
    return callHost<std::string>(jniMethods, "getDeviceId");
}

std::string getDeviceUuid() {
    return callHost<std::string>(jniMethods, "getDeviceUuid");
}

std::string getPhoneNumber() {
    return callHost<std::string>(jniMethods, "getPhoneNumber");
}

void showHeap() {
    callHost(jniMethods, "showHeap");
}
