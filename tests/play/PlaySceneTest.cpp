/*
 * Plays whole games through PlayHarness and checks controls, score and item display, effects, ways
 * out of a game and the achievements reported to the host. Apart from the last test, which only
 * compares numbers, each test builds its own harness, opens a game and acts by touches, picture
 * taps or direct calls on the scene. Saved data, table and solver values are set by hand where a
 * test needs a certain standing, and the display follows at the next start or refreshUi. Results
 * are read back from the solver, the nodes in view and the calls the host recorded.
 */
#include "support/PlayHarness.h"

#include "app/records/VarList.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "play/AdPoints.h"
#include "support/Click.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The position list must not be empty: a stage without one counts as unreadable and sends the game
// back to the menu. Index 0 is the only stage in this list.
std::vector<StageData> oneStage() {
    return {PlayHarness::makeStage(3, {{590, 710}})};
}

TEST(Controls, TheAimFollowsTheFingerRoundTheStriker) {
    // Twelve units of drag make one degree, so 72 gives 6. The sign depends on the side of the
    // striker: rightwards is negative high on the board and positive at y 160, upwards is negative
    // at x 100 and positive at x 600. In the last row only the longer axis counts: 72 rightwards
    // gives -6, and the 60 upwards does not take 5 off it.
    const struct {
        Vec2 from, move;
        float degrees;
    } drags[] = {
        {{100, 600}, {72, 0}, -6}, {{100, 160}, {72, 0}, 6},   {{100, 600}, {0, 72}, -6},
        {{600, 600}, {0, 72}, 6},  {{560, 600}, {72, 60}, -6},
    };
    PlayHarness h({}, oneStage());
    h.startStage(0);
    for (const auto& drag : drags) {
        // Turns add up from row to row, so each drag is measured against the aim just before it.
        const float before = h.aimDegrees();
        h.dragOnBoard(drag.from, drag.from + drag.move);
        EXPECT_NEAR(h.aimDegrees() - before, drag.degrees, 0.01f) << drag.from.x << ", " << drag.from.y;
    }
}

TEST(Controls, TheSliderShowsItsPercentageWhileHeldAndNoPowerFiresNothing) {
    PlayHarness h({}, oneStage());
    h.startStage(0);
    h.touchDown({300, 55});
    h.touchMove({585, 55});
    EXPECT_TRUE(h.findLabel("100%"));
    h.touchMove({35, 55});
    EXPECT_TRUE(h.findLabel("0%"));
    h.touchUp({35, 55});
    EXPECT_FALSE(h.findLabel("0%"));

    // The slider was released at 0%, so this tap must leave the turn unused.
    h.tapPicture(button::shoot);
    EXPECT_TRUE(h.canShoot());
}

TEST(Controls, ADragThatLeavesTheBoardGoesOnAsAimFromWhereItLeft) {
    PlayHarness h({}, oneStage());
    h.startStage(0);
    const float before = h.aimDegrees();
    h.touchDown(h.striker());
    h.touchMove({400, 130});
    h.touchMove({400, 110});
    // The finger ends 12 to the right of (400, 130), the last point on the board, which makes the
    // one degree expected below. The dip to y 110 and back adds nothing, and the striker stays at
    // x 400 instead of following to 412.
    h.touchMove({412, 130});
    h.touchUp({412, 130});
    EXPECT_NEAR(h.striker().x, 400, 0.01f);
    EXPECT_NEAR(h.aimDegrees() - before, 1, 0.01f);
}

TEST(Controls, APauseLetsGoOfWhatTheFingerHeld) {
    PlayHarness h;
    h.startClassic(0);
    // The three points take hold of the striker, the turning of the break and the power slider.
    for (const Vec2 held : {h.striker(), board::centre + Vec2(90, 0), Vec2(585, 55)}) {
        SCOPED_TRACE(held.y);
        h.touchDown(held);
        // Without a real hold the checks after the pause would pass for nothing.
        ASSERT_TRUE(h.solver().m_bStrikerMove || h.solver().m_bBreakShotMove || h.findLabel("100%"));
        // The first back press pauses with the finger still down, the finger lifts during the
        // pause, and the second press resumes. The hold has to end with the pause, since the game
        // in play never sees the release.
        h.pressBack();
        h.touchUp(held);
        h.pressBack();
        EXPECT_FALSE(h.findLabel("100%"));

        const float before = h.aimDegrees();
        // A free drag turns the aim by 72 / 12 = 6 degrees; a hold left over would move something
        // else instead.
        h.dragOnBoard({100, 700}, {172, 700});
        EXPECT_NEAR(h.aimDegrees() - before, -6, 0.01f);
    }
}

