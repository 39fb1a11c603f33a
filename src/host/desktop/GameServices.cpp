/*
 * Keeps the player's account in files: a settings store for the id, the sign-out flag and the
 * counted records, and a separate file for the cloud copy of the progress. Reports from the game
 * name an achievement or a leaderboard, and both lead to a tally that raise can only increase. The
 * two list methods build their rows from the same tallies. signIn sends the player and the stored
 * progress to the game through host events.
 */
#include "host/desktop/GameServices.h"

#include "app/records/SaveData.h"
#include "app/records/SaveFormat.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/Uuid.h"
#include "host/desktop/HostEvents.h"
#include "host/desktop/HostTexts.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr char cloudFile[] = "cloud.json";
constexpr char playerIdKey[] = "playerId";
constexpr char signedOutKey[] = "signedOut";

/// Something that is counted. The key names both its stored value and its text.
struct Tally {
    const char* key;
    const char* medal;
};

constexpr Tally stagesCleared{"stagesCleared", "host/medal_stages.webp"};
constexpr Tally stageStars{"stageStars", "host/medal_stars.webp"};
constexpr Tally classicGames{"classicGames", "host/medal_classic.webp"};
constexpr Tally onlineMatches{"onlineMatches", "host/medal_matches.webp"};
constexpr Tally onlineWins{"onlineWins", "host/medal_wins.webp"};

// Reaching a goal is not stored anywhere; a row just shows the tally beside the goal. A report of
// 50 for achievement_3_50clear therefore also shows as 50 of 100 on the next one.
struct Achievement {
    std::string_view id;
    Tally tally;
    int goal;
};

// The game reports most of these only once they are reached. Sharing a tally shows the way to the others.
constexpr Achievement allAchievements[] = {
    {"achievement_1_1clear", stagesCleared, 1},
    {"achievement_2_10clear", stagesCleared, 10},
    {"achievement_3_50clear", stagesCleared, 50},
    {"achievement_4_100clear", stagesCleared, 100},
    {"achievement_5_200clear", stagesCleared, 200},
    {"achievement_6_300clear", stagesCleared, 300},
    {"achievement_7_400clear", stagesCleared, 400},
    {"achievement_8_500clear", stagesCleared, 500},
    {"achievement_9_1000clear_progress", stagesCleared, 1000},
    {"achievement_10_arcade_1play", classicGames, 1},
    {"achievement_11_arcade_10play", classicGames, 10},
    {"achievement_12_arcade_50play", classicGames, 50},
    {"achievement_13_arcade_100play", classicGames, 100},
    {"achievement_14_arcade_500play_progress", classicGames, 500},
    {"achievement_15_multiwin_1play", onlineMatches, 1},
    {"achievement_16_multiwin_5win", onlineWins, 5},
    {"achievement_17_multiwin_10win", onlineWins, 10},
    {"achievement_18_multiwin_50win", onlineWins, 50},
    {"achievement_19_multiwin_100win_progress", onlineWins, 100},
};

// Some tallies also belong to achievements, so a score sent for changeleaderboard_4 moves the
// achievements for online wins as well.
struct Leaderboard {
    std::string_view cmd;
    Tally tally;
};

constexpr Leaderboard allLeaderboards[] = {
    {"changeleaderboard_2", stageStars},
    {"changeleaderboard_3", classicGames},
    {"changeleaderboard_4", onlineWins},
};

/// A folder that cannot be made is reported by the first write into it.
std::string makeFolder(std::string path) {
    // Returning the path lets the constructor make the folder while it initialises m_directory,
    // before m_records is opened on it.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

} // namespace

// m_records is built from m_directory, so m_directory must stay declared before it.
GameServices::GameServices(const std::string& dataDirectory, std::string playerName)
    : m_directory(makeFolder(dataDirectory + "account/")), m_playerName(std::move(playerName)),
      m_records(m_directory) {}

std::string GameServices::playerId() {
    // An empty string means that no id has been made. The new one is stored before it is returned,
    // so later calls give the same.
    if (m_records.getString(playerIdKey).empty())
        m_records.setString(playerIdKey, M_Create_UUID());
    return m_records.getString(playerIdKey);
}

bool GameServices::isSignedIn() const {
    // The flag is stored as signed out, so that a player without any record counts as signed in.
    return !m_records.getBool(signedOutKey);
}

void GameServices::signIn() {
    m_records.setBool(signedOutKey, false);
    // Whatever the game does on signing in, such as looking for a match, needs these two first.
    introducePlayer("");
    // An empty value tells the game that there is no usable copy.
    tellGameEvent("checksavedata",
                  {{"loginname", std::string(saveformat::defaultUserName)}, {"value", readCloudCopy()}});
    tellGame("googlelogin");
}

void GameServices::signOut() {
    m_records.setBool(signedOutKey, true);
    tellGame("googlelogout");
}

void GameServices::introducePlayer(const std::string& participantId) {
    tellGameEvent(
        "setmy",
        {{"name", m_playerName}, {"realname", m_playerName}, {"id", playerId()}, {"parid", participantId}});
}

std::string GameServices::readCloudCopy() const {
    const std::optional<std::string> progress = readFile(m_directory + cloudFile);
    // A counter above 0 is the test for readable progress. A file that fails it is set aside, so
    // the next stored copy does not overwrite it; a file that is simply absent gives an empty
    // string.
    if (progress && SaveData::counterOf(*progress) > 0)
        return *progress;
    if (progress)
        setAsideDamagedFile(m_directory + cloudFile);
    return "";
}

void GameServices::storeCloudCopy(const std::string& progress) {
    // While signed out the write is not even tried, and nothing is logged.
    if (isSignedIn() && !writeFileAtomically(m_directory + cloudFile, progress))
        logError("The cloud copy of the progress stays as it was");
}

void GameServices::reportAchievement(std::string_view id, int count) {
    const auto achievement = std::ranges::find(allAchievements, id, &Achievement::id);
    // An unknown id is ignored without a word, unlike an unknown leaderboard, which serve has to
    // report to the game.
    if (achievement != std::end(allAchievements))
        raise(achievement->tally.key, count);
}

bool GameServices::reportScore(std::string_view cmd, int score) {
    const auto board = std::ranges::find(allLeaderboards, cmd, &Leaderboard::cmd);
    if (board == std::end(allLeaderboards))
        return false;
    // A score below the record is still a served request, so the result is true either way.
    raise(board->tally.key, score);
    return true;
}

void GameServices::raise(std::string_view key, int value) {
    // Reports may come late or repeat: with 10 stored, a 7 or another 10 writes nothing.
    if (value > m_records.getInt(key))
        m_records.setInt(key, value);
}

std::vector<RecordRow> GameServices::achievements(const HostTexts& texts) const {
    std::vector<RecordRow> rows;
    for (const auto& [id, tally, goal] : allAchievements)
        rows.push_back({tally.medal, texts[tally.key], m_records.getInt(tally.key), goal});
    // The sort is stable, so equal goals keep the order of the table: the three goals of 1 come as
    // stages, classic games, online matches.
    std::ranges::stable_sort(rows, {}, &RecordRow::goal);
    return rows;
}

std::vector<RecordRow> GameServices::leaderboards(const HostTexts& texts) const {
    std::vector<RecordRow> rows;
    // A leaderboard has no goal, so that field stays empty, and the local player's name is given
    // instead.
    for (const auto& [cmd, tally] : allLeaderboards)
        rows.push_back({tally.medal, texts[tally.key], m_records.getInt(tally.key), {}, m_playerName});
    return rows;
}
