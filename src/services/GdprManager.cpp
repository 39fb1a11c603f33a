/*
 * Works out whether the player has to be asked for consent and keeps the answer in the settings.
 * The host's country is read once per instance; checkGdprOn decides from it, and checkIp can ask a
 * server instead. That check ends either in ipCheckTimer or in onIpAnswer, and both go through
 * endIpCheck. Callers do not get a callback: they poll isIpCheckPending and then read isPopUpDue.
 */
#include "services/GdprManager.h"

#include "app/ServerAddresses.h"
#include "app/bridge/Host.h"
#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "foundation/qnutils.h"
#include "services/Content.h"

#include <algorithm>

namespace {

constexpr std::string_view consentCountries[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

constexpr char countryKey[] = "GDPR_COUNTRY";
constexpr char agreeKey[] = "GDPR_AGREE";
constexpr char checkOnKey[] = "GDPR_CHECK_ON";

// Used both as the HTTP timeouts and as the limit of the manager's own timer.
constexpr int ipCheckSeconds = 3;

} // namespace

std::string gdpr_getCountry() {
    return callHost<std::string>(hostclass::gdprManager, "gdpr_getCountry");
}

std::string gdpr_getLanguage() {
    return callHost<std::string>(hostclass::gdprManager, "gdpr_getLanguage");
}

void gdpr_openUrl(const std::string& url) {
    callHost(hostclass::gdprManager, "gdpr_openUrl", url);
}

RefPtr<GdprManager> GdprManager::s_instance;

GdprManager* GdprManager::getInstance() {
    if (!s_instance) {
        // init runs here, so callers need not call it. After a purge the next call builds a new
        // instance, which asks the host again and starts with fresh flags.
        s_instance = makeRef<GdprManager>();
        s_instance->init();
    }
    return s_instance;
}

void GdprManager::purgeGdprManager() {
    s_instance.reset();
}

bool GdprManager::init() {
    const std::string country = gdpr_getCountry();
    // Has to come before isEuCountry, which reads the country back from the settings.
    setCountry(country);
    m_bEuCountry = isEuCountry();
    m_bNoCountry = !content::isKnownCountry(country);
    m_bShowGdprPop = false;
    m_ipCheckTime = 0;
    return true;
}

bool GdprManager::isEuCountry() const {
    return std::ranges::any_of(consentCountries, std::bind_front(content::isSameCountry, getCountry()));
}

bool GdprManager::checkGdprOn() {
    if (!getGdprCheckOn())
        return false;
    if (m_bNoCountry || !m_bEuCountry) {
        // Closes the question in the settings, so later calls already return at the first test.
        setNoEu();
        return false;
    }
    m_bShowGdprPop = true;
    return true;
}

void GdprManager::checkIp(const std::string& url) {
    m_bIpCheckPending = true;
    m_bIpCheckTimedOut = false;
    m_ipCheckTime = 0;
    // The answer is bound to a plain `this`, so its lifetime is guarded by this target, which the
    // manager holds and lets go when it is destroyed.
    m_ipCheck = makeRef<Ref>();
    Engine& engine = Engine::get();
    engine.scheduler().schedule<GdprManager>(this, &GdprManager::ipCheckTimer, 1.0f / 60);
    engine.http().setTimeouts(ipCheckSeconds, ipCheckSeconds);
    engine.http().send({.method = HttpRequest::Method::Post, .url = url},
                       {m_ipCheck.get(), std::bind_front(&GdprManager::onIpAnswer, this)});
}

void GdprManager::ipCheckTimer(float dt) {
    // Sums the real time between ticks rather than counting them. At 60 ticks a second the limit
    // is reached after about 180.
    m_ipCheckTime += dt;
    if (m_ipCheckTime < ipCheckSeconds)
        return;
    endIpCheck();
    // Makes onIpAnswer ignore a late answer, which could otherwise raise the pop-up after the
    // question was settled as no.
    m_bIpCheckTimedOut = true;
    setNoEu();
}

void GdprManager::onIpAnswer(const HttpResponse& response) {
    if (m_bIpCheckTimedOut)
        return;
    endIpCheck();
    // A failed request, an empty body or another first letter counts as no. After a yes nothing is
    // stored, so the question stays open until the player answers.
    if (response.succeeded && qnutils::istartsWith(response.body, "Y"))
        m_bShowGdprPop = true;
    else
        setNoEu();
}

void GdprManager::endIpCheck() {
    m_bIpCheckPending = false;
    Engine::get().scheduler().unscheduleAll(this);
}

std::string GdprManager::getCountry() const {
    return Engine::get().settings().getString(countryKey);
}

void GdprManager::setCountry(std::string_view country) {
    Engine::get().settings().setString(countryKey, country);
}

bool GdprManager::getGdprAgree() const {
    return Engine::get().settings().getBool(agreeKey, false);
}

void GdprManager::setGdprAgree(bool agreed) {
    Engine::get().settings().setBool(agreeKey, agreed);
}

bool GdprManager::getGdprCheckOn() const {
    // Defaults to true, so a device without a stored answer is still asked.
    return Engine::get().settings().getBool(checkOnKey, true);
}

void GdprManager::setGdprCheckOn(bool open) {
    Engine::get().settings().setBool(checkOnKey, open);
}

// The two values belong together: `agreed` false alone does not tell a player outside the area
// from one who withdrew. Only `open` separates them.
void GdprManager::store(bool agreed, bool open) {
    setGdprAgree(agreed);
    setGdprCheckOn(open);
}

void GdprManager::goDetailView() const {
    const std::string& host = ServerAddresses::get().consentHost;
    // Also when there is no address, so that the host can tell the player.
    gdpr_openUrl(host.empty() ? "" : "http://" + host + ":33364/GdprServer/aosdesc.html");
}

void GdprManager::consentRequest() const {
    callHost(hostclass::gdprManager, "consentRequest");
}

bool GdprManager::getConsentProcessEnd() const {
    return callHost<bool>(hostclass::gdprManager, "getConsentProcessEnd");
}

bool GdprManager::getConsentOn() const {
    return callHost<bool>(hostclass::gdprManager, "getConsentOn");
}

void GdprManager::showPrivacyOptions() const {
    callHost(hostclass::gdprManager, "showPrivacyOptions");
}