TEST(Controls, AShotEndsTheDragOfAnotherFinger) {
    PlayHarness h;
    h.startClassic(0);
    // Power is needed because a shot at 0% does not fire.
    h.setPower(1);
    // This finger has its own id and is never lifted, so it is the shot that must end its drag.
    h.touchDown(board::centre + Vec2(90, 0), 1);
    ASSERT_TRUE(h.solver().m_bBreakShotMove);
    h.tapPicture(button::shoot);
    ASSERT_EQ(h.solver().m_state, STATE_SHOT);
    EXPECT_FALSE(h.solver().m_bBreakShotMove) << "the next drag would turn every man on the board";
}

TEST(Controls, AreDeadDuringATurnChangeAndTheComputersTurn) {
    PlayHarness h;
    h.startClassic(1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        h.miss();
        // Waits only for the end of the shot, not for the next turn, so the last pass leaves the
        // game inside the turn change that the next check needs.
        h.runUntil([&] { return h.solver().m_state != STATE_SHOT; });
    }
    h.tapPicture(button::pause);
    h.pressBack();
    EXPECT_EQ(h.solver().m_state, STATE_TURN_CHANGE);

    // In this state the turn is the computer's: the shoot button does nothing, yet the pause
    // button works.
    h.waitForState(STATE_PLAY);
    h.tapPicture(button::shoot);
    EXPECT_EQ(h.solver().m_state, STATE_PLAY);
    h.tapPicture(button::pause);
    EXPECT_EQ(h.solver().m_state, STATE_PAUSED);
}

TEST(Hud, StarsFollowTheScoreAndAnUndo) {
    PlayHarness h({}, oneStage());
    h.startStage(0);
    // Sets a score, refreshes the display and gives the star count, checking on the way that as
    // many star pictures are in view as the solver counts.
    const auto starsAt = [&](long long score) {
        h.solver().m_score = score;
        h.scene().refreshUi();
        EXPECT_EQ(std::ssize(h.findSprites("gameui/ingame_star1.webp")), h.solver().m_starPoint);
        return h.solver().m_starPoint;
    };
    // The miss completes a turn, which gives the undo below something to take back.
    h.miss();
    h.waitForTurn();
    EXPECT_EQ(starsAt(185), 0);
    EXPECT_EQ(starsAt(280), 2);
    // A falling score alone takes no star away: 100 after 280 still has 2. It is the undo that
    // lets the count drop to 0 again.
    EXPECT_EQ(starsAt(100), 2);
    h.tapPicture(button::undo);
    EXPECT_EQ(starsAt(0), 0);
}

TEST(Hud, ShowsDebtsAndAnnouncesACoverOnce) {
    PlayHarness h;
    h.startClassic(0);
    EXPECT_EQ(h.findSprites("gameui/ingame_lock.webp").size(), 2u);
    h.table().m_teams[0].m_bQueenCovered = true;
    h.table().m_teams[1].m_penaltyCnt = 2;
    // The second refresh would play the sound again if the announcement followed the state of the
    // queen instead of its change.
    for (int refresh = 0; refresh < 2; ++refresh) {
        h.scene().refreshUi();
        h.run(3);
    }
    EXPECT_EQ(h.heard().timesPlayed("SND_GAME_QUEENCOVERED"), 1);
    EXPECT_EQ(h.findSprites("gameui/ingame_lock.webp").size(), 1u);
    ASSERT_TRUE(h.findLabel("2"));
    // The debt belongs to team 1, whose count stands to the right of x 360.
    EXPECT_GT(h.centreOf(*h.findLabel("2")).x, 360);
}

