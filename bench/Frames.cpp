// The rows that are counted in floor frames.
#include "FloorFrame.h"
#include "Measuring.h"
#include "Rows.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "game/AiStateData.h"
#include "game/ClassicGameEngine.h"
#include "game/StageFile.h"
#include "support/PlayHarness.h"

#include <algorithm>

namespace {

constexpr int stageCount = 1000;

/// The game, drawn at the size of its window. Each frame that is measured is followed by a floor frame in the
/// same context, so that whatever else the machine is doing slows both alike.
class Bench : public PlayHarness {
public:
    Bench() : PlayHarness({.backend = Backend::Gl, .frameSize = {windowWidth, windowHeight}}) {}

    /// `logic` steps one frame. All of it is timed, until the pixels are there. A frame that equals the last
    /// is not drawn, and does not count.
    void timeWholeFrame(const std::function<void()>& logic) {
        bool drawn = false;
        const double seconds = secondsOf([&] {
            logic();
            drawn = drawToTheEnd();
        });
        if (drawn) {
            m_mostDrawCalls = std::max(m_mostDrawCalls, engine().renderer().getDrawCallCount());
            record(seconds);
        }
    }

    /// The frame is still drawn, since that empties the caches for the next one's logic.
    void timeLogic(const std::function<void()>& logic) {
        const double seconds = secondsOf(logic);
        drawToTheEnd();
        record(seconds);
    }

    /// What the frame left behind, such as where the aim points, which tells one replay from another.
    void note(double value) { m_notes.push_back(value); }

    int framesTimed() const { return static_cast<int>(m_frames.size()); }
    int mostDrawCalls() const { return m_mostDrawCalls; }
    const FloorFrame& floor() const { return m_floor; }
    const Samples& frames() const { return m_frames; }
    const Samples& floors() const { return m_floors; }
    const Samples& notes() const { return m_notes; }

    /// Throws unless enough frames were timed and the game logged no error.
    void requireSound() const {
        require(framesTimed() >= fewestFrames, "too few frames had work to do");
        require(errors().empty(), "the game logged an error");
    }

    /// That percentile of the frames, against the median floor frame.
    Row row(std::string name, double fraction, double limit) const {
        requireSound();
        return {std::move(name), percentile(m_frames, fraction), median(m_floors), unit::milliseconds, limit};
    }

private:
    static constexpr int fewestFrames = 200;

    bool drawToTheEnd() {
        const bool drawn = draw();
        glFinish();
        return drawn;
    }

    void record(double seconds) {
        m_frames.push_back(seconds);
        m_floors.push_back(secondsOf([this] { m_floor.draw(); }));
    }

    FloorFrame m_floor;
    Samples m_frames;
    Samples m_floors;
    Samples m_notes;
    int m_mostDrawCalls = 0;
};

/// A high percentile is decided by a few frames, and on a busy machine those are the frames whose thread lost
/// its core to another program for a while. So the session is played more than once, on a new bench with the
/// same seed and the same input each time, and each frame counts at the least it took. A frame that is slow
/// in every replay is slow.
Row leastOfReplays(std::string name, const std::function<void(Bench&)>& session, double fraction,
                   double limit) {
    constexpr int replays = 3;
    Samples least, floors, notes;
    for (int replay = 0; replay < replays; ++replay) {
        Bench bench;
        session(bench);
        bench.requireSound();
        if (replay == 0) {
            least = bench.frames();
            notes = bench.notes();
        } else {
            require(bench.notes() == notes && bench.frames().size() == least.size(),
                    "a replay did not play the same frames");
            std::ranges::transform(least, bench.frames(), least.begin(),
                                   [](double a, double b) { return std::min(a, b); });
        }
        floors.insert(floors.end(), bench.floors().begin(), bench.floors().end());
    }
    return {std::move(name), percentile(least, fraction), median(floors), unit::milliseconds, limit};
}

void clearEveryStage() {
    appManager().m_stageCount = stageCount;
    SaveData& save = saveData();
    for (int stage = 0; stage < stageCount; ++stage) {
        save.setSingleStageLocked(GAMEMODE_STAGE, 0, stage, 1);
        save.setSingleStageCleared(GAMEMODE_STAGE, 0, stage, 1);
        save.setSingleStageStarPoint(GAMEMODE_STAGE, 0, stage, 1 + stage % 3);
        save.setSingleStageScore(GAMEMODE_STAGE, 0, stage, 1000 + 10 * stage);
        save.setSingleStagePlayCnt(GAMEMODE_STAGE, 0, stage, 1 + stage % 20);
    }
}

/// The one with the most men and blocks.
int busiestStage(const Files& files) {
    const std::string file = files.read(stageFileName).value_or("");
    std::vector<int> pieces;
    for (int index = 0; index < countStages(file); ++index) {
        StageData stage;
        require(stage.setDataByte(file, index), "a stage is damaged");
        pieces.push_back(stage.m_whiteCnt + stage.m_blackCnt + stage.m_blockCnt);
    }
    return static_cast<int>(std::ranges::max_element(pieces) - pieces.begin());
}

} // namespace

