/*
 * Builds the consent pop-up from picture files and runs the handler that belongs to each answer.
 * init lays down the board first, since all the buttons are placed on it. Each handler lives in a
 * member that its button reads only when tapped. Yes, No and Ok then close the pop-up, while the
 * extra button leaves it open.
 */
#include "services/GdprPopLayer.h"

#include "foundation/Widgets.h"

namespace {

constexpr Rgb pressedTint{125, 147, 185};
// Puts the close button above the buttons that are added to the board after it.
constexpr int closeButtonZ = 100;

} // namespace

GdprPopLayer* GdprPopLayer::create() {
    return createInitialised<GdprPopLayer>();
}

Scene* GdprPopLayer::scene() {
    return Scene::create(create());
}

GdprPopLayer* GdprPopLayer::createWithText(std::string_view title, float titleX, std::string_view content,
                                           Handler onLearnMore) {
    GdprPopLayer* popUp = create();
    addSpriteFile(popUp->m_board, title, {titleX, 612});
    addSpriteFile(popUp->m_board, content, {338, 435});
    popUp->addExtraBtn("gdpr/learnmore.webp", 575, 280, std::move(onLearnMore));
    return popUp;
}

GdprPopLayer::~GdprPopLayer() {
    if (!isClosed())
        m_noCallback();
}

bool GdprPopLayer::init() {
    if (!Dialog::init())
        return false;
    m_board = addSpriteFile(this, "gdpr/board.webp", screenCentre);
    m_closeButton = addButtonFile(m_board, "gdpr/bt_close.webp", {580, 585},
                                  {this, &GdprPopLayer::OnClick_Hide}, closeButtonZ);
    m_closeButton->setAnchorPoint({0, 0});
    hide_CloseX_Btn();
    return true;
}

void GdprPopLayer::hide_CloseX_Btn() {
    m_closeButton->setVisible(false);
}

TouchSprite* GdprPopLayer::addYesBtn(std::string_view picture, float x, float y, Handler handler) {
    return addAnswer(picture, {x, y}, m_yesCallback, std::move(handler));
}

TouchSprite* GdprPopLayer::addNoBtn(std::string_view picture, float x, float y, Handler handler) {
    return addAnswer(picture, {x, y}, m_noCallback, std::move(handler));
}

TouchSprite* GdprPopLayer::addOkBtn(std::string_view picture, float x, float y, Handler handler) {
    return addAnswer(picture, {x, y}, m_okCallback, std::move(handler));
}

TouchSprite* GdprPopLayer::addExtraBtn(std::string_view picture, float x, float y, Handler handler) {
    m_extraCallback = std::move(handler);
    // Goes through the member instead of capturing the handler, so setExtraClickFunc still works
    // after the button was added.
    return addBoardButton(picture, {x, y}, [this] { m_extraCallback(); });
}

TouchSprite* GdprPopLayer::addAnswer(std::string_view picture, Vec2 position, Handler& slot,
                                     Handler handler) {
    slot = std::move(handler);
    // `slot` is captured by reference and used long after this call, so it must be one of this
    // object's members and never a local. It also lets setYesClickFunc and its siblings replace
    // the handler of an existing button.
    return addBoardButton(picture, position, [this, &slot] {
        slot();
        OnClick_Hide_End();
    });
}

TouchSprite* GdprPopLayer::addBoardButton(std::string_view picture, Vec2 position,
                                          std::function<void()> action) {
    TouchSprite* button = TouchSprite::create(picture, "", "", tapHandler(std::move(action)));
    button->setSelectedImageTinted(pressedTint);
    return place(m_board, button, position);
}

void GdprPopLayer::onKeyReleased(KeyCode key, Event*) {
    if (!isBackKey(key))
        return;
    const RefPtr<GdprPopLayer> self = this; // The callback may remove the pop-up.
    (m_noCallback ? m_noCallback : m_hideCallback)();
    // Runs after the callback, as with the buttons; `self` keeps the object alive until this call
    // is done.
    OnClick_Hide_End();
}