TEST(Effects, TheTutorialTurnsItsPagesAndTheBackKeySkipsTheRest) {
    PlayHarness h({}, oneStage());
    VarList::getInstance()->setTutor_EndPage(1, 3);
    h.openGame(GAMEMODE_STAGE, 0);
    h.tapPicture("common/popup_help_bg.webp");
    EXPECT_EQ(h.scene().m_tutorialPage, 1);
    EXPECT_EQ(h.solver().m_state, STATE_TUTORIAL);
    // Exactly one contents node means that the old page went when the new one came.
    EXPECT_EQ(std::ranges::count(h.showingNodes(), "spine_tutorial_contents", &Node::getName), 1);

    h.pressBack();
    h.waitForTurn();
    EXPECT_TRUE(h.canShoot());
    EXPECT_FALSE(h.isShowing("common/popup_help_bg.webp"));
}

TEST(Hud, AnItemIsOfferedFromItsStageOn) {
    // The stage is listed twice so that index 1 exists, the stage from which both items are
    // offered.
    PlayHarness h({}, {oneStage()[0], oneStage()[0]});
    VarList::getInstance()->set_ItemOpenStage(0, 1);
    VarList::getInstance()->set_ItemOpenStage(1, 1);
    for (const AppSlot offered : {slot::undoEnabled, slot::longGuideEnabled})
        saveData().setAppDataInt(offered, 0);
    // Different counts let the labels "2" and "5" tell the two items apart.
    saveData().setAppDataInt(slot::undoItems, 2);
    saveData().setAppDataInt(slot::longGuideItems, 5);

    h.startStage(0);
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::undoEnabled), 0);
    EXPECT_FALSE(h.findLabel("2") || h.findLabel("5")) << "no count for an item not yet offered";

    h.startStage(1);
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::undoEnabled), 1);
    EXPECT_EQ(h.savedRecord().getAppDataInt(slot::longGuideEnabled), 1);
    EXPECT_TRUE(h.findLabel("2") && h.findLabel("5"));
}

TEST(Effects, APocketEffectWearsTheSeatsSkinAndRemovesItself) {
    PlayHarness h;
    h.startClassic(4);
    // Counted before the effects are added, so that an equal count after three seconds shows that
    // both have removed themselves.
    const std::size_t nodes = h.showingNodes().size();
    h.table().m_playerIndex = 2;
    h.scene().showHoleInEffect(50, 170);
    h.scene().showHoleInBallEffect(BALL_STRIKER, 50, 170);
    // Skins are numbered from one: seat 2 wears "striker_3".
    EXPECT_EQ(h.find<SkeletonAnimation>()->getSkin(), "striker_3");
    h.run(3);
    EXPECT_EQ(h.showingNodes().size(), nodes);
    EXPECT_THAT(h.errors(), IsEmpty());
}

TEST(PlayScene, AStageThatCannotBeReadLeadsBackToTheMenu) {
    PlayHarness h({}, {PlayHarness::makeStage(3, {})});
    h.skipTutorials();
    h.openGame(GAMEMODE_STAGE, 0);
    h.waitForMenu();
    EXPECT_EQ(h.takeErrors().size(), 1u);
    // The failed opening must not count as a cleared stage.
    EXPECT_EQ(h.savedRecord().getQuestIndex(GAMEMODE_STAGE, 0), 0);
}

TEST(PlayScene, AShopThatLeavesWithTheSceneBringsNoBannerBack) {
    PlayHarness h({}, oneStage());
    h.startStage(0);
    h.scene().noItemEnd();
    // Forgets the calls made so far, so that the count below covers just the change of scene.
    h.host().clear();
    h.show(Scene::create());
    EXPECT_EQ(h.host().count("showAd"), 0);
}

TEST(PlayScene, AskingForANewOpponentLeadsToASearchWithNoAdvertisement) {
    PlayHarness h;
    h.skipDayGift();
    h.signIn();
    saveData().setReviewClicked(true);
    // Enough points for a full-screen advertisement, so its absence at the end comes from the
    // route taken and not from a lack of points.
    appManager().setFullAdPoint(adPointsForFullAd);
    h.openGame(GAMEMODE_MULTI, 0, true);
    click(h.scene(), &PlayScene::OnClick_multiresult_research);
    h.run(2.4f);
    EXPECT_TRUE(h.find<PlayScene>());
    h.waitForMenu();
    EXPECT_TRUE(h.isShowing("menu/matching_bar.webp"));
    EXPECT_EQ(h.host().requests().back()["cmd"].asString(), "startmatch");
    EXPECT_EQ(h.host().count("showFullAd"), 0);
}

