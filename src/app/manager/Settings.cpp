/*
 * Reads and writes the values kept on the device, such as sound switches, counters and one-time
 * flags, through the engine's settings store. Each getter and setter pair shares one key, and
 * numbered items add their number to it. Tutorial completion is the exception: it is kept both
 * here and in the saved progress, and the last two methods keep the two in step.
 */
#include "app/AppManager.h"

#include "engine/Engine.h"
#include "engine/io/Settings.h"

namespace {

namespace key {

// These texts are the names under which values are already stored on players' devices. Changing
// one makes the game lose the old value and start from the default.
constexpr char musicOn[] = "music_on";
constexpr char soundOn[] = "snd_on";
constexpr char agreed[] = "agree";
constexpr char reviewAccepted[] = "rvwk";
constexpr char reviewPlays[] = "reviewplay";
constexpr char cloudReset[] = "clorest";
constexpr char youtubeShown[] = "ytbshwn";
constexpr char verifying[] = "vrfyxprded";
constexpr char launches[] = "plcnt";
constexpr char fullAdPoints[] = "FULLADPNT";
constexpr char deviceId[] = "UUID";
constexpr char stageOpen[] = "STAGE_OPEN_ON";
constexpr char signedInOnce[] = "SVD_POP_END";
constexpr char gameSpeed[] = "GMSPDIDX";

// These end in a number.
constexpr char achievementRegistered[] = "USERACHIV";
constexpr char tutorialPlays[] = "TTRPLYCNT";
constexpr char tutorialDone[] = "TTRLCND";

} // namespace key

Settings& settings() {
    return Engine::get().settings();
}

} // namespace

// Music counts as on until the player has switched it off, hence the default of true. getSoundOn
// does the same for effects.
bool AppManager::getMusicOn() const {
    return settings().getBool(key::musicOn, true);
}

void AppManager::setMusicOn(bool on) {
    settings().setBool(key::musicOn, on);
}

bool AppManager::getSoundOn() const {
    return settings().getBool(key::soundOn, true);
}

void AppManager::setSoundOn(bool on) {
    settings().setBool(key::soundOn, on);
}

bool AppManager::getAgree() const {
    return settings().getBool(key::agreed);
}

void AppManager::setAgree(bool agreed) {
    settings().setBool(key::agreed, agreed);
}

bool AppManager::getReviewOk() const {
    return settings().getBool(key::reviewAccepted);
}

void AppManager::setReviewOk(bool accepted) {
    settings().setBool(key::reviewAccepted, accepted);
}

int AppManager::getReviewPlayCnt() const {
    return settings().getInt(key::reviewPlays);
}

void AppManager::setReviewPlayCnt(int count) {
    settings().setInt(key::reviewPlays, count);
}

bool AppManager::getCloudRest() {
    return settings().getBool(key::cloudReset);
}

void AppManager::setCloudRest(bool reset) {
    settings().setBool(key::cloudReset, reset);
}

bool AppManager::getYoutubeShowOn() const {
    return settings().getBool(key::youtubeShown);
}

void AppManager::setYoutubeShowOn(bool on) {
    settings().setBool(key::youtubeShown, on);
}

bool AppManager::getVerIng() const {
    return settings().getBool(key::verifying);
}

void AppManager::setVerIng(bool verifying) {
    settings().setBool(key::verifying, verifying);
}

int AppManager::getPlayCnt() const {
    return settings().getInt(key::launches);
}

void AppManager::setPlayCnt(int count) {
    settings().setInt(key::launches, count);
}

int AppManager::getFullAdPoint() const {
    return settings().getInt(key::fullAdPoints);
}

void AppManager::setFullAdPoint(int points) {
    settings().setInt(key::fullAdPoints, points);
}

// The fixed text stands in until setUUID has stored an id. connectDoor sends whatever this
// returns.
std::string AppManager::getUUID() const {
    return settings().getString(key::deviceId, "0123456789012345");
}

void AppManager::setUUID(const std::string& id) {
    settings().setString(key::deviceId, id);
}

bool AppManager::getStageOpenOn() const {
    return settings().getBool(key::stageOpen);
}

void AppManager::setStageOpenOn(bool on) {
    settings().setBool(key::stageOpen, on);
}

// AppManager::onLoginSuccess sets this flag, and it outlasts the run, unlike m_bSignedIn, which
// follows each sign-in and sign-out.
bool AppManager::getSavedPopEnd() const {
    return settings().getBool(key::signedInOnce);
}

void AppManager::setSavedPopEnd(bool ended) {
    settings().setBool(key::signedInOnce, ended);
}

int AppManager::getGameSpeed() const {
    return settings().getInt(key::gameSpeed);
}

void AppManager::setGameSpeed(int index) {
    settings().setInt(key::gameSpeed, index);
}

// The number becomes part of the key, so achievement 3 is stored under "USERACHIV3". Renumbering
// achievements would attach old flags to the wrong ones.
bool AppManager::getAchivRegistered(int achievement) const {
    return settings().getBool(key::achievementRegistered + std::to_string(achievement));
}

void AppManager::setAchivRegistered(int achievement, bool registered) {
    settings().setBool(key::achievementRegistered + std::to_string(achievement), registered);
}

int AppManager::getTutorPlayCnt(int tutorial) const {
    return settings().getInt(key::tutorialPlays + std::to_string(tutorial));
}

void AppManager::setTutorPlayCnt(int tutorial, int count) {
    settings().setInt(key::tutorialPlays + std::to_string(tutorial), count);
}

// Covers this device only; getTutorEnd also asks the saved progress.
bool AppManager::getTutorLocalEnd(int tutorial) const {
    return settings().getBool(key::tutorialDone + std::to_string(tutorial));
}

void AppManager::setTutorLocalEnd(int tutorial, bool done) {
    settings().setBool(key::tutorialDone + std::to_string(tutorial), done);
}

// A tutorial is done if either place says so, and the place that lags behind is then brought up to
// date. With a flag of false on the device and 1 in the progress, both end up as done and the
// result is true. A getter that can write, it is therefore not const.
bool AppManager::getTutorEnd(int tutorial) {
    const bool onDevice = getTutorLocalEnd(tutorial);
    const bool inProgress = m_saveData->getAppDataInt(slot::tutorialDone(tutorial)) == 1;
    // Passes false for save, so a repaired progress stays in memory until something else saves it.
    if (onDevice != inProgress)
        setTutorEnd(tutorial, true, false);
    return onDevice || inProgress;
}

// The progress stores the flag as 1 or 0, and getTutorEnd tests for exactly 1. With save false the
// device flag is set at once, but the caller has to see to it that the progress is saved.
void AppManager::setTutorEnd(int tutorial, bool done, bool save) {
    setTutorLocalEnd(tutorial, done);
    m_saveData->setAppDataInt(slot::tutorialDone(tutorial), done);
    if (save)
        saveAndSync();
}
