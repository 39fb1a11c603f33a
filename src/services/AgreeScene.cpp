#include "services/AgreeScene.h"

#include "app/AppManager.h"
#include "engine/Engine.h"
#include "engine/ui/PictureButton.h"
#include "foundation/Widgets.h"
#include "services/AgreeManager.h"
#include "services/CrossManager.h"
#include "services/GdprManager.h"

#include <algorithm>

namespace {

constexpr Rgb pressedTint{166, 166, 166};
constexpr Rgb disabledTint{120, 120, 120};
constexpr Size checkArea{200, 70};
constexpr float fadeSeconds = 1;

} // namespace

AgreeScene* AgreeScene::create() {
    return createInitialised<AgreeScene>();
}

Scene* AgreeScene::scene() {
    return Scene::create(create());
}

bool AgreeScene::init() {
    Sprite* board = Sprite::create("agree/Board.png");
    m_okButton = PictureButton::create("agree/OkButton.png", pressedTint,
                                       {this, &AgreeScene::cb_button_touched}, disabledTint);
    if (!QnLayer::init() || !board || !m_okButton)
        return false;

    const auto [width, height] = board->getContentSize();
    place(this, board, screenCentre)
        ->setScale(std::min(screenSize.width / width, screenSize.height / height));
    addSpriteFile(board, "agree/InBoard.png", {width / 2, height - 15})->setAnchorPoint({0.5f, 1});
    m_serviceMark =
        addRow(board, "agree/CheckButton_Service.png", height / 2 + 75, ServiceCheck, ServiceLink);
    m_privacyMark =
        addRow(board, "agree/CheckButton_Privacy.png", height / 2 - 15, PrivacyCheck, PrivacyLink);
    addButton(board, m_okButton, Ok, {0.5f, 0}, {width / 2, 10});
    m_okButton->setEnabled(false);
    return true;
}

Sprite* AgreeScene::addRow(Node* board, std::string_view picture, float y, Button check, Button link) {
    const Rect row = addSpriteFile(board, picture, {board->getContentSize().width / 2, y})->getBoundingBox();
    const PictureButton::Handler handler{this, &AgreeScene::cb_button_touched};
    addButton(board, PictureButton::createInvisible(checkArea, handler), check, {0, 0.5f}, {row.x, y});
    addButton(board, PictureButton::create("agree/LinkButton.png", pressedTint, handler), link, {1, 0.5f},
              {row.maxX() - 20, y});
    Sprite* mark = addSpriteFile(board, "agree/Check.png", {row.x + 30, y});
    mark->setVisible(false);
    return mark;
}

void AgreeScene::addButton(Node* board, PictureButton* button, Button tag, Vec2 anchor, Vec2 position) {
    if (!place(board, button, position))
        return;
    button->setTag(tag);
    button->setAnchorPoint(anchor);
}

void AgreeScene::toggle(bool& checked, Sprite* mark) {
    checked = !checked;
    mark->setVisible(checked);
    m_okButton->setEnabled(m_bServiceChecked && m_bPrivacyChecked);
}

void AgreeScene::cb_button_touched(Ref* sender) {
    if (!isTouchEnabled())
        return;
    switch (static_cast<Node*>(sender)->getTag()) {
    case ServiceCheck: toggle(m_bServiceChecked, m_serviceMark); break;
    case PrivacyCheck: toggle(m_bPrivacyChecked, m_privacyMark); break;
    case ServiceLink: AgreeManager::getInstance()->click_service_policy(); break;
    case PrivacyLink: AgreeManager::getInstance()->click_personal_policy(); break;
    case Ok:
        m_okButton->setEnabled(false);
        AgreeManager::getInstance()->cdn_data_save();
        agreeEndTime();
        break;
    }
}

void AgreeScene::agreeEndTime(float) {
    GdprManager::getInstance()->consentRequest();
    setInputEnabled(false);
    appManager().setAgree(true);
    Engine::get().replaceScene(appManager().m_sceneMakers.logo(), fadeSeconds);
    CrossManager::getInstance()->setNotiOnKoreanAppname(appManager().getstringData("appname"));
}

void AgreeScene::onKeyReleased(KeyCode key, Event*) {
    if (isBackKey(key))
        Engine::get().quit();
}
