// Reports to the host's game service. Nothing remembers what was sent: every report that is due goes out
// again after each game, and the service unlocks an achievement only once.
#include "play/PlayScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"

#include <limits>

namespace {

// The index counts from 0, while the map labels a stage with its index plus 1. The value therefore
// equals the number of stages that lie before the one reached.
int stagesReached() {
    return saveData().getQuestIndex(GAMEMODE_STAGE, 0);
}

int classicPlays() {
    return saveData().getSingleStagePlayCnt(GAMEMODE_CLASSIC, 0, 0);
}

int onlinePlays() {
    return saveData().getSingleStagePlayCnt(GAMEMODE_MULTI, 0, 0);
}

int onlineWins() {
    return saveData().getWin();
}

// A report is due while the count lies between `least` and `most`, both included; a row without
// `most` has no upper limit. `count` is a function so that the save data is read at the moment of
// the report.
struct Achievement {
    const char* id;
    int (*count)();
    int least;
    int most = std::numeric_limits<int>::max();
};

void report(std::initializer_list<Achievement> achievements) {
    for (const Achievement& achievement : achievements) {
        const int count = achievement.count();
        // Every row that fits sends its own command, not just the highest: with 60 stages reached,
        // sendSingleAchievement sends those for 1, 10 and 50.
        if (achievement.least <= count && count <= achievement.most)
            sendHostCommand("unlockachivement", {{"value", achievement.id}, {"subvalue", count}});
    }
}

} // namespace

void PlayScene::sendSingleAchievement() {
    report({
        {"achievement_1_1clear", stagesReached, 1},
        {"achievement_2_10clear", stagesReached, 10},
        {"achievement_3_50clear", stagesReached, 50},
        {"achievement_4_100clear", stagesReached, 100},
        {"achievement_5_200clear", stagesReached, 200},
        {"achievement_6_300clear", stagesReached, 300},
        {"achievement_7_400clear", stagesReached, 400},
        {"achievement_8_500clear", stagesReached, 500},
    });
}

void PlayScene::sendSingleAchievement2() {
    report({
        {"achievement_10_arcade_1play", classicPlays, 1},
        {"achievement_11_arcade_10play", classicPlays, 10},
        {"achievement_12_arcade_50play", classicPlays, 50},
        {"achievement_13_arcade_100play", classicPlays, 100},
    });
}

// A `least` of 1 holds back only a count of zero. From then on the current count goes out as the
// subvalue, so the host can follow the progress.
void PlayScene::sendProgressAchievement() {
    report({
        {"achievement_9_1000clear_progress", stagesReached, 1},
        {"achievement_14_arcade_500play_progress", classicPlays, 1, 300},
    });
}

void PlayScene::sendMultiAchievement() {
    report({
        {"achievement_15_multiwin_1play", onlinePlays, 1},
        {"achievement_16_multiwin_5win", onlineWins, 5},
        {"achievement_17_multiwin_10win", onlineWins, 10},
        {"achievement_18_multiwin_50win", onlineWins, 50},
    });
}

void PlayScene::sendMultiWinProgressAchievement() {
    report({{"achievement_19_multiwin_100win_progress", onlineWins, 1}});
}

// Unlike the achievements, the leaderboard values have no threshold and are sent even when they
// are 0.
void PlayScene::sendLeaderBoardScore_SingleStar() {
    sendHostCommand("changeleaderboard_2",
                    {{"value", saveData().getSingleStageStarAllTotalPoint(GAMEMODE_STAGE)}});
}

void PlayScene::sendLeaderBoardScore_ArcadeScore() {
    // The value is the number of classic games played, not the score of one.
    sendHostCommand("changeleaderboard_3", {{"value", classicPlays()}});
}

void PlayScene::sendLeaderBoardScore_MultiWin() {
    sendHostCommand("changeleaderboard_4", {{"value", onlineWins()}});
}
