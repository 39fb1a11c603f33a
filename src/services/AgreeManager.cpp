#include "services/AgreeManager.h"

#include "app/ServerAddresses.h"
#include "app/bridge/Host.h"
#include "engine/Engine.h"
#include "engine/io/Settings.h"
#include "foundation/Json.h"
#include "foundation/qnutils.h"
#include "services/Content.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr char saveTimeKey[] = "AGREE_SAVETIME";
constexpr char policyVersionKey[] = "POLICY_VER";
constexpr char checkDaysKey[] = "CDN_CHKDAY";

// What is recorded for a player who agrees before the server has answered.
constexpr int defaultPolicyVersion = 20220101;
constexpr int defaultCheckDays = 7;

constexpr double secondsPerDay = 86400;

Settings& settings() {
    return Engine::get().settings();
}

} // namespace

RefPtr<AgreeManager> AgreeManager::s_instance;

AgreeManager* AgreeManager::getInstance() {
    if (!s_instance)
        s_instance = makeRef<AgreeManager>();
    return s_instance;
}

void AgreeManager::closeInstance() {
    s_instance.reset();
}

bool AgreeManager::is_AgreeSceneView() {
    if (!qnutils::istartsWith(callHost<std::string>(hostclass::agreeManager, "agm_getLanguage"), "ko"))
        return false;

    m_packageName = callHost<std::string>(hostclass::agreeManager, "agm_getPackage");
    m_osName = "aos";
    m_cdnPolicyVer = 0;
    m_cdnCheckDays = 0;
    m_cdnState = CdnState::NoDocument;
    m_checkTime = Engine::get().wallTime();
    m_savedPolicyVer = settings().getInt(policyVersionKey);
    m_savedCheckDays = settings().getInt(checkDaysKey);
    const std::time_t savedAt = std::strtoll(settings().getString(saveTimeKey).c_str(), nullptr, 10);

    m_bShowAgree = savedAt == 0 || m_savedPolicyVer == 0 || m_savedCheckDays == 0;
    const double wholeDays = std::trunc(std::difftime(m_checkTime, savedAt) / secondsPerDay);
    if (m_bShowAgree || wholeDays >= m_savedCheckDays)
        cdn_connect();
    return m_bShowAgree;
}

void AgreeManager::cdn_connect() {
    content::fetch(content::joinUrl(ServerAddresses::get().contentUrl, "policy_ver_check/policy.json"),
                   {this, &AgreeManager::json_proc});
}

void AgreeManager::json_proc(std::string_view text) {
    const std::optional<JsonValue> document = JsonValue::parseObject(text);
    if (!document)
        return;
    m_cdnPolicyVer = (*document)["version"].asInt(0);
    m_cdnCheckDays = (*document)["chkday"].asInt(defaultCheckDays);

    if (m_cdnState == CdnState::NoDocument) {
        m_cdnState = CdnState::DocumentTaken;
        if (!m_bShowAgree && m_cdnPolicyVer != m_savedPolicyVer)
            settings().setInt(policyVersionKey, 0);
        else if (!m_bShowAgree && m_cdnCheckDays != m_savedCheckDays)
            settings().setInt(checkDaysKey, m_cdnCheckDays);
    }
    settings().setString(saveTimeKey, get_nowTimeString());
}

void AgreeManager::cdn_data_save() {
    const bool haveDocument = m_cdnState == CdnState::DocumentTaken;
    if (!haveDocument) {
        settings().setString(saveTimeKey, get_nowTimeString());
        m_cdnState = CdnState::AgreedWithoutDocument;
    }
    settings().setInt(policyVersionKey, haveDocument ? m_cdnPolicyVer : defaultPolicyVersion);
    settings().setInt(checkDaysKey, haveDocument ? m_cdnCheckDays : defaultCheckDays);
}

void AgreeManager::openPolicyPage(std::string_view page) const {
    const std::string url =
        content::joinUrl(ServerAddresses::get().policyUrl,
                         fmt::format("{}?game={}&lang=ko&os={}", page, m_packageName, m_osName));
    // Also when there is no address, so that the host can tell the player.
    callHost(hostclass::agreeManager, "agm_openUrl", url);
}
