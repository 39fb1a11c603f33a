/*
 * Fetches two JSON documents in turn, then the pictures they name, and lets the wall be shown once
 * everything is on disk. connect_cdn resets the state and asks for the main document, which leads
 * to the category document, and that one fills g_etcInfo and m_iconList. Two counters follow the
 * pictures that are found or downloaded. package_install_check compares them with the lists after
 * the parsing and after each answer that raised a counter, and sets m_bReady last.
 */
#include "services/MoreManager.h"

#include "app/ServerAddresses.h"
#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "foundation/Json.h"
#include "foundation/qnutils.h"
#include "services/Content.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct StoreKeys {
    std::string_view package;
    std::string_view allowList;
    std::string_view denyList;
};

constexpr StoreKeys androidKeys{"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"};
constexpr StoreKeys iosKeys{"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};

/// The wall draws from the C library's generator, so that it leaves the game's own sequence alone.
void seedFromClock() {
    std::srand(static_cast<unsigned>(Engine::get().wallTime()));
}

/// Turns the URL into the picture's path if it is on disk already.
bool findOnDisk(std::string& img) {
    const std::optional<std::string> path = content::picturePath(img);
    if (!path || !MoreManager::is_exist_file(*path))
        return false;
    img = *path;
    return true;
}

/// Deletes and forgets a file that is no picture, so that the next load fetches it again.
bool verifyPicture(std::string& path) {
    if (path.empty())
        return false;
    if (Engine::get().textures().load(path))
        return true;
    std::remove(path.c_str());
    path.clear();
    return false;
}

} // namespace

RefPtr<MoreManager> MoreManager::m_Instance;
std::array<MoreManager::Decoration, 6> MoreManager::g_etcInfo;

MoreManager* MoreManager::getInstance() {
    if (!m_Instance)
        m_Instance = makeRef<MoreManager>();
    return m_Instance;
}

void MoreManager::closeInstance() {
    m_Instance.reset();
}

void MoreManager::connect_cdn(TARN_OS os, TARN_IMGTYPE imageType, TARN_SCREEN screen, std::string package,
                              std::string country, bool skipFirst) {
    // Pending answers are aimed at the old target, so it must be replaced before the fetch below
    // uses it. m_installList is not reset: packages reported ahead of the load still count.
    m_load = makeRef<Ref>();
    m_bSkipFirst = skipFirst;
    m_rate = defaultRate;
    m_bReady = false;
    m_bFirstCheck = true;
    m_iconReadyCnt = 0;
    m_etcReadyCnt = 0;
    m_iconList.clear();
    g_etcInfo = {};

    m_os = os;
    m_screen = screen;
    m_imgExt = imageType == TARN_IMGTYPE_WEBP ? ".webp" : ".png";
    m_package = std::move(package);
    m_country = std::move(country);
    content::fetch(content::joinUrl(ServerAddresses::get().contentUrl, "moregame/main.json"),
                   {m_load.get(), std::bind_front(&MoreManager::setMoreJson_main, this)});
}

void MoreManager::setMoreJson_main(std::string_view body) {
    constexpr std::string_view none = "none";
    const JsonValue document = JsonValue::parseOrEmpty(body);
    // A package that is not listed reads as "none", and so does a category without a URL. Either
    // one ends the load here, with m_bReady still false.
    const std::string category = document["APPS"][m_package].asString(none);
    const std::string url = document["CATEGORYS"][category].asString(none);
    if (!qnutils::istartsWith(category, none) && !qnutils::istartsWith(url, none))
        connect_cdn_new(url);
}

void MoreManager::connect_cdn_new(const std::string& url) {
    content::fetch(url, {m_load.get(), std::bind_front(&MoreManager::setMoreJson, this)});
}

void MoreManager::setMoreJson(std::string_view body) {
    const std::optional<JsonValue> parsed = JsonValue::parseObject(body);
    if (!parsed)
        return;
    const JsonValue& document = *parsed;
    if (content::listsId(document["DENY_APPID"].asString(), m_package))
        return;
    m_rate = document["RATE"].asInt(defaultRate);

    const std::string_view decorationKeys[] = {m_screen == TARN_SCREEN_ROW ? "BG_IMG_URL_ROW"
                                                                           : "BG_IMG_URL_COL",
                                               "GOTIT_IMG_URL",
                                               "ICONBACK_IMG_URL",
                                               "MORE_IMG_URL",
                                               "START_IMG_URL",
                                               "X_IMG_URL"};
    for (int i = 0; i < std::ssize(decorationKeys); ++i) {
        g_etcInfo[i].img = document[decorationKeys[i]].asString(content::missing);
        // Downloads begun for earlier decorations may still finish, but the count cannot reach six
        // without this one, so the wall stays hidden.
        if (content::isMissing(g_etcInfo[i].img))
            return;
        setEtcProc(i);
    }

    for (const JsonValue& entry : document["PACKAGE"].elements())
        addGame(entry);
    // If every picture was on disk already, no download answer will follow, and this call has to
    // make the wall ready.
    package_install_check();
}

