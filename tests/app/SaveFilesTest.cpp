/*
 * Covers the save files on the device: what a first launch writes, how damaged, missing,
 * unreadable or foreign files are met, when a cloud copy is taken, and which downloads are
 * deleted. The fixture reads and writes files with the app's own scrambling, and a restart makes
 * the app load them anew. Wrapped file operations count down to one chosen failure, which lets a
 * save be broken at each of its steps in turn. The last test checks the settings that are stored
 * apart from the progress.
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <cstdarg>
#include <fcntl.h>
#include <filesystem>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// This program is linked with --wrap for the file operations of a save, so that any one can be made to fail.
namespace {

// -1 means that no failure is planned; n lets n operations succeed and fails the next. It is kept
// per thread, so file work on other threads neither uses up the count nor fails.
thread_local int operationsUntilFailure = -1;

bool mustFail() {
    // Set to 2, it passes two calls as it drops to 0, fails the third and ends at -1, so one
    // setting causes one failure. Below 0 the first test stops the expression before the
    // decrement.
    if (operationsUntilFailure < 0 || operationsUntilFailure-- > 0)
        return false;
    errno = EIO;
    return true;
}

} // namespace

extern "C" {

// With --wrap the linker sends calls of open to __wrap_open, and __real_open leads to the system's
// own function. The same holds for the other four.
int __real_open(const char*, int, ...);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // A caller passes a mode just when O_CREAT is set. Reading it otherwise would be undefined
    // behaviour.
    const int mode = flags & O_CREAT ? va_arg(rest, int) : 0;
    va_end(rest);
    return mustFail() ? -1 : __real_open(path, flags, mode);
}

// Short writes let a failure strike in the middle of the file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    const size_t part = operationsUntilFailure < 0 ? count : std::min<size_t>(count, 8192);
    return mustFail() ? -1 : __real_write(file, bytes, part);
}

int __wrap_fsync(int file) {
    return mustFail() ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    // The file is really closed even when a failure is reported, so the test does not leak
    // descriptors.
    const int result = __real_close(file);
    return mustFail() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    // A failed rename does not happen at all, so the file at the target keeps its old content.
    return mustFail() ? -1 : __real_rename(from, to);
}
}

namespace {

class SaveFiles : public testing::Test {
protected:
    std::string path(const std::string& name) const { return game.dataDirectory() + name; }
    void write(const std::string& name, std::string text) const {
        // encBytes changes the text in place, which is why write takes a copy.
        AppManager::encBytes(text);
        ASSERT_TRUE(writeFileAtomically(path(name), text));
    }
    JsonValue read(const std::string& name) const {
        std::string text = readFile(path(name)).value();
        AppManager::decBytes(text);
        // Throws if the file is not a JSON object, so a broken file cannot pass for one with
        // missing fields.
        return JsonValue::parseObject(text).value();
    }
    void saveGold(std::int64_t gold) {
        saveData().setGold(gold);
        appManager().saveSaveData();
    }

    GameHarness game;
};

TEST_F(SaveFiles, AFirstLaunchWritesBothFilesScrambled) {
    EXPECT_EQ(read("qnsave0.sav")["gold"].asInt(), 300);
    EXPECT_EQ(read("qnsave0.sav")["gftelpsttm"].asInt(), 600000);
    EXPECT_EQ(read("qnsi.sav")["saveidnamelist"].elements().at(0)["uname"].asString(), "local");
    EXPECT_THAT(*readFile(path("qnsave0.sav")), testing::Not(HasSubstr("gold")));

    game.restart();
    EXPECT_EQ(saveData().getFileVersion(), 1);
    for (const AppSlot items : {slot::undoItems, slot::longGuideItems})
        EXPECT_EQ(saveData().getAppDataInt(items), 3);
    for (const AppSlot button : {slot::undoEnabled, slot::longGuideEnabled})
        EXPECT_EQ(saveData().getAppDataInt(button), 1);
    EXPECT_EQ(saveData().getSingleStageLocked(GAMEMODE_CLASSIC, 0, 0), 1);
    EXPECT_EQ(saveData().getSingleStageLocked(GAMEMODE_STAGE, 0, 1), 0);
}

TEST_F(SaveFiles, ProgressOutlivesTheLossOfTheSettings) {
    saveData().setWin(4);
    saveGold(9000);
    appManager().checkSaveFileIdName("Asha", "");
    // Removes the play count and the identifier, which start over at the next launch. The progress
    // file must not be taken for a new player's because of that.
    std::filesystem::remove(path("settings.xml"));

    game.restart();
    EXPECT_EQ(appManager().getPlayCnt(), 1);
    EXPECT_NE(appManager().getUUID(), "0123456789012345");
    EXPECT_EQ(appManager().m_myInfo->m_win, 4);
    // The second restart shows that the first one did not overwrite the file with a fresh record.
    game.restart();
    EXPECT_EQ(saveData().getGold(), 9000);
    EXPECT_EQ(appManager().m_userName, "Asha");
}

TEST_F(SaveFiles, ADamagedFileIsSetAsideAndPlayStartsAfresh) {
    // An object cut off before its end, an object without fields and an array: all three count as
    // damaged, the last two although they are valid JSON.
    for (const char* damage : {R"({"m_saveIdx": 9, "gold": 50)", "{}", "[1]"}) {
        write("qnsave0.sav", damage);
        // Taken before the restart, which puts a new file in this place. The copy set aside must
        // match it byte for byte.
        const std::string bytes = *readFile(path("qnsave0.sav"));
        game.restart();
        EXPECT_EQ(read("qnsave0.sav")["gold"].asInt(), 300) << damage;
        EXPECT_EQ(saveData().getAppDataInt(slot::undoItems), 3) << damage;
        EXPECT_EQ(readFile(path("qnsave0.sav.damaged")), bytes);
        EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("qnsave0.sav")));
        std::filesystem::remove(path("qnsave0.sav.damaged"));
    }

    saveGold(77);
    // The list of users is a file of its own, and its damage must not cost the player the
    // progress.
    write("qnsi.sav", "{");
    game.restart();
    EXPECT_TRUE(std::filesystem::exists(path("qnsi.sav.damaged")));
    EXPECT_EQ(saveData().getGold(), 77);
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsKeptFromBeingOverwritten) {
    const std::string bytes = *readFile(path("qnsave0.sav"));
    // The load meets the single failure and uses it up, so the file can still be set aside and the
    // following save goes through.
    operationsUntilFailure = 0;
    EXPECT_FALSE(appManager().loadSaveData());
    saveGold(1);
    EXPECT_EQ(readFile(path("qnsave0.sav.damaged")), bytes);
}

TEST_F(SaveFiles, AMissingFileIsReplacedByANewPlayersRecord) {
    saveGold(1);
    std::filesystem::remove(path("qnsave0.sav"));
    game.restart();
    EXPECT_EQ(read("qnsave0.sav")["gold"].asInt(), 300);
    // There was nothing to keep, so no copy may appear.
    EXPECT_FALSE(std::filesystem::exists(path("qnsave0.sav.damaged")));
}

TEST_F(SaveFiles, LoadingAFileThatIsNoNewerLeavesItAndTheRecordAlone) {
    // This change is not saved. The file is no newer than the record in memory, so loading reports
    // success without undoing it.
    saveData().setGold(5);
    EXPECT_TRUE(appManager().loadSaveData());
    EXPECT_EQ(saveData().getGold(), 5);
    EXPECT_EQ(read("qnsave0.sav")["gold"].asInt(), 300);
}

TEST_F(SaveFiles, WhicheverOperationOfASaveFailsTheNextStartFindsAWholeRecord) {
    // The many stages make the record long enough to need three writes of at most 8192 bytes, so a
    // failure can also fall between two of them.
    appManager().m_stageCount = 1000;
    const auto saveMarked = [&](int mark) {
        // The same mark goes into the gold and the last stage's score. If they differ after a
        // restart, the file is a mixture of two saves.
        saveData().setSingleStageScore(GAMEMODE_STAGE, 0, 999, mark);
        saveGold(mark);
    };

    int keptOld = 0;
    // Each round lets the failure strike one operation later. With seven operations in a save, a
    // setting of 7 would be counted down to 0 and not to -1, so a failure is left unused and the
    // loop ends.
    for (int operation = 0, unusedFailure = -1; unusedFailure < 0; ++operation) {
        SCOPED_TRACE(operation);
        saveMarked(111);
        game.takeErrors();
        operationsUntilFailure = operation;
        saveMarked(222);
        // Also disarms the failure, which would otherwise strike during the restart.
        unusedFailure = std::exchange(operationsUntilFailure, -1);
        const std::vector<std::string> errors = game.takeErrors();

        game.restart();
        EXPECT_THAT(saveData().getGold(), testing::AnyOf(111, 222));
        EXPECT_EQ(saveData().getSingleStageScore(GAMEMODE_STAGE, 0, 999), saveData().getGold());
        // Keeping the old record is fine, but the failed save must have been reported.
        if (saveData().getGold() == 111) {
            ++keptOld;
            EXPECT_THAT(errors, Contains(HasSubstr("qnsave0.sav")));
        }
    }
    EXPECT_EQ(saveData().getGold(), 222);
    EXPECT_GE(keptOld, 7) << "open, three writes, fsync, close and rename";
}

TEST_F(SaveFiles, ARecordOwnedByAnotherUserGivesWayToTheRightOneOrANewOne) {
    const auto startWith = [&](const char* owner, const char* ownerOfSecondFile) {
        const auto progress = [](const char* name, int counter, int gold) {
            return toJsonText(makeObject(
                {{"m_savename", name}, {"m_savenameon", true}, {"m_saveIdx", counter}, {"gold", gold}}));
        };
        // With a count of 2, the second file is considered as well.
        appManager().m_saveInfoData->setAppDataInt(infoslot::userCount, 2);
        appManager().saveSaveDataInfo();
        write("qnsave0.sav", progress(owner, 5, 10));
        write("qnsave1.sav", progress(ownerOfSecondFile, 50, 20));
        game.restart();
        return saveData().getGold();
    };
    // Names are compared without regard to case. The owner decides before the counter: the first
    // file wins with 5 against 50. In the next line its owner is wrong, so the second is used, and
    // with no match a new player starts with 300.
    EXPECT_EQ(startWith("LOCAL", "local"), 10);
    EXPECT_EQ(startWith("Asha", "Local"), 20);
    EXPECT_EQ(startWith("Asha", "Ravi"), 300);
}

TEST_F(SaveFiles, ACloudCopyIsTakenOnlyWhenNewerAndIsAlwaysSentBack) {
    const auto restore = [&](int counter) {
        const auto copy = makeObject({{"m_saveIdx", counter}, {"gold", 800}, {"m_win", 6}, {"m_draw", 1}});
        game.deliverRoomEvent("checksavedata", {{"loginname", "Asha"}, {"value", toJsonText(copy)}});
    };
    // The device's counter is not below 1, so this copy is refused. The login name is taken over
    // even so.
    restore(1);
    EXPECT_EQ(saveData().getGold(), 300);
    EXPECT_EQ(read("qnsi.sav")["saveidnamelist"].elements().at(0)["uname"].asString(), "Asha");

    restore(100);
    EXPECT_EQ(read("qnsave0.sav")["gold"].asInt(), 800);
    // The save that follows the restore raises the counter from 100 to 101, and the copy sent back
    // carries 102, so it is newer than the one received.
    EXPECT_EQ(read("qnsave0.sav")["m_saveIdx"].asInt(), 101);
    EXPECT_EQ(appManager().m_myInfo->m_win, 6);
    EXPECT_EQ(appManager().m_myInfo->m_draw, 1);
    const auto sent = game.host().requests("changejavadata");
    // One copy for each of the two events, the refused one included.
    ASSERT_EQ(sent.size(), 2u);
    const std::string copy = sent[1]["value"].asString();
    EXPECT_EQ(SaveData::counterOf(copy), 102);
    EXPECT_EQ(copy, JsonValue::parseObject(copy)->value().toStyledString());
}

TEST_F(SaveFiles, ATutorialDoneOnTheDeviceOrInTheProgressIsDoneInBoth) {
    AppManager& manager = appManager();
    EXPECT_FALSE(manager.getTutorEnd(0));
    manager.setTutorLocalEnd(0, true);
    saveData().setAppDataInt(slot::tutorialDone(1), 1);
    // The question itself brings the two sides together: 0 was known just to the device and 1 just
    // to the progress, and afterwards both know both.
    EXPECT_TRUE(manager.getTutorEnd(0) && manager.getTutorEnd(1));
    EXPECT_EQ(saveData().getAppDataInt(slot::tutorialDone(0)), 1);
    EXPECT_TRUE(manager.getTutorLocalEnd(1));
    // Bringing the two sides into line must not send anything to the host.
    EXPECT_THAT(game.host().requests(), IsEmpty());

    manager.initSaveData();
    EXPECT_FALSE(manager.getTutorEnd(0) || manager.getTutorEnd(1));
    manager.setTutorEnd(1, true, true);
    EXPECT_EQ(game.host().requests("changejavadata").size(), 1u);
}

TEST_F(SaveFiles, OnlyDownloadsWithPlainNamesAreDeleted) {
    const TempDirectory outside;
    std::filesystem::create_directory(path("folder"));
    // Three files that must survive: one outside the data directory, one in a subfolder, and one
    // that is not in the list.
    const std::string kept[] = {outside.path() + "other", path("folder/inner"), path("unlisted.webp")};
    for (const std::string& file : {kept[0], kept[1], kept[2], path("a.webp"), path("b.webp")})
        ASSERT_TRUE(writeFileAtomically(file, "x"));
    // A relative path that leads out of the data directory to the first of these files.
    const std::string escape = std::filesystem::relative(kept[0], game.dataDirectory());
    // b.webp comes last, so a missing file or a refused name before it must not end the clean-up
    // early.
    for (const char* name : {"a.webp", "gone.webp", "", escape.c_str(), "folder/inner", "b.webp"})
        appManager().addDownImgFiles(name);
    EXPECT_THAT(*readFile(path("kdownlist.lst")), testing::Not(HasSubstr("webp")));

    appManager().checkDownImgFiles();
    for (const char* name : {"a.webp", "b.webp", "kdownlist.lst"})
        EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    for (const std::string& file : kept)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST(DeviceSettings, AreFoundUnderTheirStoredKeysAfterARestart) {
    GameHarness game;
    appManager().setAgree(true);
    appManager().setGameSpeed(2);
    appManager().setAchivRegistered(7, true);
    appManager().setTutorPlayCnt(0, 3);
    game.restart();

    const AppManager& app = appManager();
    // The raw keys are checked beside the getters. A key renamed in both setter and getter would
    // still work here, but lose the settings already stored on devices.
    const Settings& stored = game.engine().settings();
    EXPECT_TRUE(app.getAgree() && stored.getBool("agree"));
    EXPECT_TRUE(app.getStageOpenOn() && stored.getBool("STAGE_OPEN_ON"));
    EXPECT_TRUE(app.getAchivRegistered(7) && stored.getBool("USERACHIV7"));
    EXPECT_FALSE(app.getAchivRegistered(8));
    EXPECT_THAT((std::array{app.getGameSpeed(), stored.getInt("GMSPDIDX")}), testing::Each(2));
    EXPECT_THAT((std::array{app.getTutorTotalPlayCnt(), stored.getInt("TTRPLYCNT0")}), testing::Each(3));
}

} // namespace
