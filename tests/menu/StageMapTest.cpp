/*
 * Opens the stage map on a save prepared for a given progress, then taps and drags on it. The map
 * holds buttons only for stages near the view, so the helpers look them up afresh by tag each time
 * instead of keeping pointers. The save and the stage count must be set before the menu opens.
 * Several tests compare the buttons with the layout rules that the map scrolls by.
 */
#include "MenuTest.h"

#include "foundation/QNZoomScrollView.h"

namespace {

class StageMap : public MenuTest {
protected:
    static constexpr int stageCount = 1000;

    /// With every stage before `reached` cleared, for 0 to 3 stars in turn.
    void openMap(int reached) {
        appManager().m_stageCount = stageCount;
        SaveData& save = saveData();
        for (int stage = 0; stage < stageCount; ++stage) {
            // Despite its name, this record holds 1 for a stage that is open and 0 for one that is
            // locked.
            save.setSingleStageLocked(0, 0, stage, stage <= reached);
            save.setSingleStageCleared(0, 0, stage, stage < reached);
            save.setSingleStageStarPoint(0, 0, stage, stage < reached ? stage % 4 : 0);
        }
        save.setQuestIndex(0, 0, reached);
        enterMenu();
        press("menu/main_bt_stage.webp");
    }

    std::map<int, TouchSprite*> buttons() {
        std::map<int, TouchSprite*> byStage;
        for (TouchSprite* button : findAll<TouchSprite>()) {
            // Stage buttons carry their stage number as tag; other buttons without a tag are left
            // out.
            if (button->getTag() != Node::noTag)
                byStage[button->getTag()] = button;
        }
        return byStage;
    }
    Vec2 placeOf(int stage) { return centreOf(*buttons().at(stage)); }
    std::string_view pictureOf(int stage) {
        return static_cast<Sprite*>(buttons().at(stage)->getNormalImage())->getPictureName();
    }
    float scrolled() { return -find<QNZoomScrollView>()->getInnerContainerPosition().y; }
};

TEST_F(StageMap, OpensOnTheStageReached) {
    openMap(604);
    // The view begins at y = 30 and is 1010 high, so the stage reached stands at its middle.
    EXPECT_NEAR(placeOf(604).y, 30 + 1010 / 2, 0.1);

    // The number in the picture's name is not the number of stars: stage 600 has 600 % 4 = 0 stars
    // and shows clear3, while one to three stars show clear0 to clear2.
    const std::pair<int, std::string_view> pictures[] = {
        {600, "menu/stage_clear3.webp"}, {601, "menu/stage_clear0.webp"}, {602, "menu/stage_clear1.webp"},
        {603, "menu/stage_clear2.webp"}, {604, "menu/stage_unlock.webp"}, {605, "menu/stage_lock.webp"},
    };
    for (const auto& [stage, picture] : pictures) {
        EXPECT_EQ(pictureOf(stage), picture) << stage;
        EXPECT_EQ(buttons().at(stage)->hasActions(), stage == 604) << stage;
    }
    // Stages 0 to 603 make 151 groups of four, each with 0 + 1 + 2 + 3 = 6 stars, which gives 906.
    EXPECT_NE(findLabel("906"), nullptr) << "the stars";

    GameSetup::m_bMultiAiPlayer = true;
    tap(placeOf(602));
    EXPECT_EQ(gamesStarted(), 1);
    EXPECT_EQ(GameSetup::m_gamemode, GAMEMODE_STAGE);
    EXPECT_EQ(GameSetup::m_stageIdx, 602);
    EXPECT_FALSE(GameSetup::m_bMultiAiPlayer);
}

TEST_F(StageMap, OpensOnTheLastStageWhenAllAreDone) {
    // The progress lies far beyond the last stage, so the map must limit it to a stage that
    // exists.
    openMap(std::numeric_limits<int>::max());
    EXPECT_TRUE(find<QNZoomScrollView>()->containsWorldPoint(placeOf(stageCount - 1)));
}

TEST_F(StageMap, OnlyATapOnAnOpenStageInViewStartsIt) {
    openMap(604);
    tap(placeOf(605));
    EXPECT_EQ(gamesStarted(), 0) << "locked";

    const Vec2 start = placeOf(603);
    drag(start, start + Vec2{0, 200}, 20);
    EXPECT_EQ(gamesStarted(), 0) << "dragged";

    // Moves the stage to y = 1200, above the view's top edge at 1040. Its button still exists
    // there, so it is the position that must make the tap fail.
    find<QNZoomScrollView>()->moveInnerPosition({0, 1200 - placeOf(592).y});
    ASSERT_NEAR(placeOf(592).y, 1200, 0.1);
    tap(placeOf(592));
    EXPECT_EQ(gamesStarted(), 0) << "under the top bar";
}

TEST_F(StageMap, ACursorStartsTheStageReachedWhereverItStands) {
    openMap(604);
    const Vec2 aboveTheMap{360, 1120};
    addButton(&menu(), "menu/stage_unlock.webp", aboveTheMap, {&menu(), &MenuScene::OnClick_stageCursor});
    tap(aboveTheMap);
    EXPECT_EQ(gamesStarted(), 1);
    EXPECT_EQ(GameSetup::m_stageIdx, 604);
}

TEST_F(StageMap, FirstStageIsOpenWhateverItsRecordSays) {
    // With -1 even stage 0 is recorded as locked. The map opens it all the same, and the record is
    // put right.
    openMap(-1);
    EXPECT_EQ(pictureOf(0), "menu/stage_unlock.webp");
    tap(placeOf(0));
    EXPECT_EQ(gamesStarted(), 1);
    EXPECT_EQ(saveData().getSingleStageLocked(0, 0, 0), 1);
}

TEST_F(StageMap, KeepsFewButtonsThroughADragThatNeverCoasts) {
    openMap(0);
    EXPECT_EQ(buttons().size(), 41u);

    const float end = stagemap::boardHeight(stageCount) - stagemap::viewSize.height;
    // Each stroke covers up to 900 points and then rests for 0.3 s, so that release starts no
    // coasting and far buttons must go during the drag itself. The board is 30228 high, which
    // takes about 34 strokes; the limit of 40 ends the loop if scrolling sticks.
    for (int strokes = 0; scrolled() < end; ++strokes) {
        ASSERT_LT(strokes, 40);
        touchDown({360, 1000});
        for (float y = 900; y >= 100; y -= 100)
            touchMove({360, y});
        run(0.3f);
        touchUp({360, 100});
        ASSERT_LE(buttons().size(), 128u);
    }
    EXPECT_EQ(buttons().rbegin()->first, stageCount - 1);
    EXPECT_EQ(gamesStarted(), 0);
}

TEST_F(StageMap, DropsFarButtonsWhenAFlickEnds) {
    openMap(0);
    drag({360, 1000}, {360, 100}, 6);
    ASSERT_TRUE(runUntil([this] { return !find<QNZoomScrollView>()->isAutoScrolling(); }));

    const stagemap::Range near = stagemap::stagesNearView(-scrolled(), stageCount);
    // Makes sure the flick went far enough for the lowest buttons to be dropped. The range
    // includes its last stage, hence the + 1 in the count.
    EXPECT_GT(near.first, 0);
    EXPECT_EQ(buttons().begin()->first, near.first);
    EXPECT_EQ(std::ssize(buttons()), near.last - near.first + 1);
}

TEST_F(StageMap, HoldsStillUnderTheShopAndScrollsAfterTheConsentOptions) {
    host().answer("getConsentOn", true);
    openMap(0);
    press("menu/main_top_resources_gold.webp");
    // At x = 5 the finger is left of the stage buttons, so only the scrolling is tested.
    drag({5, 900}, {5, 300});
    EXPECT_EQ(scrolled(), 0);
    goBack();
    press("menu/main_top_bt_back.webp");

    openOptions();
    press("gdpr/bt_option_gdpr.webp");
    EXPECT_EQ(host().count("showPrivacyOptions"), 1);
    press("menu/main_bt_stage.webp");
    drag({5, 900}, {5, 300});
    EXPECT_GT(scrolled(), 0);
}

} // namespace
