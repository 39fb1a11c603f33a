/*
 * Runs the sign-in panel and the features that need a signed-in player. Such a feature goes
 * through whenSignedIn, which acts at once or notes an intent and asks the host to sign in. The
 * host's answer comes back through onLoginSuccess or onLoginFail, which update the buttons and
 * then forget the intent.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "menu/MenuWidgets.h"

namespace {

/// A button that fades while the player is signed out.
TouchSprite* addServiceButton(Node* panel, std::string_view frame, float y, ClickCallBack onClick) {
    TouchSprite* button = addButton(panel, frame, {245, y}, std::move(onClick));
    // The same picture, greyed and at about half opacity, serves as the disabled state. If the
    // frame cannot be found, the button goes without one.
    if (Sprite* faded = Sprite::createWithSpriteFrameName(frame)) {
        faded->setOpacity(128);
        faded->setColor({120, 120, 120});
        button->setDisabledImage(faded);
    }
    return button;
}

} // namespace

void MenuScene::buildGplusPanel() {
    m_achievementsButton =
        addServiceButton(m_gplusPanel, "menu/slide_achieve.webp", 810, {this, &MenuScene::onClick_GameAchiv});
    m_leaderboardsButton =
        addServiceButton(m_gplusPanel, "menu/slide_leader.webp", 680, {this, &MenuScene::onClick_GameLeader});
    // Signing in and out share one place on the panel, and checkGoogleLogin shows whichever
    // applies.
    m_signInButton =
        addButton(m_gplusPanel, "menu/slide_signin.webp", {245, 182}, {this, &MenuScene::onClick_GooLogin});
    m_signOutButton =
        addButton(m_gplusPanel, "menu/slide_signout.webp", {245, 182}, {this, &MenuScene::onClick_GooLogout});
}

void MenuScene::checkGoogleLogin() {
    const bool signedIn = appManager().m_bSignedIn;
    showOneOf(m_signOutButton, m_signInButton, signedIn);
    m_achievementsButton->setEnabled(signedIn);
    m_leaderboardsButton->setEnabled(signedIn);
    enableTouchUnlessCovered();
    refresh_ui();
}

// Signing in and out

void MenuScene::OnClick_GooLogin_End() {
    showBannerOnly();
    waitForHost();
    sendHostCommand("googlelogin");
}

void MenuScene::OnClick_GooLogin_Cancel() {
    showBannerOnly();
}

void MenuScene::showGoogleLoginPopup() {
    OnClick_GooLogin_End();
    // Marks a sign-in that a feature asked for. One started from the panel's own button leaves
    // this unset, so its success opens nothing.
    m_bLoginPending = true;
}

bool MenuScene::onClick_GooLogin(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::mode, event, inside, [this] { OnClick_GooLogin_End(); });
}

bool MenuScene::onClick_GooLogout(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::gplusPanel, event, inside, [this] {
        waitForHost();
        sendHostCommand("googlelogout");
    });
}

void MenuScene::onLoginSuccess() {
    checkGoogleLogin();
    // The signed-in flag is checked as well, so a success report alone does not set off the
    // intent.
    if (m_bLoginPending && appManager().m_bSignedIn)
        carryOut(m_loginIntent);
    endLogin();
}

void MenuScene::onLoginFail() {
    checkGoogleLogin();
    endLogin();
}

void MenuScene::endLogin() {
    // Both go together after either outcome. Otherwise a later sign-in could carry out a wish the
    // player has long dropped.
    m_bLoginPending = false;
    m_loginIntent = LoginIntent::None;
}

// What needs a sign-in

void MenuScene::whenSignedIn(LoginIntent intent) {
    if (appManager().m_bSignedIn) {
        carryOut(intent);
    } else {
        m_loginIntent = intent;
        showGoogleLoginPopup();
    }
}

void MenuScene::carryOut(LoginIntent intent) {
    switch (intent) {
    case LoginIntent::None: break;
    case LoginIntent::Search: showMultiSearch(); break;
    case LoginIntent::Achievements: sendHostCommand("googleachivement"); break;
    case LoginIntent::Leaderboards: sendHostCommand("googleleaderboard"); break;
    }
}

bool MenuScene::onClick_GameAchiv(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // This handler serves the main screen as well as the panel, so its gate stays open while the
    // panel is.
    return onGatedTap(gates::mode, event, inside, [this] { whenSignedIn(LoginIntent::Achievements); });
}

bool MenuScene::onClick_GameLeader(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // Unlike the achievements gate, this one is shut while a gift pop-up is open.
    return onGatedTap(gates::leaderboards, event, inside,
                      [this] { whenSignedIn(LoginIntent::Leaderboards); });
}