TEST(PlayScene, AnInvitationIsAcceptedOnlyAfterTheOldRoomIsLeft) {
    PlayHarness h;
    h.openGame(GAMEMODE_MULTI, 0, true);
    appManager().onInvited();
    h.waitForMenu();
    EXPECT_THAT(h.host().requests("leavematch"), testing::Not(IsEmpty()));
    // The acceptance is the newest request, so the leavematch found above must have gone out
    // before it.
    EXPECT_EQ(h.host().requests().back()["cmd"].asString(), "googleinviteedok");
}

TEST(PlayScene, TheBreakStaysWithinItsDrawCalls) {
    PlayHarness h({.backend = Backend::Gl, .frameSize = {180, 320}});
    h.startClassic(2);
    h.fire(1);
    // Takes 20 samples, four frames apart, so the limit is checked over 80 frames of the break.
    for (int frame = 0; frame < 20; ++frame) {
        h.stepFrames(4);
        h.draw();
        EXPECT_LE(h.engine().renderer().getDrawCallCount(), 25);
    }
}

TEST(Achievements, EveryThresholdReachedIsReported) {
    // Each row gives a standing and the reports it must cause, written as name=value. Thresholds
    // below the value are all repeated, as 10 wins report both the 5 and the 10. Progress is not
    // sent at every count: 300 classic plays send it, 301 do not.
    const struct {
        int stages, classicPlays, onlinePlays, wins;
        std::vector<std::string> reports;
    } standings[] = {
        {0, 0, 0, 0, {}},
        {49, 0, 1, 0, {"1_1clear=49", "2_10clear=49", "9_1000clear_progress=49", "15_multiwin_1play=1"}},
        {0, 0, 0, 10, {"16_multiwin_5win=10", "17_multiwin_10win=10", "19_multiwin_100win_progress=10"}},
        {0,
         300,
         0,
         0,
         {"10_arcade_1play=300", "11_arcade_10play=300", "12_arcade_50play=300", "13_arcade_100play=300",
          "14_arcade_500play_progress=300"}},
        {0,
         301,
         0,
         0,
         {"10_arcade_1play=301", "11_arcade_10play=301", "12_arcade_50play=301", "13_arcade_100play=301"}},
    };
    PlayHarness h;
    h.startClassic(0);
    for (const auto& standing : standings) {
        // One harness serves all rows, so every row writes all four numbers, or the last row's
        // would carry over.
        saveData().setQuestIndex(GAMEMODE_STAGE, 0, standing.stages);
        saveData().setSingleStagePlayCnt(GAMEMODE_CLASSIC, 0, 0, standing.classicPlays);
        saveData().setSingleStagePlayCnt(GAMEMODE_MULTI, 0, 0, standing.onlinePlays);
        saveData().setWin(standing.wins);
        h.host().clear();
        h.scene().sendSingleAchievement();
        h.scene().sendSingleAchievement2();
        h.scene().sendProgressAchievement();
        h.scene().sendMultiAchievement();
        h.scene().sendMultiWinProgressAchievement();

        std::vector<std::string> reports;
        // The command is spelled this way by the sender; changing it here alone would find no
        // requests.
        for (const JsonValue& request : h.host().requests("unlockachivement"))
            reports.push_back(request["value"].asString().substr(std::strlen("achievement_")) + "=" +
                              request["subvalue"].asText());
        EXPECT_THAT(reports, ElementsAreArray(standing.reports));
    }
}

TEST(AdPoints, ChangeAfterTheThirtiethStage) {
    // 30 is the first number with the later values: going on drops from 3 to 2, while a retry
    // rises from 2 to 6.
    EXPECT_THAT(
        (std::array{adPointsOf(ResultButton::StageNext, 29), adPointsOf(ResultButton::StageNext, 30),
                    adPointsOf(ResultButton::StageRetry, 29), adPointsOf(ResultButton::StageRetry, 30)}),
        ElementsAre(3, 2, 2, 6));
}

} // namespace
