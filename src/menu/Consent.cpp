/*
 * Leads from the option panel to the privacy options and carries out a refusal of consent. A
 * refusal first puts up a notice: No gives the menu back to the player, while Yes records the
 * refusal and closes the game after a short sequence.
 */
#include "menu/MenuScene.h"

#include "engine/Engine.h"
#include "menu/MenuWidgets.h"
#include "services/GdprManager.h"
#include "services/GdprPopLayer.h"

void MenuScene::addConsentButton() {
    // The button is made in either case, and its visibility is set here from the consent state at
    // building time.
    addButtonFile(m_optionPanel, "gdpr/bt_option_gdpr.webp", {245, 160}, {this, &MenuScene::onClick_Gdpr})
        ->setVisible(GdprManager::getInstance()->getConsentOn());
}

bool MenuScene::onClick_Gdpr(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::optionPanel, event, inside, [this] {
        closePanel(m_option);
        GdprManager::getInstance()->showPrivacyOptions();
    });
}

void MenuScene::onClick_DisAgree() {
    closePanel(m_option);
    // The map stays still under the notice. Answering No switches scrolling on again through
    // onClick_Agree.
    setMapScrolling(false);

    GdprPopLayer* notice = GdprPopLayer::createWithText(
        "gdpr/title_notice.webp", 338, "gdpr/content_notice.webp", {this, &MenuScene::onClick_DetailView});
    notice->addYesBtn("gdpr/bt_yes.webp", 180, 130, {this, &MenuScene::onClick_Gdpr_Notice_Yes});
    notice->addNoBtn("gdpr/bt_no.webp", 500, 130, {this, &MenuScene::onClick_Gdpr_Notice_No});
    addLayer(notice, true, 0);
}

void MenuScene::onClick_DetailView() {
    GdprManager::getInstance()->goDetailView();
}

void MenuScene::onClick_Agree() {
    setMapScrolling(true);
}

void MenuScene::onClick_Gdpr_Notice_No() {
    onClick_Agree();
}

void MenuScene::onClick_Gdpr_Notice_Yes() {
    // Recorded before the waits, so it does not depend on the sequence running to its end.
    GdprManager::getInstance()->setDisAgree();
    // The first wait lets the notice go, since its removal switches the menu's input back on.
    runAction(act::sequence(act::delay(0.02f), act::call([this] { onDisAgreeStart(); }), act::delay(0.3f),
                            act::call([this] { onDisAgreeEnd(); })));
}

void MenuScene::onDisAgreeStart() {
    // Input stays off for the last 0.3 seconds, so that no tap starts anything before the engine
    // quits.
    setInputEnabled(false);
    m_bActive = false;
}

void MenuScene::onDisAgreeEnd() {
    Engine::get().quit();
}