void MoreManager::setEtcProc(int index) {
    Decoration& decoration = g_etcInfo.at(index);
    decoration.img += m_imgExt;
    decoration.loaded = findOnDisk(decoration.img);
    if (decoration.loaded)
        ++m_etcReadyCnt;
    else
        download(decoration.img);
}

void MoreManager::addGame(const JsonValue& entry) {
    const StoreKeys& keys = m_os == TARN_OS_ANDROID ? androidKeys : iosKeys;
    _IconInfo icon{.img = entry["IMG_URL"].asString(), .package = entry[keys.package].asString()};
    if (content::isBlank(icon.package) || content::isBlank(icon.img) ||
        qnutils::iequals(icon.package, m_package))
        return;
    if (!content::isOfferedIn(m_country, entry[keys.allowList].asString(), entry[keys.denyList].asString()))
        return;

    icon.img += m_imgExt;
    icon.flag = findOnDisk(icon.img);
    if (icon.flag)
        ++m_iconReadyCnt;
    else
        download(icon.img);
    // onPictureSaved looks for the URL in this list, so a picture's answer counts only if it comes
    // after this line.
    m_iconList.push_back(std::move(icon));
}

void MoreManager::download(const std::string& url) {
    // bind_front keeps its own copy of the URL, because onPictureSaved overwrites the img strings
    // while it is still comparing them with it.
    content::downloadPicture(url, {m_load.get(), std::bind_front(&MoreManager::onPictureSaved, this, url)});
}

void MoreManager::onPictureSaved(const std::string& url, const std::string& path) {
    const int readyBefore = m_iconReadyCnt + m_etcReadyCnt;
    const auto arrive = [&](std::string& img, int& onDisk, int& readyCount) {
        if (img != url)
            return;
        img = path;
        onDisk = 1;
        ++readyCount;
    };
    // The answer goes to each entry that waits for this URL. If two of twelve games share a
    // picture, its first answer raises the count by two, so twelve can still be reached.
    for (_IconInfo& icon : m_iconList)
        arrive(icon.img, icon.flag, m_iconReadyCnt);
    for (Decoration& decoration : g_etcInfo)
        arrive(decoration.img, decoration.loaded, m_etcReadyCnt);
    // A picture that two games share is answered twice, and the second answer has nothing to add.
    if (m_iconReadyCnt + m_etcReadyCnt != readyBefore)
        package_install_check();
}

void MoreManager::package_install_check() {
    // Every listed icon must have arrived, not just enough to fill the wall. With 14 games and 13
    // pictures the wall waits; with 11 games it cannot become ready in this load.
    if (m_etcReadyCnt != std::ssize(g_etcInfo) || m_iconReadyCnt < wallSize ||
        m_iconReadyCnt != std::ssize(m_iconList))
        return;
    // When a picture fails here the counters stay full, so no later answer repeats the check, and
    // it takes another connect_cdn to try again.
    for (Decoration& decoration : g_etcInfo) {
        decoration.loaded = verifyPicture(decoration.img);
        if (!decoration.loaded)
            return;
    }
    for (_IconInfo& icon : m_iconList) {
        if (!verifyPicture(icon.img))
            return;
        // From here on the flag means installed. A package reported later does not change it until
        // the next load.
        icon.flag = std::ranges::any_of(m_installList, std::bind_front(qnutils::iequals, icon.package));
    }
    m_bReady = true;
}

bool MoreManager::isMoreViewOk() {
    // The first call uses up the start-up chance even if the wall is not ready yet.
    if (!std::exchange(m_bFirstCheck, false))
        return m_bReady;
    if (m_bSkipFirst || !m_bReady)
        return false;
    seedFromClock();
    // With a rate of 10 the draws 0 to 9 say yes. A rate of 0 never does, and 100 always does.
    return std::rand() % 100 < m_rate;
}

void MoreManager::getIconlist(Icons& icons, _MoreEtcImgInfo& decorations) const {
    if (!m_bReady)
        return;
    decorations = {g_etcInfo[0].img, g_etcInfo[1].img, g_etcInfo[2].img,
                   g_etcInfo[3].img, g_etcInfo[4].img, g_etcInfo[5].img};
    seedFromClock();
    // Each drawn entry leaves the copy, so none is handed out twice and m_iconList stays whole.
    // m_bReady implies at least twelve entries, so the divisor is never zero: with 14 games it
    // runs from 14 down to 3.
    std::vector<_IconInfo> remaining = m_iconList;
    for (_IconInfo& icon : icons) {
        const auto drawn = remaining.begin() + std::rand() % std::ssize(remaining);
        icon = std::move(*drawn);
        remaining.erase(drawn);
    }
}

bool MoreManager::is_exist_file(const std::string& path) {
    return qnutils::bExistFile(path);
}

void MoreManager::parse(std::vector<std::string>& out, std::string_view text, char separator) {
    qnutils::parse(out, text, separator);
}
