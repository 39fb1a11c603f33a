#pragma once

#include "engine/core/Ref.h"

#include <ctime>
#include <string>
#include <string_view>

/// Decides whether a Korean device must agree to the terms and the privacy policy, and keeps the record of
/// it. A new policy version on the content server brings the question back at the next start.
class AgreeManager : public Ref {
public:
    static AgreeManager* getInstance();
    static void closeInstance();

    /// The check at start-up. It also asks for the policy version when that is due.
    bool is_AgreeSceneView();
    void cdn_connect();
    /// Applies a policy-version document: {"version", "chkday"}.
    void json_proc(std::string_view text);
    /// Records that the player has agreed.
    void cdn_data_save();

    void click_service_policy() const { openPolicyPage("terms"); }
    void click_personal_policy() const { openPolicyPage("personal"); }

    /// The time of the start-up check, in seconds since 1970.
    std::string get_nowTimeString() const { return std::to_string(m_checkTime); }

private:
    enum class CdnState : unsigned char { NoDocument, DocumentTaken, AgreedWithoutDocument };

    void openPolicyPage(std::string_view page) const;

    static RefPtr<AgreeManager> s_instance;

    std::string m_packageName;
    std::string m_osName;
    bool m_bShowAgree = false;
    int m_savedPolicyVer = 0;
    int m_savedCheckDays = 0;
    int m_cdnPolicyVer = 0;
    int m_cdnCheckDays = 0;
    std::time_t m_checkTime = 0;
    CdnState m_cdnState = CdnState::NoDocument;
};
