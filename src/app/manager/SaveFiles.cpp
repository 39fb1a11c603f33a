/*
 * Loads and stores the list of local users and one progress file per user, and brings the two into
 * agreement at start. The user list has to be read first, as it names the user whose progress file
 * is loaded. Progress that is missing or belongs to another user is replaced by a matching local
 * file or a fresh start. Later changes go to the file and then to the host.
 */
#include "app/AppManager.h"

#include "BuildSettings.h"
#include "app/bridge/HostCalls.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <filesystem>

namespace {

constexpr char infoFileName[] = "qnsi.sav";
constexpr int currentFileVersion = 1;
constexpr int tutorialCount = 2;

std::string progressFileName(int userIndex) {
    return fmt::format("qnsave{}.sav", userIndex);
}

/// Empty when the file is missing, empty or unreadable.
std::string readSaveFile(const std::string& name) {
    std::string text = qnutils::loadFile(name).value_or("");
    AppManager::decBytes(text);
    // Cuts the text at the first zero byte. Without one, find returns npos and the whole text is
    // kept.
    return text.substr(0, text.find('\0'));
}

void writeSaveFile(const std::string& name, std::string text) {
    AppManager::encBytes(text);
    if (!qnutils::saveFile(name, text))
        logError("Could not save {}; the next save will try again", name);
}

/// For a file that could not be used: if it holds anything, it is kept from being overwritten.
void setAsideUnlessEmpty(const std::string& name) {
    const std::string path = qnutils::writablePath(name);
    std::error_code error;
    // A missing file sets the error code, so there is nothing to set aside.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > 0)
        setAsideDamagedFile(path);
}

} // namespace

// XORs the bytes with the mask, repeated as often as needed, so a second pass with the same mask
// restores them. The length stays the same, and the mask must not be empty.
void AppManager::encBytes(std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ build::saveMask[i % build::saveMask.size()]);
}

void AppManager::initSaves() {
    loadSaveDataInfo();
    m_userIndex = m_saveInfoData->getAppDataInt(infoslot::currentUser);
    m_userName = m_saveInfoData->getUserName(m_userIndex);

    // Keeps whether progress was found, before initSaveData below fills in a new start.
    m_bEarlierProgress = loadSaveData();
    if (!m_bEarlierProgress)
        initSaveData();
    if (m_saveData->getFileVersion() < currentFileVersion) {
        m_saveData->setFileVersion(currentFileVersion);
        saveSaveData();
    }

    // Only progress that carries a server name can belong to another user; names are compared
    // without regard to case.
    const bool ownedByAnother =
        m_saveData->getSaveSvrNameOn() && !qnutils::iequals(m_saveData->getSaveName(), m_userName);
    // The search runs only for another user's progress, and on success it has already replaced
    // m_saveData. Otherwise a new start is written to the current user's file.
    if (ownedByAnother && !adoptProgressOfUser()) {
        initSaveData();
        saveSaveData();
    }
    copyResultsToMyInfo();
}

/// Looks through every local user's file for one that the current user owns.
bool AppManager::adoptProgressOfUser() {
    for (int index = 0; index < m_saveInfoData->getUserCount(); ++index) {
        // Each file is read into a separate candidate, so m_saveData changes only once the owner
        // matches.
        const std::string text = loadSaveDataIndex(index);
        int stageCount = 0;
        SaveData candidate(stageCount);
        candidate.setData(text);
        if (qnutils::iequals(candidate.getSaveName(), m_userName)) {
            m_saveData->setData(text);
            return true;
        }
    }
    return false;
}

void AppManager::copyResultsToMyInfo() {
    m_myInfo->m_win = m_saveData->getWin();
    m_myInfo->m_draw = m_saveData->getDraw();
    m_myInfo->m_lose = m_saveData->getLose();
}

bool AppManager::loadSaveDataInfo() {
    if (m_saveInfoData->setData(readSaveFile(infoFileName)))
        return true;
    setAsideUnlessEmpty(infoFileName);
    return false;
}

// False tells the caller to start anew. The unusable file is set aside first, because the next
// save goes to the same name.
bool AppManager::loadSaveData() {
    const std::string text = loadSaveDataIndex(m_userIndex);
    // Every file that the game writes has a counter of at least 1. An old one is sound, though not taken.
    if (m_saveData->setData(text) || SaveData::counterOf(text) > 0)
        return true;
    setAsideUnlessEmpty(progressFileName(m_userIndex));
    return false;
}

std::string AppManager::loadSaveDataIndex(int index) const {
    return readSaveFile(progressFileName(index));
}

void AppManager::saveSaveData() {
    // The counter moves before the text is made, so the file holds the new value and loadSaveData
    // can recognise it as sound.
    m_saveData->advanceSaveIdx();
    writeSaveFile(progressFileName(m_userIndex), m_saveData->toJsonStr());
}

void AppManager::saveSaveDataInfo() {
    writeSaveFile(infoFileName, m_saveInfoData->toJsonStr());
}

void AppManager::syncSavedGameData() {
    // Within saveAndSync this is the second advance, so the host's copy carries a later counter
    // than the file just written.
    m_saveData->advanceSaveIdx();
    sendHostCommand("changejavadata", {{"value", m_saveData->toJsonStr()}});
}

void AppManager::saveAndSync() {
    saveSaveData();
    syncSavedGameData();
}

void AppManager::initSaveData() {
    m_saveData->resetForNewPlayer();
    m_saveData->setSaveName(m_saveInfoData->getUserName(m_userIndex));
    copyResultsToMyInfo();
    // These flags live in the device settings, which the reset of the progress does not reach.
    // Left set, they would make getTutorEnd mark the tutorials as done in the new progress.
    for (int tutorial = 0; tutorial < tutorialCount; ++tutorial)
        setTutorLocalEnd(tutorial, false);
}

// The new name is stored first and stays even if the progress is refused. In that case the present
// progress is kept, and it is saved and sent to the host either way.
void AppManager::checkSaveFileIdName(const std::string& name, const std::string& json) {
    m_userName = name;
    m_saveInfoData->setUserIndexName(m_userIndex, name);
    saveSaveDataInfo();
    if (m_saveData->setData(json))
        copyResultsToMyInfo();
    saveAndSync();
}
