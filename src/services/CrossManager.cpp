/*
 * Turns promotion and notice documents into a numbered list of picture URLs and packages in the
 * settings, and starts downloading the pictures that are not on disk yet. Both readers end in
 * storePromotions, but setCrossJson gets there only past the deny list, the play-count gate and
 * the country rules. Those rules read the game's identifier, play count, country and the member
 * names of an entry from the settings, so these must be set before a document is read. The free
 * functions at the end pass calls on to the host.
 */
#include "services/CrossManager.h"

#include "app/bridge/Host.h"
#include "engine/Engine.h"
#include "foundation/Json.h"
#include "foundation/qnutils.h"
#include "services/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace {

constexpr char orientationKey[] = "CDN_CROSS_SCREEN_ORIENTAL";

// Entries are stored under numbered keys, so index 0 is "CDN_CROSS_URL0", and packageKey must be
// given the same index to find its partner.
std::string urlKey(int index) {
    return fmt::format("CDN_CROSS_URL{}", index);
}

std::string packageKey(int index) {
    return fmt::format("CDN_CROSS_PACKAGE{}", index);
}

} // namespace

RefPtr<CrossManager> CrossManager::s_instance;

CrossManager* CrossManager::getInstance() {
    if (!s_instance)
        s_instance = makeRef<CrossManager>();
    return s_instance;
}

void CrossManager::purgeCrossManager() {
    s_instance.reset();
}

Settings& CrossManager::store() {
    return Engine::get().settings();
}

void CrossManager::setCrossCDNEnable(bool on) {
    // The switch is a plain member and not a setting. It starts off in each new instance, so it
    // has to be switched on before the first document is read.
    m_bCDNEnable = on;
    if (on)
        return;
    setCrossOn(false);
    setCrossCnt(0);
    setCrossIndex(0);
}

void CrossManager::setCrossJson(std::string_view json) {
    const std::optional<JsonValue> document = JsonValue::parseObject(json);
    // The gate has to come last in this chain because it writes to the settings. A document that
    // is unreadable or denies this game therefore does not count towards the interval.
    if (!document || content::listsId((*document)["DENY_APPID"].asString(), getAID()) ||
        !passPlayCountGate(*document))
        return;

    // isOfferedIn takes only an empty text as an unknown country. A stored "null" would otherwise
    // be compared as the code "nu" and pass a deny list.
    const std::string country = content::isKnownCountry(getCountry()) ? getCountry() : "";
    std::vector<Promotion> promotions;
    for (const JsonValue& entry : (*document)["PACKAGE"].elements()) {
        // The member names come from the settings, so one document can serve several picture sizes
        // and stores. An absent member becomes "empty", which storePromotions skips.
        Promotion promotion{entry[getCrossSize()].asString(content::missing),
                            entry[getCrossOs()].asString(content::missing)};
        if (!qnutils::iequals(promotion.package, getAID()) &&
            content::isOfferedIn(country, entry["ALLOW_CONTRY_CODE"].asString(),
                                 entry["DENY_CONTRY_CODE"].asString()))
            promotions.push_back(std::move(promotion));
    }
    storePromotions(promotions);
    // Counting starts again from this document once a pop-up is pending. If none is, the count
    // stays at or above the interval and the next document passes the gate as well.
    if (getCrossOn())
        setCDNCrossSkipPlayCnt(0);
}

/// The first document after the start count passes; later ones pass once the interval is counted out.
bool CrossManager::passPlayCountGate(const JsonValue& document) {
    setCDNCrossStartPlayCnt(document["START_PLAY_COUNT"].asInt());
    setCDNCrossDelayPlayCnt(document["EXEC_PLAY_COUNT"].asInt());
    if (getPlayCnt() < getCDNCrossStartPlayCnt())
        return false;
    const int interval = getCDNCrossDelayPlayCnt();
    // Before the first pass the interval counts as already served. With an interval of 3 the first
    // document makes the count 4 and passes; after the reset to 0 the next ones make it 1, 2 and
    // 3, and the third passes.
    const int skipped = getCDNCrossStartOn() ? getCDNCrossSkipPlayCnt() : interval;
    setCDNCrossStartOn(true);
    // The cap keeps the addition from overflowing: a count at the int maximum is lowered by one
    // and then raised back to it.
    setCDNCrossSkipPlayCnt(std::min(skipped, std::numeric_limits<int>::max() - 1) + 1);
    return getCDNCrossSkipPlayCnt() >= interval;
}

