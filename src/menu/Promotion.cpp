/*
 * Shows promotion pictures one after another, each in a box without the usual frame, and opens the
 * list of more games. The CrossManager holds the position in the list, and closing a picture goes
 * back to checkPopUpProcess, which asks here for the next one.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "engine/Engine.h"
#include "foundation/PopLayer.h"
#include "menu/MenuWidgets.h"
#include "services/CrossManager.h"
#include "services/MoreManager.h"
#include "services/MoreScene.h"

#include <algorithm>

void MenuScene::showMoreGames() {
    if (MoreManager::getInstance()->isMoreViewOk())
        Engine::get().replaceScene(MoreScene::scene(), 0.5f);
    else
        goGoogleVelnor();
}

/// Shows the next promotion that has a picture. A new player's first launch is left in peace.
bool MenuScene::showCrossPromotion() {
    CrossManager& cross = *CrossManager::getInstance();
    while (appManager().getPlayCnt() > 1 && cross.getCrossOn()) {
        hideAd();
        const int index = cross.getCrossIndex();
        // Moved on before the picture is looked up, so an entry without one is passed over and the
        // loop comes to an end. With a count of 3, entries 0, 1 and 2 are tried, and taking entry
        // 2 switches the promotion off.
        cross.setCrossIndex(index + 1);
        if (index + 1 >= cross.getCrossCnt())
            cross.setCrossOn(false);

        const auto file = cross.findCrossPicture(index);
        // This sprite serves only to measure the picture; if the file is missing or gives no
        // sprite, the loop tries the next entry.
        if (const Sprite* picture = file ? Sprite::create(*file) : nullptr) {
            showCrossPicture(*file, picture->getContentSize());
            return true;
        }
    }
    return false;
}

void MenuScene::showCrossPicture(const std::string& file, Size size) {
    // The smaller ratio lets the whole picture fit undistorted: on a 720 by 1280 screen, a picture
    // of 1440 by 1280 gets min(0.5, 1) = 0.5 and a box of 720 by 640.
    const float scale = CrossManager::getInstance()->m_bFullSizeImage
                            ? 1
                            : std::min(screenSize.width / size.width, screenSize.height / size.height);
    const Vec2 corner = size.asVec2() * scale;

    PopLayer* box = PopLayer::create();
    box->setOpacity(204);
    box->hide_Back_Btn();
    box->hide_Back_Img();
    box->setPopSize(corner.x, corner.y);
    box->addYesBtn(file, corner.x / 2, corner.y / 2, {this, &MenuScene::cross_ok})->setScale(scale);
    box->addNoBtnFrame("common/cross_close.webp", corner.x, corner.y, {this, &MenuScene::cross_close})
        ->setAnchorPoint(anchors::topRight);
    box->show(this, screenCentre);
}

void MenuScene::cross_ok() {
    CrossManager& cross = *CrossManager::getInstance();
    // The position was already moved on when the picture was shown, so the one on screen is one
    // back.
    cross_goMarketApp(marketKind, cross.getCrossPackage(cross.getCrossIndex() - 1));
}

void MenuScene::cross_close() {
    checkPopUpProcess();
}
