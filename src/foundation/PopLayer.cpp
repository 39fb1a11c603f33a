/*
 * Builds a message box with a panel, a text, a close button and up to three kinds of answer: yes,
 * no and OK. init creates the parts, then setPopSize lays them out. The functions that add answer
 * buttons end in addAnswer, which stores the handler in the callback of its kind and gives the
 * button the matching member function. A tap goes from there to closeOnTap, which runs the stored
 * handler and then closes the box. The back key takes its own path in onKeyReleased, and the
 * destructor covers a box that was not closed.
 */
#include "foundation/PopLayer.h"

#include "engine/graphics/NineSlice.h"
#include "foundation/Widgets.h"

#include <algorithm>

namespace {

constexpr Rect panelCapInsets{335, 205, 2, 2};
constexpr float messageFontSize = 28;
constexpr Rgb pressedTint{200, 200, 200};

constexpr int panelZ = 1;
constexpr int backgroundZ = 5;
constexpr int messageZ = 7;
constexpr int closeButtonZ = 100;

float messageCoordinate(float fraction, float panelSide) {
    // A fraction of 0.5 on a side of 400 gives 0.5 * 380 + 24 = 214; the clamp keeps results
    // between 24 and the side plus 4.
    return std::clamp(fraction, 0.0f, 1.0f) * (panelSide - 20) + 24;
}

PopLayer* createWithMessage(std::string_view message) {
    PopLayer* box = PopLayer::create();
    // Hiding the close button also decides what the back key does: onKeyReleased then runs
    // m_okCallback in place of m_hideCallback.
    box->hide_Back_Btn();
    box->setMessage(message);
    return box;
}

} // namespace

PopLayer* PopLayer::create() {
    return createInitialised<PopLayer>();
}

Scene* PopLayer::scene() {
    return Scene::create(create());
}

PopLayer* PopLayer::createNotice(std::string_view message, Handler onOk) {
    PopLayer* box = createWithMessage(message);
    box->addOkBtnFrame(yesFrame, defaultSize.width / 2, buttonY, std::move(onOk));
    return box;
}

PopLayer* PopLayer::createQuestion(std::string_view message, Handler onYes, Handler onNo) {
    PopLayer* box = createWithMessage(message);
    box->addYesBtnFrame(yesFrame, defaultSize.width * 0.75f, buttonY, std::move(onYes));
    box->addNoBtnFrame(noFrame, defaultSize.width * 0.25f, buttonY, std::move(onNo));
    return box;
}

PopLayer* PopLayer::createOffer(std::string_view message, Handler onYes) {
    PopLayer* box = createWithMessage(message);
    box->setMessageColor(colors::white);
    box->setMessagePositionY(0.75f);
    box->getPanel()->setColor({30, 90, 110});
    box->addYesBtnFrame("common/yes.webp", defaultSize.width * 0.75f, buttonY, std::move(onYes));
    box->addNoBtnFrame("common/no.webp", defaultSize.width * 0.25f, buttonY, {});
    return box;
}

PopLayer::~PopLayer() {
    // m_noClickCallback is separate from the m_noCallback of the no button. An answer, the close
    // button or the back key sets the closed flag first, so it does not run after those.
    if (!isClosed())
        m_noClickCallback();
}

bool PopLayer::init() {
    if (!Dialog::init())
        return false;
    Sprite* panel = NineSlice::createWithSpriteFrameName("nopolygon/popup_01.webp", panelCapInsets);
    // A missing frame is replaced by an empty sprite, because later code uses m_panel without
    // checking it.
    m_panel = place(this, panel ? panel : Sprite::create(), screenCentre, panelZ);
    m_closeButton =
        addButton(m_panel, "common/bt_close.webp", {}, {this, &PopLayer::OnClick_Hide}, closeButtonZ);
    m_closeButton->setAnchorPoint({0, 0});
    m_messageLabel = addLabel(m_panel, "", messageFontSize, {}, colors::black, 0, messageZ);
    // Comes last, as it needs the panel, button and label, and gives the latter two their real
    // positions.
    setPopSize(defaultSize.width, defaultSize.height);
    return true;
}

void PopLayer::show(QnLayer* owner, Vec2 panelPosition) {
    m_panel->setPosition(panelPosition);
    owner->addLayer(this, true, 0);
}

void PopLayer::setPopSize(float width, float height) {
    // A box of 600 by 400 gets its close button at 546, 346 and its text at 300, 240, 540 wide.
    // Message settings made earlier are overwritten, so call this before the setMessagePosition
    // functions and setMessageDimension; answer buttons and the background are left where they
    // were.
    m_popSize = {width, height};
    m_panel->setContentSize(m_popSize);
    m_closeButton->setPosition(width - 54, height - 54);
    m_messageLabel->setPosition(width / 2, height / 2 + 40);
    m_messageLabel->setDimensions(width - 60, 0);
}

void PopLayer::hide_Back_Btn() {
    m_closeButton->setVisible(false);
}

void PopLayer::hide_Back_Img() {
    m_panel->setOpacity(0);
}

