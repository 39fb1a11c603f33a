/*
 * Builds and runs the scrolling stage map, on which only the buttons near the view exist at any
 * time. Building it makes those around the stage in focus; scrolling then adds the ones that come
 * near and, once it settles, drops the far ones. m_stageButtons maps a stage to its live button
 * and decides whether one has to be made. A tap passes the scene's gates and a distance test,
 * since the same finger also scrolls the board, before it starts a stage.
 */
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "foundation/QNZoomScrollView.h"
#include "menu/MenuWidgets.h"

#include <algorithm>
#include <cmath>

namespace {

/// A drag that never coasts reports no end, so far buttons also go once there are this many.
constexpr std::size_t mostStageButtons = 128;

constexpr std::string_view lockedFrame = "menu/stage_lock.webp";
constexpr std::string_view openFrame = "menu/stage_unlock.webp";
constexpr std::string_view starlessFrame = "menu/stage_clear3.webp";
constexpr std::string_view starFrames[] = {"menu/stage_clear0.webp", "menu/stage_clear1.webp",
                                           "menu/stage_clear2.webp"};

int stageReached() {
    return saveData().getQuestIndex(GAMEMODE_STAGE, 0);
}

/// The stage reached, or the nearest that exists.
int stageInFocus() {
    // With 500 stages, a reached index of 500 gives 499. The max comes last so that a count of 0,
    // where the min gives -1, still yields 0.
    return std::max(0, std::min(stageReached(), appManager().m_stageCount - 1));
}

// Stage 0 needs no record. For the others a stored 1 means open, whatever the getter's name
// suggests.
bool isPlayable(int stage) {
    return stage == 0 || saveData().getSingleStageLocked(GAMEMODE_STAGE, 0, stage) == 1;
}

std::string_view frameOf(int stage) {
    if (!isPlayable(stage))
        return lockedFrame;
    if (saveData().getSingleStageCleared(GAMEMODE_STAGE, 0, stage) != 1)
        return openFrame;
    const int stars = saveData().getSingleStageStarPoint(GAMEMODE_STAGE, 0, stage);
    // Stars 1 to 3 pick entries 0 to 2. Any other count takes the starless frame, which keeps the
    // index inside the array.
    return stars >= 1 && stars <= std::ssize(starFrames) ? starFrames[stars - 1] : starlessFrame;
}

} // namespace

void MenuScene::buildStageMap() {
    addSprite(m_stageMapRoot, "bg/menu_bg.webp", screenCentre);
    buildStageScrollView();

    m_stageTopLayer = addGroup(m_stageMapRoot);
    Node* bar = addTopBar(m_stageTopLayer);
    addButton(bar, "menu/main_top_bt_back.webp", {38, 50}, {this, &MenuScene::onClick_stageback});
    TouchSprite* stars =
        addButton(bar, "menu/stage_star.webp", {524, 50}, {this, &MenuScene::onClick_starback});
    stars->setEnabled(false);
    m_starLabel = addAmountLabel(stars, counterAmountEnd);
    m_stageGoldLabel = addGoldCounter(bar, {252, 50});
}

void MenuScene::buildStageScrollView() {
    m_stageScrollView = place(m_stageMapRoot, QNZoomScrollView::create(), {0, 30});
    m_stageButtonLayer = addGroup(m_stageScrollView->getInnerContainer());
    // Has to run after the button layer exists, as it fills that layer, and before the board size
    // is computed, as it sets m_stageMapHeight.
    addScrollLayer();
    const Size board{stagemap::viewSize.width, m_stageMapHeight};
    addTouchArea(m_stageButtonLayer, board, {this, &MenuScene::OnClick_worldMap});

    m_stageScrollView->setAnchorPoint(anchors::bottomLeft);
    m_stageScrollView->setContentSize(stagemap::viewSize);
    m_stageScrollView->setInnerContainerSize(board);
    m_stageScrollView->setDirection(ScrollView::Direction::Vertical);
    m_stageScrollView->setBounceEnabled(true);
    m_stageScrollView->setScrollBar({.width = 10, .margin = {5, 5}, .color = colors::white});
    m_stageScrollView->setSwallowTouches(false);
    m_stageScrollView->setListener({this, &MenuScene::scrollEvent});
}

void MenuScene::addScrollLayer() {
    addStageButtons(stagemap::stagesAround(stageInFocus(), appManager().m_stageCount));
    m_bStageMapBuilt = true;
    m_stageMapHeight = stagemap::boardHeight(appManager().m_stageCount);
}

void MenuScene::showStageMap() {
    showOneOf(m_stageMapRoot, m_mainRoot, true);
}

// Scrolling

void MenuScene::setMapScrolling(bool enabled) {
    m_stageScrollView->setEnabled(enabled);
}

void MenuScene::refresh_stageinfo() {
    // The flag is raised while the scroll view is being set up, so an earlier refresh does
    // nothing.
    if (m_bStageMapBuilt)
        m_stageScrollView->checkBoardPosition(stagemap::positionShowing(stageInFocus()));
}

