/*
 * Asks the reward server for door rewards and coupon results, and encrypts or decrypts JSON texts.
 * Each request stores its callback and posts a form; the matching End method reads the plain-text
 * answer, changes the gold and runs the callback. A failed request changes nothing and leaves the
 * callback stored.
 */
#include "app/AppManager.h"

#include "BuildSettings.h"
#include "app/ServerAddresses.h"
#include "app/bridge/HostCalls.h"
#include "engine/Engine.h"
#include "engine/io/HttpClient.h"
#include "foundation/Bytes.h"
#include "foundation/Seed.h"

#include <fmt/core.h>

#include <charconv>

namespace {

constexpr int serverPort = 33364;
constexpr int gameId = 1323;

struct Coupon {
    std::string_view letter;
    int gold;
};

/// By kind.
constexpr Coupon coupons[] = {{"A", 200}, {"B", 400}, {"C", 50}, {"D", 50}, {"E", 100}};
// Lies outside the indexes of the table above, so it must be tested for before the table is used.
constexpr int unknownCouponKind = -1;
constexpr int knownCouponErrors[] = {1, 2, 3, 4, 98, 99};
constexpr int otherCouponError = 1;

/// Empty, which makes a request fail, when no server is configured.
std::string serverUrl(std::string_view page) {
    const std::string& host = ServerAddresses::get().rewardHost;
    return host.empty() ? "" : fmt::format("http://{}:{}/VelnorGameData/{}", host, serverPort, page);
}

// Percent-encodes byte by byte, so "a b&c" becomes "a%20b%26c" and a UTF-8 letter of two bytes
// becomes two escapes.
std::string formEncoded(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '-' || c == '.' || c == '_';
        // The cast keeps bytes above 127 from being formatted as negative numbers.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

/// 0 unless the whole text is one decimal number.
int wholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // "-50" gives -50, while "12a" gives 0 because parsing stops before the end. A number too
    // large for int also gives 0, since from_chars then leaves the variable untouched.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

/// The answer is "OK", a separator and a letter.
int couponKindOf(std::string_view answer) {
    // The length is checked first because substr throws when it starts past the end, as it would
    // for a bare "OK". The answer "OK:b" gives "b", which matches kind 1 and its 400 gold.
    const std::string_view letter = answer.size() > 3 ? answer.substr(3, 1) : "";
    for (int kind = 0; kind < std::ssize(coupons); ++kind) {
        if (qnutils::iequals(letter, coupons[kind].letter))
            return kind;
    }
    return unknownCouponKind;
}

/// The answer is "ERR" and two digits.
int couponErrorOf(std::string_view answer) {
    // The caller has checked for "ERR", so the text has the three characters that substr skips.
    // Both digits are needed: "ERR04" gives 4, but "ERR4" falls through to the general error.
    for (const int error : knownCouponErrors) {
        if (answer.substr(3, 2) == fmt::format("{:02}", error))
            return error;
    }
    return otherCouponError;
}

} // namespace

void AppManager::conSvrData(std::string url, std::string body, ResponseHandler handler, void* userData) {
    // The request is worth trying whatever the host thinks of the network.
    checkNet();
    Engine::get().http().send({.method = HttpRequest::Method::Post,
                               .url = std::move(url),
                               .body = std::move(body),
                               .userData = userData},
                              std::move(handler));
}

void AppManager::conSvr(std::string url, std::string body, ResponseHandler handler) {
    conSvrData(std::move(url), std::move(body), std::move(handler), nullptr);
}

void AppManager::connectDoor(Callback<void()> onEnd) {
    setQNDoorEndCallback(std::move(onEnd));
    conSvr(serverUrl("GameReward.aspx"), fmt::format("idx={}&gameid={}", formEncoded(getUUID()), gameId),
           {this, &AppManager::connectDoorEnd});
}

void AppManager::connectDoorEnd(const HttpResponse& response) {
    if (!response.succeeded)
        return;
    // A negative answer takes gold back.
    m_doorReward = wholeNumber(response.body);
    // Goes to the save data directly, because creditGold would turn a negative reward into 0.
    m_saveData->addGold(m_doorReward);
    saveAndSync();
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one for another request.
    std::exchange(m_doorCallback, {})();
}

// The code is read from m_couponCode, which has to be set before this call.
void AppManager::connectCoupon(Callback<void()> onEnd) {
    setQNCouponEndCallback(std::move(onEnd));
    conSvr(serverUrl("CouponCheck.aspx"), "coupon=" + formEncoded(m_couponCode),
           {this, &AppManager::connectCouponEnd});
}

// An answer that starts with neither "OK" nor "ERR" leaves the last error and kind as they were,
// yet the callback still runs.
void AppManager::connectCouponEnd(const HttpResponse& response) {
    if (!response.succeeded)
        return;
    const std::string_view answer = response.body;
    if (qnutils::istartsWith(answer, "OK")) {
        m_couponError = 0;
        m_couponKind = couponKindOf(answer);
        // An accepted coupon with an unknown letter counts as a success, but brings no gold.
        if (m_couponKind != unknownCouponKind)
            creditGold(coupons[m_couponKind].gold);
    } else if (qnutils::istartsWith(answer, "ERR")) {
        m_couponError = couponErrorOf(answer);
    }
    std::exchange(m_couponCallback, {})();
}

// Base64 comes last because the encrypted bytes are not text. decriptJsonData undoes the steps in
// reverse order with the same key and start value.
std::string AppManager::makeJsonData(const Json::Value& value) {
    return base64_encode(
        qnutils::SEED_CBC_PKCS5_ENCRYPT(build::cipherKey, build::cipherIv, value.toStyledString()));
}

// A text that cannot be decrypted gives an empty string, so callers cannot tell it from an
// encrypted empty one.
std::string AppManager::decriptJsonData(std::string_view text) {
    return qnutils::SEED_CBC_PKCS5_DECRYPT(build::cipherKey, build::cipherIv, base64_decode(text))
        .value_or("");
}