Rows measureBreak() {
    constexpr int againstTheComputer = 1;
    Bench bench;
    for (const float aimOffset : {0.0f, -8.0f, 15.0f}) {
        bench.startClassic(againstTheComputer);
        bench.aimAt(scenePosition(bench.table().getQueenBody()) + Vec2(aimOffset, 0));
        bench.draw();
        bench.fire(1);
        while (bench.table().getState() == ENGINE_STATE_MOVING)
            bench.timeWholeFrame([&] { bench.step(); });
    }
    return {
        bench.row("a whole frame during the break", 0.5, 2),
        {"  its draw calls, at their most", static_cast<double>(bench.mostDrawCalls()), 1, unit::count, 25}};
}

Rows measureStageMap() {
    constexpr Vec2 high{360, 1000}, low{360, 100};
    Bench bench;
    clearEveryStage();
    bench.skipDayGift();
    bench.openMenu();
    bench.tapPicture("menu/main_bt_stage.webp");
    require(bench.findLabel("1"), "the map did not open on the first stage");

    // The finger rests before it lifts, so that the map never coasts.
    for (int drags = 0; !bench.findLabel(std::to_string(stageCount)); ++drags) {
        require(drags < stageCount, "the last stage never came into view");
        bench.touchDown(high);
        for (Vec2 finger = high; finger.y > low.y; finger.y -= 50)
            bench.touchMove(finger);
        bench.run(0.5f);
        bench.touchUp(low);
        bench.draw();
    }

    for (int drags = 0; drags < 3; ++drags) {
        bench.touchDown(low);
        for (Vec2 finger = low; finger.y < high.y; finger.y += 8)
            bench.timeWholeFrame([&] { bench.touchMove(finger); });
        bench.touchUp(high);
    }
    return {bench.row("a frame of the stage map, after dragging through it all", 0.5, 2)};
}

Rows measureSearch() {
    const auto session = [](Bench& bench) {
        constexpr int fourPeople = 4;
        constexpr int framesWanted = 600;
        bench.startClassic(fourPeople);
        bench.table().setAiInfo(true, true, true, true);
        const AiStateData& computer = *dynamic_cast<ClassicGameEngine&>(bench.table()).m_aiState;
        const auto isSearching = [&] {
            return bench.table().getState() == ENGINE_STATE_AIM &&
                   computer.m_phase >= AiStateData::PHASE_PLAN &&
                   computer.m_phase <= AiStateData::PHASE_CHOOSE;
        };
        while (bench.framesTimed() < framesWanted && bench.runUntil(isSearching)) {
            bench.timeLogic([&] { bench.step(); });
            for (const double value :
                 {static_cast<double>(computer.m_phase), static_cast<double>(computer.m_holeIndex),
                  static_cast<double>(computer.m_resultList.size()),
                  static_cast<double>(computer.m_strikerPos.x), static_cast<double>(computer.m_strikerPos.y)})
                bench.note(value);
        }
    };
    return {leastOfReplays("logic while the computer searches, 99th percentile", session, 0.99, 1)};
}

Rows measureAiming() {
    const auto session = [](Bench& bench) {
        // Along the bottom of the board, where 6 pixels turn the aim by half a degree: once round in all.
        constexpr Vec2 grip{180, 135}, stride{6, 0};
        constexpr int drags = 12, movesInADrag = 60;
        bench.startStage(busiestStage(bench.engine().files()));
        for (int drag = 0; drag < drags; ++drag) {
            Vec2 finger = bench.scene().convertToWorldSpace(grip);
            bench.touchDown(finger);
            for (int move = 0; move < movesInADrag; ++move) {
                const float before = bench.aimDegrees();
                bench.timeLogic([&] { bench.touchMove(finger += stride); });
                require(bench.aimDegrees() != before, "the aim did not follow the finger");
                bench.note(bench.aimDegrees());
            }
            bench.touchUp(finger);
        }
    };
    return {leastOfReplays("logic while aiming on the busiest stage, 99th percentile", session, 0.99, 1)};
}

Rows measureSaveText() {
    Bench bench;
    clearEveryStage();
    saveData().advanceSaveIdx();
    std::string text;
    const Samples seconds =
        steadySecondsOf({[&] { text = saveData().toJsonStr(); }, [&] { bench.floor().draw(); }});

    int stagesRead = 0;
    SaveData read(stagesRead);
    require(read.setData(text) && read.getSingleStageClearedAllTotal(GAMEMODE_STAGE) == stageCount,
            "the text does not hold every stage");
    return {{"the save text for 1,000 stages", seconds[0], seconds[1], unit::milliseconds, 3}};
}
