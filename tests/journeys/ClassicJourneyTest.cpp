#include "support/PlayHarness.h"

#include "engine/graphics/Sprite.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int twoPeople = 0;
constexpr int againstComputer = 1;
constexpr int fourPeople = 4;

TEST(ClassicJourney, FromTheTutorialToTheResultAndARetry) {
    PlayHarness h;
    saveData().setAppDataInt(slot::classicCursor, againstComputer);
    h.openGame(GAMEMODE_CLASSIC);
    EXPECT_THAT(h.host().screens(), ElementsAre("PLAY_ARCADE"));
    h.tapPicture(button::shoot);
    EXPECT_EQ(h.solver().m_state, STATE_TUTORIAL);
    h.tapPicture("common/popup_help_bg.webp");
    h.waitForTurn();
    EXPECT_TRUE(h.findLabel("Player") && h.findLabel("Com"));

    h.playToTheEnd();
    const int winner = h.table().m_teams[0].m_bWin ? 0 : 1;
    EXPECT_TRUE(h.findLabel(std::to_string(h.table().m_teams[winner].m_score)));
    const Sprite* win = h.findSprite("gameui/result_text_win2.webp");
    const Sprite* loss = h.findSprite("gameui/result_text_lose2.webp");
    ASSERT_TRUE(win && loss);
    EXPECT_EQ(h.centreOf(*win).y > h.centreOf(*loss).y, winner == 0);
    EXPECT_EQ(h.savedRecord().getSingleStagePlayCnt(GAMEMODE_CLASSIC, 0, 0), 1);
    EXPECT_THAT(h.reported("unlockachivement"),
                ElementsAre("achievement_10_arcade_1play", "achievement_14_arcade_500play_progress"));
    EXPECT_THAT(h.reported("changeleaderboard_3"), ElementsAre("1"));

    h.tapPicture(button::retry);
    h.waitForTurn();
    EXPECT_TRUE(h.table().isBreakShot());
    EXPECT_TRUE(std::ranges::all_of(h.table().getBallList(), isOnBoard));
    EXPECT_EQ(h.host().count("showFullAd"), 0);
    EXPECT_THAT(h.errors(), IsEmpty());
}

TEST(ClassicJourney, TheFormationTurnsOnlyBeforeTheBreak) {
    PlayHarness h;
    h.startClassic(twoPeople);
    b2Body* man = h.table().m_whites[1];
    const float radius = board::centre.y - scenePosition(man).y;
    const auto quarterTurn = [&] { h.dragOnBoard(board::centre + Vec2(90, 0), board::centre + Vec2(0, 90)); };

    quarterTurn();
    EXPECT_LT(glm::distance(scenePosition(man), board::centre + Vec2(radius, 0)), 0.1f);
    EXPECT_NEAR(h.aimDegrees(), 90, 0.01f);

    h.fire(1);
    h.waitForTurn();
    const Vec2 afterBreak = scenePosition(man);
    quarterTurn();
    EXPECT_EQ(scenePosition(man), afterBreak);
    EXPECT_EQ(h.savedRecord().getSingleStagePlayCnt(GAMEMODE_CLASSIC, 0, 0), 0);
    EXPECT_THAT(h.host().messagesToOpponent(), IsEmpty());
}

TEST(ClassicJourney, FourPeopleShootFromTheirOwnBaselines) {
    // A tall screen, on which the scene is scaled and a touch is not a scene point.
    PlayHarness h({.frameSize = {540, 1170}});
    h.startClassic(fourPeople);
    EXPECT_EQ(std::ranges::count(h.labelTexts(), "Player"), 4);
    // A break that touches nothing is taken three times.
    for (int attempt = 0; attempt < 2; ++attempt) {
        h.miss();
        h.waitForTurn();
    }

    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const board::Baseline& line = board::baselines[seat];
        ASSERT_EQ(h.table().getPlayerIndex(), seat);
        EXPECT_EQ(h.striker(), line.centre);

        const Vec2 place = line.centre + 120.0f * line.axis;
        h.placeStriker(place + 15.0f * Vec2(line.axis.y, line.axis.x));
        EXPECT_LT(glm::distance(h.striker(), place), 0.1f);
        h.aimAt(line.centre);
        h.miss();
        h.stepFrames(10);
        EXPECT_LT(glm::distance(h.striker(), line.centre), 110);
        h.waitForTurn();
    }
    EXPECT_EQ(h.table().getPlayerIndex(), 0);

    h.pressBack();
    h.tapPicture(button::pauseGiveUp);
    h.tapPicture(button::yes);
    h.waitForMenu();
    EXPECT_EQ(h.savedRecord().getSingleStagePlayCnt(GAMEMODE_CLASSIC, 0, 0), 0);
    EXPECT_THAT(h.reported("changeleaderboard_3"), IsEmpty());
}

TEST(ClassicJourney, TheBackgroundFreezesAShotUntilThePlayerGoesOn) {
    PlayHarness h;
    h.startClassic(twoPeople);
    h.fire(1);
    const auto savesBefore = h.savedRecord().getSaveIdx();

    h.background();
    EXPECT_GT(h.savedRecord().getSaveIdx(), savesBefore);
    EXPECT_EQ(h.host().requests("changejavadata").size(), 1u);
    h.foreground();
    const Vec2 frozen = h.striker();
    h.run(2);
    EXPECT_EQ(h.striker(), frozen);
    EXPECT_THAT(h.host().callsTo("showMidAd"), Contains("showMidAd(0)"));

    h.tapPicture(button::pauseContinue);
    EXPECT_EQ(h.solver().m_state, STATE_SHOT);
    h.waitForTurn();
    EXPECT_FALSE(h.table().isBreakShot());
}

} // namespace
