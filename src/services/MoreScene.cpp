/*
 * Builds the wall from a snapshot that MoreManager gives out in init, and leads on to the menu.
 * The background comes first, because its size decides m_pictureScale for everything laid over it.
 * Icons open a game's store page, while the close button, the start button and the back key all
 * end in goToMenu. The enabled state of the key listener serves as the one switch for keys and
 * buttons alike, and goToMenu turns it off for good.
 */
#include "services/MoreScene.h"

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/HostCalls.h"
#include "engine/ui/PictureButton.h"
#include "foundation/Widgets.h"
#include "services/CrossManager.h"

#include <algorithm>

/// Lengths are fractions of the screen.
struct MoreScene::Grid {
    int columns;
    Vec2 firstCell; ///< The lower left corner.
    Vec2 step;
    float buttonRowY;
};

namespace {

constexpr Rgb pressedTint{125, 147, 185};
constexpr std::uint8_t installedOpacity = 75;

} // namespace

MoreScene* MoreScene::create() {
    return createInitialised<MoreScene>();
}

Scene* MoreScene::scene() {
    return Scene::create(create());
}

bool MoreScene::init() {
    constexpr Grid rowLayout{6, {0.03f, 0.25f}, {0.159f, 0.285f}, 0.027f};
    constexpr Grid columnLayout{3, {0.047f, 0.164f}, {0.328f, 0.179f}, 0.02f};
    if (!QnLayer::init())
        return false;

    const MoreManager* manager = MoreManager::getInstance();
    // The scene works on its own copies, so a new load in the manager does not disturb a wall on
    // display.
    manager->getIconlist(m_icons, m_decorations);
    const Grid& grid = manager->getScreen() == TARN_SCREEN_ROW ? rowLayout : columnLayout;
    addBackground();
    for (int i = 0; i < MoreManager::wallSize; ++i) {
        // Cells fill from left to right and then upwards. In the row layout icon 7 is in column 1
        // of row 1, with its corner at 0.03 + 0.159 = 0.189 of the width and 0.25 + 0.285 = 0.535
        // of the height.
        const Vec2 cell(i % grid.columns, i / grid.columns);
        addIcon(m_icons[i], (grid.firstCell + cell * grid.step) * screenSize.asVec2());
    }
    addButtons(grid);
    reportScreen("MORE");
    return true;
}

void MoreScene::addBackground() {
    Sprite* background = place(this, Sprite::create(m_decorations.background), screenCentre);
    if (!background)
        return;
    const Vec2 scale = screenSize.asVec2() / background->getContentSize().asVec2();
    background->setScale(scale.x, scale.y);
    // The background is stretched to fill the screen, but the other pictures keep their
    // proportions by taking the smaller factor. A 720 by 1280 background on a 1080 by 2160 screen
    // is scaled by 1.5 and 1.6875, and the rest by 1.5.
    m_pictureScale = std::min(scale.x, scale.y);
}

void MoreScene::addIcon(_IconInfo& icon, Vec2 cellCorner) {
    Sprite* back = addSpriteFile(this, m_decorations.iconBack, cellCorner);
    back->setAnchorPoint({0, 0});
    back->setScale(m_pictureScale);

    // The action holds a reference into m_icons, which is valid as long as the scene lives. A
    // local copy of the icon must not be passed in.
    PictureButton* button = makeButton(icon.img, [&icon] { cross_goMarketApp(marketKind, icon.package); });
    if (!place(back, button, back->getContentSize().asVec2() * Vec2{0.5f, 1}))
        return;
    button->setAnchorPoint({0.5f, 1});
    button->setUserData(&icon);
    if (icon.flag) {
        // The badge is placed by the button's bounding box, so the button's position and anchor
        // have to be set before this.
        button->setOpacity(installedOpacity);
        // On the back and not on the button, whose opacity would reach it.
        const Rect area = button->getBoundingBox();
        addSpriteFile(back, m_decorations.installedBadge, {area.x + area.width / 2, area.y})
            ->setAnchorPoint({0.5f, 0});
    }
}

void MoreScene::addButtons(const Grid& grid) {
    const auto leave = [this] { goToMenu(); };
    const Vec2 margin = Vec2{grid.firstCell.x, grid.buttonRowY} * screenSize.asVec2();
    addScreenButton(m_decorations.closeButton, screenSize.asVec2(), {1, 1}, leave);
    addScreenButton(m_decorations.moreButton, margin, {0, 0}, goGoogleVelnor);

    // Anchored at its centre, because it pulses.
    PictureButton* start = addScreenButton(m_decorations.startButton, {}, {0.5f, 0.5f}, leave);
    if (!start)
        return;
    // Half the size as drawn, so that the button's edges keep the margin. A width of 200 at scale
    // 1.5 gives 150; with a screen of 1080 and a margin of 50 the centre is at 880 and the right
    // edge at 1030.
    const Vec2 half = start->getContentSize().centre() * m_pictureScale;
    start->setPosition(screenSize.width - margin.x - half.x, margin.y + half.y);
    start->runAction(pulseForever(1.03f * m_pictureScale, m_pictureScale));
}

PictureButton* MoreScene::addScreenButton(const std::string& picture, Vec2 position, Vec2 anchor,
                                          std::function<void()> action) {
    PictureButton* button = place(this, makeButton(picture, std::move(action)), position);
    if (button) {
        button->setAnchorPoint(anchor);
        button->setScale(m_pictureScale);
    }
    return button;
}

/// Null when the picture has gone from the disk since the wall was checked.
PictureButton* MoreScene::makeButton(const std::string& picture, std::function<void()> action) {
    return PictureButton::create(picture, pressedTint, {this, [this, action = std::move(action)](Ref*) {
                                                            if (!m_keyListener->isEnabled())
                                                                return;
                                                            action();
                                                            appManager().playSoundEffect(click_sound::normal);
                                                        }});
}

void MoreScene::goToMenu() {
    // Must come before the loading starts: from here on a second tap or back key is ignored and
    // cannot load the menu twice.
    m_keyListener->setEnabled(false);
    appManager().m_loadingLayer->loadScene(this, LoadingLayer::SCENE_MENU);
}

void MoreScene::onEnter() {
    QnLayer::onEnter();
    hideAd();
    hideMidAd();
}

void MoreScene::onKeyReleased(KeyCode key, Event*) {
    if (isBackKey(key))
        goToMenu();
}
