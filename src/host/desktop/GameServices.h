#pragma once

#include "engine/io/Settings.h"
#include "host/desktop/RecordList.h"

#include <string>
#include <vector>

class HostTexts;

/// The local player's account: sign-in, the "cloud" copy of the progress, achievements and scores. All of it
/// is kept in the folder "account" of the data directory.
class GameServices {
public:
    GameServices(const std::string& dataDirectory, std::string playerName);

    /// Made at first use, and kept.
    std::string playerId();

    /// The player is signed in from the first start until they sign out.
    bool isSignedIn() const;
    /// Also hands the cloud copy back, which the game takes if it is newer than its own progress.
    void signIn();
    void signOut();
    /// Sends "setmy". `participantId` is the player's place in a match room.
    void introducePlayer(const std::string& participantId);

    /// Ignored while signed out.
    void storeCloudCopy(const std::string& progress);

    // Reports count whether or not the player is signed in, and never lower a record.

    void reportAchievement(std::string_view id, int count);
    /// False when `cmd` names no leaderboard.
    bool reportScore(std::string_view cmd, int score);

    /// The smallest goals first.
    std::vector<RecordRow> achievements(const HostTexts& texts) const;
    std::vector<RecordRow> leaderboards(const HostTexts& texts) const;

private:
    std::string readCloudCopy() const;
    void raise(std::string_view key, int value);

    std::string m_directory;
    std::string m_playerName;
    Settings m_records;
};