void PopLayer::setBackground(Sprite* sprite, float fractionX, float fractionY) {
    // The fractions are of the current m_popSize: 0.5 on a width of 600 gives x 300, and a later
    // resize does not move the sprite.
    place(m_panel, sprite, m_popSize.asVec2() * Vec2{fractionX, fractionY}, backgroundZ);
}

void PopLayer::setMessage(std::string_view text) {
    m_messageLabel->setString(text);
}

void PopLayer::setMessageColor(Rgb color) {
    m_messageLabel->setColor(color);
}

void PopLayer::setMessageDimension(float width, float height) {
    m_messageLabel->setDimensions(width, height);
}

void PopLayer::setMessagePositionX(float fraction) {
    m_messageLabel->setPositionX(messageCoordinate(fraction, m_popSize.width));
}

void PopLayer::setMessagePositionY(float fraction) {
    m_messageLabel->setPositionY(messageCoordinate(fraction, m_popSize.height));
}

TouchSprite* PopLayer::addAnswer(Answer answer, Source source, std::string_view normal,
                                 std::string_view selected, Vec2 position, Handler handler) {
    // The rows are picked by the number of the Answer, so their order has to match that enum.
    // callback is a reference, so the assignment below reaches the member itself.
    const struct {
        Handler& callback;
        ClickCallBack onClick;
        int zOrder;
    } kinds[] = {
        {m_yesCallback, {this, &PopLayer::yesCallBack}, 20},
        {m_noCallback, {this, &PopLayer::noCallBack}, 30},
        {m_okCallback, {this, &PopLayer::okCallBack}, 40},
    };
    const auto& kind = kinds[static_cast<int>(answer)];
    // There is one callback for each kind, so adding a second yes button replaces the handler of
    // the first one too.
    kind.callback = std::move(handler);

    TouchSprite* button = source == Source::File
                              ? TouchSprite::create(normal, selected, "", kind.onClick)
                              : TouchSprite::createWithSpriteFrameName(normal, selected, "", kind.onClick);
    // The overloads without a selected picture pass an empty name, which ends up here and has the
    // button use a tint instead.
    if (selected.empty())
        button->setSelectedImageTinted(pressedTint);
    return place(m_panel, button, position, kind.zOrder);
}

TouchSprite* PopLayer::addYesBtn(std::string_view file, float x, float y, Handler handler) {
    return addYesBtn(file, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addYesBtn(std::string_view file, std::string_view selected, float x, float y,
                                 Handler handler) {
    return addAnswer(Answer::Yes, Source::File, file, selected, {x, y}, std::move(handler));
}

TouchSprite* PopLayer::addNoBtn(std::string_view file, float x, float y, Handler handler) {
    return addNoBtn(file, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addNoBtn(std::string_view file, std::string_view selected, float x, float y,
                                Handler handler) {
    return addAnswer(Answer::No, Source::File, file, selected, {x, y}, std::move(handler));
}

TouchSprite* PopLayer::addOkBtn(std::string_view file, float x, float y, Handler handler) {
    return addOkBtn(file, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addOkBtn(std::string_view file, std::string_view selected, float x, float y,
                                Handler handler) {
    return addAnswer(Answer::Ok, Source::File, file, selected, {x, y}, std::move(handler));
}

TouchSprite* PopLayer::addYesBtnFrame(std::string_view frame, float x, float y, Handler handler) {
    return addYesBtnFrame(frame, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addYesBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                                      Handler handler) {
    return addAnswer(Answer::Yes, Source::Frame, frame, selected, {x, y}, std::move(handler));
}

TouchSprite* PopLayer::addNoBtnFrame(std::string_view frame, float x, float y, Handler handler) {
    return addNoBtnFrame(frame, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addNoBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                                     Handler handler) {
    return addAnswer(Answer::No, Source::Frame, frame, selected, {x, y}, std::move(handler));
}

TouchSprite* PopLayer::addOkBtnFrame(std::string_view frame, float x, float y, Handler handler) {
    return addOkBtnFrame(frame, "", x, y, std::move(handler));
}

TouchSprite* PopLayer::addOkBtnFrame(std::string_view frame, std::string_view selected, float x, float y,
                                     Handler handler) {
    return addAnswer(Answer::Ok, Source::Frame, frame, selected, {x, y}, std::move(handler));
}

bool PopLayer::yesCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    // The handler runs before the box counts as closed; if it closes the box itself, the close
    // that follows finds the flag set and asks for no second removal.
    return closeOnTap(event, inside, click_sound::normal, m_yesCallback);
}

bool PopLayer::noCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return closeOnTap(event, inside, click_sound::normal, m_noCallback);
}

bool PopLayer::okCallBack(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return closeOnTap(event, inside, click_sound::normal, m_okCallback);
}

void PopLayer::onKeyReleased(KeyCode key, Event*) {
    if (!isBackKey(key))
        return;
    const RefPtr<PopLayer> self = this; // A callback may remove the box.
    // Back counts as no, then as the close button if that is visible, or else as OK. In a notice
    // that runs onOk, in a question onNo; m_yesCallback is not run.
    m_noCallback();
    (m_closeButton->isVisible() ? m_hideCallback : m_okCallback)();
    OnClick_Hide_End();
}
