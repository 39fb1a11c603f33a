#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

struct HttpResponse;

/// The consent state for the European economic area and the United Kingdom. The host shows the form itself.
class GdprManager : public Ref {
public:
    /// The first call asks the host for the country.
    static GdprManager* getInstance();
    static void purgeGdprManager();
    bool init();

    /// The decision at start-up: true when consent is still to be asked for. Elsewhere it settles the
    /// question.
    bool checkGdprOn();
    bool isEuCountry() const;
    /// Asks a server whether this address is in the area. Silence for three seconds counts as no.
    void checkIp(const std::string& url);

    bool hasNoCountry() const { return m_bNoCountry; }
    bool isPopUpDue() const { return m_bShowGdprPop; }
    bool isIpCheckPending() const { return m_bIpCheckPending; }

    // What is stored

    std::string getCountry() const;
    void setCountry(std::string_view country);
    bool getGdprAgree() const;
    void setGdprAgree(bool agreed);
    /// The question is still open on this device.
    bool getGdprCheckOn() const;
    void setGdprCheckOn(bool open);

    void setAgree() { store(true, false); }
    void setNoEu() { store(false, false); }
    /// Withdraws consent, so that the question comes back.
    void setDisAgree() { store(false, true); }

    // The host. A method that it lacks does nothing, or reads as false.

    /// Opens the page that describes the consent.
    void goDetailView() const;
    void consentRequest() const;
    bool getConsentProcessEnd() const;
    /// Consent applies to this player.
    bool getConsentOn() const;
    void showPrivacyOptions() const;

private:
    void store(bool agreed, bool open);
    void ipCheckTimer(float dt);
    void onIpAnswer(const HttpResponse& response);
    void endIpCheck();

    static RefPtr<GdprManager> s_instance;

    bool m_bEuCountry = false;
    bool m_bNoCountry = false;
    bool m_bShowGdprPop = false;
    bool m_bIpCheckPending = false;
    bool m_bIpCheckTimedOut = false;
    float m_ipCheckTime = 0;
    RefPtr<Ref> m_ipCheck; ///< The target of the latest check's answer; replacing it drops older ones.
};

std::string gdpr_getCountry();
std::string gdpr_getLanguage();
void gdpr_openUrl(const std::string& url);
