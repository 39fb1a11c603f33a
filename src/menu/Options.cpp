/*
 * Fills the option panel with its switches and links and answers their taps. Each tap handler
 * passes its event to onGatedTap together with a gate and an action. The sound and music settings
 * live in the AppManager, and the buttons only mirror them through refreshSwitches. The text of a
 * returned coupon box also goes to the AppManager.
 */
#include "menu/MenuScene.h"

#include "BuildSettings.h"
#include "app/AppManager.h"
#include "app/ServerAddresses.h"
#include "app/bridge/HostCalls.h"
#include "menu/MenuWidgets.h"

#include <fmt/core.h>

namespace {

/// Its two middle letters follow the version number.
constexpr std::string_view buildTag = "AGGF";

// An empty base comes back empty, so the path is never opened on its own. The base must not end in
// a slash, as the added path starts with one.
std::string helpPageUrl() {
    const std::string& base = ServerAddresses::get().helpUrl;
    return base.empty() ? base : base + "/lang/game/?game_idx=62";
}

} // namespace

void MenuScene::buildOptionPanel() {
    const auto add = [this](const char* frame, Vec2 position, ClickHandler MenuScene::*onClick) {
        return addButton(m_optionPanel, frame, position, {this, onClick});
    };

    // Each switch is two buttons in the same spot with the same handler, one for each state, so a
    // tap flips the setting whichever of them is showing.
    m_soundOnButton = add("common/slide_effecton.webp", {140, 940}, &MenuScene::onClick_Sound);
    m_soundOffButton = add("common/slide_effectoff.webp", {140, 940}, &MenuScene::onClick_Sound);
    m_musicOnButton = add("common/slide_bgmon.webp", {350, 940}, &MenuScene::OnClick_Music);
    m_musicOffButton = add("common/slide_bgmoff.webp", {350, 940}, &MenuScene::OnClick_Music);
    // Has to follow the creation of all four buttons, because it uses their pointers.
    refreshSwitches();

    Node* door = add("menu/slide_reward.webp", {245, 810}, &MenuScene::onClick_uuid);
    // The label's x comes from the button's own width: on a door 400 wide it lands at 200 + 44 =
    // 244.
    addBitmapLabel(door, textFont, appManager().getUUID(), {door->getContentSize().width / 2 + 44, 30})
        ->setScale(0.53125f);

    Node* social = add("menu/slide_facebook.webp", {245, 680}, &MenuScene::onClick_OptionGoFaceUrl);
    Node* videos = add("menu/slide_youtube.webp", {245, 680}, &MenuScene::onClick_OptionGoYoutube);
    showOneOf(videos, social, appManager().getYoutubeShowOn());
    add("menu/slide_review.webp", {245, 550}, &MenuScene::onClick_GameReview);
    add("menu/slide_help.webp", {245, 420}, &MenuScene::onClick_GoZendesk);
    add("menu/slide_share.webp", {245, 290}, &MenuScene::onClick_OptionGoShare);
    addConsentButton();

    // Takes two letters from index 1, so "AGGF" gives "GG", and a version of 1.2 would read "Ver
    // 1.2GG".
    const std::string version = fmt::format("Ver {}{}", build::version, buildTag.substr(1, 2));
    addBitmapLabel(m_optionPanel, textFont, version, {31, 31}, anchors::bottomLeft)->setScale(0.5625f);
}

// The switches

void MenuScene::refreshSwitches() {
    showOneOf(m_soundOnButton, m_soundOffButton, appManager().getSoundOn());
    showOneOf(m_musicOnButton, m_musicOffButton, appManager().getMusicOn());
}

bool MenuScene::onClick_Sound(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // Asks for no click sound here because the action plays its own after the flip.
    return onGatedTap(gates::optionPanel, event, inside, click_sound::none, [this] {
        appManager().setSoundOn(!appManager().getSoundOn());
        refreshSwitches();
        // Only now, so that the click is heard when sound comes on and not when it goes off.
        appManager().playSoundEffect(click_sound::normal);
    });
}

bool MenuScene::OnClick_Music(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, click_sound::none, [this] {
        AppManager& app = appManager();
        app.setMusicOn(!app.getMusicOn());
        refreshSwitches();
        // Reads the flag again after the flip, so the branch follows the new setting: tapping
        // while music is off starts the menu track.
        if (app.getMusicOn())
            app.playBackgroundTrack(menuMusic);
        else
            app.stopBackgroundTrack();
    });
}

// Links

bool MenuScene::onClick_OptionGoFaceUrl(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, openSocialPage);
}

bool MenuScene::onClick_OptionGoYoutube(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, goVelnorYouTube);
}

bool MenuScene::onClick_GameReview(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, gomyapp);
}

bool MenuScene::onClick_GoZendesk(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The address is put together at the tap and not when the panel is built, so it follows what
    // ServerAddresses holds at that moment.
    return onGatedTap(gates::help, event, inside, [] { openUrl(helpPageUrl()); });
}

bool MenuScene::onClick_OptionGoShare(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, shareGame);
}

void MenuScene::OnClick_Help_End() {
    openUrl(ServerAddresses::get().websiteUrl);
}

void MenuScene::OnClick_Review_End() {
    gomyapp();
}

// Coupons

void MenuScene::editBoxReturn(EditBox* box) {
    if (box->getTag() != couponBoxTag)
        return;
    appManager().m_couponCode = box->getText();
    box->setVisible(false);
    // The sibling label takes the place of the hidden box and shows the code. Without a parent, or
    // if the tagged child is not a Label, the code is still stored and only this display is
    // skipped.
    const Node* parent = box->getParent();
    if (auto* label = parent ? dynamic_cast<Label*>(parent->getChildByTag(couponLabelTag)) : nullptr)
        label->setString(appManager().m_couponCode);
}
