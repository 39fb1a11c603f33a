/*
 * Builds the layers that cover the board, with the contents that stay the same from one showing to
 * the next. The scene fills in the rest and switches layers on through the public pointers, and
 * hide() puts them away together.
 */
#include "play/widgets/Overlays.h"

#include "app/AppManager.h"
#include "play/PlayScene.h"

namespace {

Node* addOverlay(PlayScene& scene, bool dims = true) {
    Node* layer = addGroup(&scene, false);
    TouchSprite* dimmer = addDimmer(layer, {&scene, &PlayScene::onClick_BlackBack});
    coverScreen(dimmer);
    // The dimmer stays in place and just turns transparent, so the turn banner blocks touches
    // without darkening the board.
    if (!dims)
        dimmer->setOpacity(0);
    return layer;
}

void addSpinner(Node* layer) {
    Sprite* spinner = addSprite(layer, "common/loading.webp", {360, 790});
    spinner->setOpacity(128);
    spinner->runAction(spinForever());
}

void addNoGoldNotice(Node* layer, PlayScene& scene) {
    Sprite* board = addSprite(layer, "nopolygon/popup_01.webp", screenCentre);
    const float middle = middleOf(board).x;
    addLabel(board, appManager().getMessageText("nogold"), 28, {middle, 285}, colors::black, 450);
    addButton(board, "common/bt_o.webp", {middle, 125}, {&scene, &PlayScene::OnClick_multiNoGoldEnd});
}

} // namespace

// Members are initialised in the order of their declaration, which sets the layers' order from
// back to front and has a layer ready before its content is added.
Overlays::Overlays(PlayScene& scene)
    : m_effectLayer(addOverlay(scene)), m_resultLayer(addOverlay(scene)), m_waitLayer(addOverlay(scene)),
      m_tutorialLayer(addOverlay(scene)), m_oppWaitLayer(addOverlay(scene)), m_noGoldLayer(addOverlay(scene)),
      m_busyLayer(addOverlay(scene)), m_turnLayer(addOverlay(scene, false)),
      m_effectText(addBoardSkeleton(m_effectLayer, "", screenCentre)),
      m_waitContent(addGroup(m_waitLayer, false)) {
    addSpinner(m_oppWaitLayer);
    addSpinner(m_busyLayer);
    addNoGoldNotice(m_noGoldLayer, scene);

    const ClickCallBack turnPage{&scene, &PlayScene::OnClick_tutor_end};
    // The page and its close button share one handler, so a tap on either has the same effect.
    addTouchSprite(m_tutorialLayer, "common/popup_help_bg.webp", screenCentre, turnPage);
    addButton(m_tutorialLayer, "common/bt_close.webp", {625, 965}, turnPage);
    m_tutorialPageLayer = addGroup(m_tutorialLayer);

    Sprite* banner = addSprite(m_turnLayer, "gameui/ingame_turn_bg.webp", screenCentre);
    m_turnStriker = place(banner, makeSeatStrikers(), middleOf(banner) - Vec2(0, 20));
}

void Overlays::hide() const {
    // The wait content is hidden apart from its layer, so showing that layer again does not bring
    // it back.
    for (Node* layer : {m_effectLayer, m_resultLayer, m_waitLayer, m_waitContent, m_tutorialLayer,
                        m_oppWaitLayer, m_busyLayer, m_turnLayer})
        layer->setVisible(false);
}