void MenuScene::scrollEvent(Ref*, ScrollView::EventType type) {
    const stagemap::Range near =
        stagemap::stagesNearView(m_stageScrollView->getInnerContainerPosition().y, appManager().m_stageCount);
    if (type == ScrollView::EventType::ContainerMoved)
        addStageButtons(near);
    // A range holds at most 40 + 40 + 5 + 1 = 86 stages, well under the cap of 128. One sweep
    // therefore brings the count back below the cap, and the next moves need not sweep again.
    if (type == ScrollView::EventType::AutoScrollEnded || m_stageButtons.size() > mostStageButtons)
        removeStageButtonsOutside(near);
}

// The buttons

void MenuScene::addStageButtons(stagemap::Range range) {
    for (int stage = range.first; stage <= range.last; ++stage) {
        if (!m_stageButtons.contains(stage)) {
            // Stage 7 lies in row 1, which runs from right to left: its column is 4 - 2 = 2 and
            // its centre (96 + 2 * 131, 114 + 150) = (358, 264).
            const glm::ivec2 centre(stagemap::buttonCentre(stage));
            addStageBackSprite(stage, centre.x, centre.y);
        }
    }
}

TouchSprite* MenuScene::addStageBackSprite(int stage, int x, int y) {
    // Replaces a button the stage already has, so calling this for a stage on display redraws it
    // from the current save data.
    removeStageBackSprite(stage);
    const std::string_view frame = frameOf(stage);
    TouchSprite* button =
        addTaggedButton(m_stageButtonLayer, frame, Vec2(x, y), stage, {this, &MenuScene::OnClick_stageBack});
    // Only the stage reached pulses, and it stops doing so once it has stars.
    if (stage == stageReached() && (frame == openFrame || frame == starlessFrame))
        button->runAction(pulseForever(1.05f));

    const float width = button->getContentSize().width;
    const char* font = frame == lockedFrame ? "fonts/num7.fnt" : "fonts/num6.fnt";
    addBitmapLabel(button, font, std::to_string(stage + 1), {width / 2, 88})->setMaxWidth(width * 0.8f);

    m_stageButtons[stage] = button;
    return button;
}

bool MenuScene::removeStageBackSprite(int stage) {
    // The entry leaves the map before its node is removed, so the map never holds a button that is
    // gone.
    const auto entry = m_stageButtons.extract(stage);
    if (entry)
        entry.mapped()->removeFromParent();
    return !entry.empty();
}

void MenuScene::removeStageButtonsOutside(stagemap::Range range) {
    for (auto entry = m_stageButtons.begin(); entry != m_stageButtons.end();) {
        // The iterator moves on before the removal, which erases this entry and would invalidate
        // an iterator still on it.
        const int stage = (entry++)->first;
        if (!range.contains(stage))
            removeStageBackSprite(stage);
    }
}

// Taps

/// The board moves with the finger, so staying on the button proves nothing. A press is a tap only if the
/// finger has stayed within half a button of where it landed on the screen.
bool MenuScene::trackStageTap(TouchSprite& button, const Touch* touch, tagCLICK_EVENT_ID event,
                              const Task& start) {
    // The limits are half the button's size: one 100 wide and 120 high allows 50 points sideways
    // and 60 up or down, those values included.
    const auto hasWandered = [&] {
        const Vec2 moved = m_touchNow - m_touchBegin;
        const Vec2 limit = button.getContentSize().centre();
        return std::abs(moved.x) > limit.x || std::abs(moved.y) > limit.y;
    };

    switch (event) {
    case CLICK_EVENT_BEGAN: m_touchBegin = m_touchNow = locationOf(touch); break;
    case CLICK_EVENT_MOVED:
        m_touchNow = locationOf(touch);
        if (hasWandered()) {
            button.unselected();
            return false;
        }
        break;
    case CLICK_EVENT_ENDED:
        appManager().playSoundEffect(click_sound::normal);
        m_touchEnd = locationOf(touch);
        if (!hasWandered())
            start();
        break;
    }
    return true;
}

bool MenuScene::OnClick_stageBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int stage,
                                  bool inside) {
    // Buttons also exist beyond the edges of the view, so the touch must lie inside the view as
    // well as on the button.
    if (!isTouchEnabled() || !isOpen(gates::idle) || !inside ||
        !m_stageScrollView->containsWorldPoint(touch->location))
        return false;
    return trackStageTap(*static_cast<TouchSprite*>(sender), touch, event, [&] {
        // The click sound has already played by now, so a locked stage still answers the tap with
        // a sound.
        if (!isPlayable(stage))
            return;
        // The first stage is open even when its record says otherwise.
        saveData().setSingleStageLocked(GAMEMODE_STAGE, 0, stage, 1);
        startStage(stage);
    });
}

bool MenuScene::OnClick_stageCursor(Ref* sender, Touch* touch, tagCLICK_EVENT_ID event, int, bool inside) {
    return isTouchEnabled() && isOpen(gates::idle) && inside &&
           trackStageTap(*static_cast<TouchSprite*>(sender), touch, event,
                         [this] { startStage(stageReached()); });
}

void MenuScene::startStage(int stage) {
    // This setting lives outside the scene, so a value left from earlier would otherwise carry
    // over into the stage game.
    GameSetup::m_bMultiAiPlayer = false;
    startGame(GAMEMODE_STAGE, stage);
}

bool MenuScene::onClick_stageback(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::idle, event, inside, click_sound::cancel, [this] { showMainScreen(); });
}

bool MenuScene::OnClick_worldMap(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool) {
    return false;
}

bool MenuScene::onClick_starback(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool) {
    return false;
}
