/*
 * Draws the bar on which a player and an opponent meet, with a strip of flags running past while
 * the opponent is unknown. createMultiUi builds it; the search then shows the strip through
 * multiOppSearch, onTimer moves it, and multiOppin hides it once there is an opponent. These
 * methods and changeMultiUi test m_bMultiUiBuilt first, because their nodes are null before that.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/Flags.h"
#include "engine/graphics/ClipNode.h"
#include "menu/MatchTables.h"
#include "menu/MenuWidgets.h"

namespace {

// On the bar
constexpr Vec2 myFlagPosition{51, 98};
constexpr Vec2 oppFlagPosition{668, 98};
constexpr float nameWidth = 180;
constexpr int nameBytes = 12;

constexpr int stripFlags = 20;
constexpr float flagsPerSecond = 4;
/// A package without flags leaves the strip short, and does not keep the game drawing codes for ever.
constexpr int mostFlagDraws = 10 * stripFlags;

Label* addName(Node* bar, std::string_view name, float x) {
    Label* label = addLabel(bar, name, 28, {x, 98}, colors::black);
    label->setMaxWidth(nameWidth);
    return label;
}

} // namespace

void MenuScene::createMultiUi() {
    const AppManager& app = appManager();
    m_matchingBar = addSprite(m_multiUiLayer, "menu/matching_bar.webp", {360, 536});
    addButton(m_multiUiLayer, "common/bt_cancel.webp", {360, 160}, {this, &MenuScene::onClick_MultiPopClose})
        ->setDisabledImageAutoCreate();

    showFlag(m_myFlag, app.m_myInfo->m_country, myFlagPosition);
    m_myNameLabel = addName(m_matchingBar, app.getstringData("playerme"), 190);
    showFlag(m_oppFlag, app.m_oppInfo->m_country, oppFlagPosition);
    m_oppNameLabel = addName(m_matchingBar, app.m_oppInfo->m_name, 528);
    buildFlagStrip();
    m_bMultiUiBuilt = true;
}

/// A column of flags behind a window that is one flag large.
void MenuScene::buildFlagStrip() {
    Sprite* window = Sprite::create(noCountryFlagFile);
    if (window)
        window->setPosition(oppFlagPosition);
    ClipNode* clip = ClipNode::create(window);
    clip->setAlphaThreshold(0.5f);
    m_flagClip = place(m_matchingBar, clip, {0, 0});

    m_flagStrip = addSpriteFile(m_flagClip, noCountryFlagFile, oppFlagPosition);
    const Size flagSize = m_flagStrip->getContentSize();
    // placed counts the flags that stand in the strip, draws every attempt, so a code without a
    // picture costs only an attempt. Each draw also takes a number from the game's random
    // sequence.
    for (int placed = 0, draws = 0; placed < stripFlags && draws < mostFlagDraws; ++draws) {
        const std::string file = countryFlagFile(drawFrom(flagCodes));
        Sprite* flag = file == noCountryFlagFile ? nullptr : Sprite::create(file);
        if (!flag)
            continue;
        ++placed;
        flag->setAnchorPoint(anchors::bottom);
        // The first flag stands right on top of the strip's own picture and the others follow
        // upwards: with a height of 60 they begin at 60, 120 and so on up to 1200.
        place(m_flagStrip, flag, {flagSize.width / 2, static_cast<float>(placed) * flagSize.height});
    }
}

void MenuScene::onTimer(float dt) {
    if (!m_bMultiUiBuilt)
        return;
    const float flagHeight = m_flagStrip->getContentSize().height;
    const float length = stripFlags * flagHeight;
    // With a height of 60 and dt 0.1 a step is 24 and the length 1200, so an offset of -1190
    // becomes -1214 and wraps to -14. Adding the length instead of going back to 0 keeps the
    // overshoot, and with it the pace.
    float offset = m_flagStrip->getPositionY() - oppFlagPosition.y - flagsPerSecond * flagHeight * dt;
    if (offset <= -length)
        offset += length;
    m_flagStrip->setPositionY(oppFlagPosition.y + offset);
}

// The pointer comes by reference so that the first call can fill the member. Later calls only swap
// the picture, and positionIfNew no longer counts.
void MenuScene::showFlag(Sprite*& flag, std::string_view country, Vec2 positionIfNew) {
    Sprite* picture = Sprite::create(countryFlagFile(country));
    if (!picture)
        picture = Sprite::create(noCountryFlagFile);
    if (!flag)
        flag = place(m_matchingBar, picture, positionIfNew);
    else if (picture)
        flag->setSpriteFrame(picture->getSpriteFrame());
}

void MenuScene::changeMultiUi() {
    if (!m_bMultiUiBuilt)
        return;
    const AppManager& app = appManager();
    showFlag(m_myFlag, app.m_myInfo->m_country, {290, 464});
    showFlag(m_oppFlag, app.m_oppInfo->m_country, {400, 464});
    m_oppNameLabel->setString(app.m_oppInfo->getShortName(nameBytes));
}

void MenuScene::multiOppSearch() {
    if (m_bMultiUiBuilt)
        m_flagClip->setVisible(true);
}

void MenuScene::multiOppin() {
    if (m_bMultiUiBuilt)
        m_flagClip->setVisible(false);
}