void CrossManager::setCrossCDNJson(std::string_view json) {
    const std::optional<JsonValue> document = JsonValue::parseObject(json);
    if (!document)
        return;
    std::vector<Promotion> promotions;
    for (const JsonValue& entry : (*document)["notilist"].elements())
        promotions.push_back(
            {entry["url"].asString(content::missing), entry["id"].asString(content::missing)});
    storePromotions(promotions);
}

void CrossManager::storePromotions(const std::vector<Promotion>& promotions) {
    // Counts the stored entries, not the ones read, so that skipped entries leave no gap. If the
    // second of three is "empty", the third is stored under index 1 and the count is 2.
    int count = 0;
    for (const auto& [picture, package] : promotions) {
        if (!m_bCDNEnable || content::isMissing(picture) || content::isMissing(package))
            continue;
        const std::string url = picture + "." + getCrossImgExt();
        setCrossOn(true);
        setCrossUrl(count, url);
        setCrossPackage(count, package);
        // findCrossPicture reads the URL back from the settings, so setCrossUrl has to run first.
        // The download's callback is empty because the picture is found later by looking for its
        // file.
        if (!findCrossPicture(count))
            content::downloadPicture(url, {this, [](const std::string&) {}});
        ++count;
    }
    setCrossCnt(count);
    // The new list overwrites the old one from index 0, so showing must start there too. While the
    // switch is off no entry is stored, and both values become 0.
    setCrossIndex(0);
}

std::string CrossManager::getCrossUrl(int index) const {
    return store().getString(urlKey(index), content::missing);
}

void CrossManager::setCrossUrl(int index, std::string_view url) {
    store().setString(urlKey(index), url);
}

std::string CrossManager::getCrossPackage(int index) const {
    return store().getString(packageKey(index), content::missing);
}

void CrossManager::setCrossPackage(int index, std::string_view package) {
    store().setString(packageKey(index), package);
}

std::optional<std::string> CrossManager::findCrossPicture(int index) const {
    const std::optional<std::string> path = content::picturePath(getCrossUrl(index));
    return path && qnutils::bExistFile(*path) ? path : std::nullopt;
}

std::string CrossManager::getCrossCDNOrientation() const {
    // "col" is also the answer when nothing was stored; a stored value other than ORIENTAL_COL
    // reads as "row".
    return store().getInt(orientationKey, ORIENTAL_COL) == ORIENTAL_COL ? "col" : "row";
}

void CrossManager::setCrossCDNOrientation(Oriental_ orientation) {
    store().setInt(orientationKey, orientation);
}

void CrossManager::parse(std::vector<std::string>& out, std::string_view text, char separator) {
    qnutils::parse(out, text, separator);
}

void cross_goMarketApp(int kind, const std::string& package) {
    callHost(hostclass::crossManager, "cross_goMarketApp", kind, package);
}

void cross_setSubscribeTopic(const std::string& topic) {
    callHost(hostclass::crossManager, "cross_setSubscribeTopic", topic);
}

void cross_setUnsubscribeTopic(const std::string& topic) {
    callHost(hostclass::crossManager, "cross_setUnsubscribeTopic", topic);
}

// The quoted text is the name that the host is asked for, and it can differ from the function's
// own, as here and in the two device getters below.
void cross_toast(const std::string& text) {
    callHost(hostclass::crossManager, "cross_makeToast", text);
}

std::string cross_getDeviceCountry() {
    return callHost<std::string>(hostclass::crossManager, "cross_getCountry");
}

std::string cross_getDeviceLanguage() {
    return callHost<std::string>(hostclass::crossManager, "cross_getLanguage");
}

void cross_sendAnalytics(const std::string& a, const std::string& b) {
    callHost(hostclass::crossManager, "cross_sendAnalytics", a, b);
}
