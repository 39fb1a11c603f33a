/*
 * Plays small JSON skeletons and checks easing, track queues, listeners, error messages and drawn
 * pixels. The fixture writes a four-colour sheet and its atlas into a temporary directory, and
 * add() turns JSON into a node whose completions are logged as text. run() advances time and hands
 * back that log, so each check sees what finished since the one before. Pixel tests repeat the
 * setup on a drawing backend and sample colours at offsets from the node's position.
 */
#include "Pictures.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SheetFile.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AttachmentLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/Harness.h"

using namespace testing;

namespace {

constexpr Vec2 origin{300, 600};

// "short" stands still for a quarter of a second, and "long" slides from 0 to 100 in one second,
// so its position tells its time.
const std::string playlist = R"({"animations": {
    "short": {"duration": 0.25, "bones": [{"picture": "red"}]},
    "long": {"duration": 1, "bones": [{"picture": "green", "x": [[0, 0], [1, 100]]}]}}})";

/// The atlas has "red", "green", "blue" and "white", 20 pixels square, and "all" four together.
class SkeletonTest : public Test {
protected:
    // The files must be written before Atlas::load reads them. The sheet and its property list
    // share the name "colours", and the rectangles count from the top left.
    explicit SkeletonTest(Backend backend = Backend::Null)
        : harness({.backend = backend, .assetDirectory = assets.path()}) {
        write("colours.pvr.ccz", encodeSheet(quadrants(40), {}));
        write("colours.plist", formatPropertyList({{"red", "0 0 20 20"},
                                                   {"green", "20 0 20 20"},
                                                   {"blue", "0 20 20 20"},
                                                   {"white", "20 20 20 20"},
                                                   {"all", "0 0 40 40"}}));
        write("test.atlas", "colours.plist\n");
        atlas = Atlas::load("test.atlas");
        stage = harness.show(Node::create());
    }

    // ASSERT_TRUE needs a function that returns void and leaves just this one, so the caller
    // carries on after a failed write.
    void write(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(writeFileAtomically(assets.path() + name, bytes));
    }

    std::unique_ptr<SkeletonData> read(const std::string& json, float scale = 1) {
        write("test.json", json);
        const AttachmentLoader loader(*atlas);
        SkeletonJson reader(loader);
        // The scale has to be set before reading, as it is applied while the data is built.
        reader.setScale(scale);
        return reader.readSkeletonDataFile("test.json");
    }

    // The fixture owns the data and the node is given a plain pointer. A second call in one test
    // would destroy the data that the first node was created with.
    SkeletonAnimation* add(const std::string& json, float scale = 1) {
        data = read(json, scale);
        SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
        node->setPosition(origin);
        node->setCompleteListener([this](int track, const Animation& animation) {
            completed.push_back(fmt::format("{} {}", track, animation.name));
        });
        stage->addChild(node);
        return node;
    }

    /// What completed in that time.
    std::vector<std::string> run(float seconds) {
        harness.run(seconds);
        // Empties the log as it is returned, so a completion is reported by one run and not by the
        // next.
        return std::exchange(completed, {});
    }

    // Declared before harness, whose constructor takes this path, so the directory exists first
    // and is deleted last.
    TempDirectory assets;
    Harness harness;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<SkeletonData> data;
    Node* stage;
    std::vector<std::string> completed;
};

TEST(Timeline, EveryEasingJoinsItsKeysAndHoldsBeyondThem) {
    const std::pair<const char*, Matcher<float>> atQuarter[] = {
        {"linear", FloatEq(12.5f)}, {"step", FloatEq(10)},         {"in", FloatEq(10.625f)},
        {"out", FloatEq(14.375f)},  {"smooth", FloatEq(11.5625f)}, {"back", Gt(14.375f)},
        {"spring", Gt(20.0f)},
    };
    for (const auto& [name, expected] : atQuarter) {
        SCOPED_TRACE(name);
        // The easing on a key shapes the way towards it. 1.5 is a quarter of the way from 1 to 3,
        // so "in" gives 10 + 10 * 0.0625 = 10.625 and "smooth" 10 + 10 * 0.15625 = 11.5625, while
        // "spring" has already passed its target.
        const Timeline timeline{{{1, 10}, {3, 20, findEasing(name).value()}, {3, 50}}};
        EXPECT_EQ(timeline.valueAt(0), 10);
        EXPECT_EQ(timeline.valueAt(1), 10);
        EXPECT_THAT(timeline.valueAt(1.5f), expected);
        // Two keys share time 3 to make a jump: just before it the value nears 20, and at 3 itself
        // the later key wins. "step" holds 10 until then.
        EXPECT_NEAR(timeline.valueAt(2.999f), name == std::string("step") ? 10 : 20, 0.02);
        EXPECT_EQ(timeline.valueAt(3), 50);
        EXPECT_EQ(timeline.valueAt(9), 50);
    }
}

TEST_F(SkeletonTest, TracksQueueDelayAndLoopApart) {
    SkeletonAnimation* node = add(playlist);
    EXPECT_EQ(node->addAnimation(0, "short", false, 0.5f)->duration, 0.25f);
    // On one track a delay counts from the end of what is queued before. "short" runs from 0.5 to
    // 0.75 and "long" starts at 1, so its passes end at 2 and 3. Track 1 starts at once and ends
    // at 1.
    node->addAnimation(0, "long", true, 0.25f);
    node->setAnimation(1, "long", false);
    EXPECT_EQ(node->getCurrent(0), nullptr);

    EXPECT_THAT(run(0.7f), IsEmpty());
    EXPECT_THAT(run(0.1f), ElementsAre("0 short"));
    EXPECT_THAT(run(1.1f), ElementsAre("1 long"));
    EXPECT_THAT(run(1.2f), ElementsAre("0 long", "0 long"));

    // A loop gives way at the end of its pass.
    node->addAnimation(0, "short", false);
    // The clock stands at 3.9 here, just short of the end of the third pass at 4, after which
    // "short" runs to 4.25.
    EXPECT_THAT(run(0.8f), IsEmpty());
    EXPECT_THAT(run(5), ElementsAre("0 long", "0 short"));
    // With both tracks finished the node stops asking for updates.
    EXPECT_FALSE(node->isScheduled(&Node::update));
}

TEST_F(SkeletonTest, SettingOrClearingDropsTheQueueUnheard) {
    SkeletonAnimation* node = add(playlist);
    node->setAnimation(0, "long", true);
    node->addAnimation(0, "long", false);
    // Replaces the looping animation and empties the queue behind it, and neither of the two
    // dropped entries reports a completion.
    node->setAnimation(0, "short", false);
    EXPECT_THAT(run(3), ElementsAre("0 short"));

    node->setAnimation(0, "short", true);
    node->clearTracks();
    EXPECT_THAT(run(1), IsEmpty());
}

TEST_F(SkeletonTest, PlaysOnAfterBeingCleanedUpAndAddedAgain) {
    const RefPtr<SkeletonAnimation> node = add(playlist);
    node->setAnimation(0, "short", false);
    node->removeFromParent();
    // "short" would finish in a quarter of this time, so the empty log shows that a detached
    // node's clock stands still.
    EXPECT_THAT(run(1), IsEmpty());
    stage->addChild(node);
    EXPECT_THAT(run(1), ElementsAre("0 short"));
}

TEST_F(SkeletonTest, AListenerMayRestartReplaceItselfAndRemoveTheNode) {
    const WeakRef<SkeletonAnimation> node = add(playlist);
    // The weak reference keeps the listener from owning its own node. The listener goes on using
    // its captured node after replacing itself, so the player must keep the running one alive
    // until it returns.
    node->setCompleteListener([node](int, const Animation&) {
        node->setCompleteListener([node](int, const Animation&) { node->removeFromParent(); });
        node->setAnimation(0, "long", false);
    });
    node->setAnimation(0, "short", false);
    // "short" ends at 0.25 and "long" at 1.25, so the node must be there at 1 and gone by 1.5.
    run(1);
    ASSERT_TRUE(node);
    run(0.5f);
    EXPECT_FALSE(node);
}

TEST_F(SkeletonTest, MalformedFilesGiveNullAndOneLineThatSaysWhy) {
    // The faulty parts "self" and "nest" sit in every file built here, yet they are complained
    // about just when a bone uses them.
    const auto withBone = [](const std::string& bone) {
        return R"({"parts": {"self": {"use": "self"}, "nest": {"bones": [{"use": "nest"}]}},
                   "animations": {"a": {"duration": 1, "bones": [)" +
               bone + "]}}}";
    };
    const std::pair<std::string, const char*> faults[] = {
        {"{", "Line 1"},
        {"[1]", "test.json"},
        {"{}", "\"animations\" is missing"},
        {R"({"animations": {"a": {"duration": 0}}})", "animation \"a\": \"duration\" is too short"},
        {withBone("7"), "animation \"a\""},
        {withBone(R"({"picture": "pink"})"), "no picture \"pink\""},
        {withBone(R"({"rotaton": 1})"), "no \"rotaton\""},
        {withBone(R"({"x": []})"), "\"x\" needs"},
        {withBone(R"({"at": [[0, 1]]})"), "\"at\" needs a number"},
        {withBone(R"({"x": [[1, 0], [0, 1]]})"), "out of order"},
        {withBone(R"({"x": [[0, 0, "wobbly"]]})"), "no easing \"wobbly\""},
        {withBone(R"({"tint": "#12345g"})"), "not #rrggbb"},
        {withBone(R"({"use": "other"})"), "no part \"other\""},
        {withBone(R"({"use": "self"})"), "uses itself"},
        {withBone(R"({"use": "nest"})"), "too deeply"},
        {withBone(R"({"around": 2000000000})"), "too many bones"},
    };
    for (const auto& [json, problem] : faults) {
        EXPECT_EQ(read(json), nullptr) << json;
        // ElementsAre with one matcher demands exactly one message, so a fault must not set off
        // further complaints.
        EXPECT_THAT(harness.takeErrors(), ElementsAre(AllOf(HasSubstr("test.json"), HasSubstr(problem))));
    }
}

TEST_F(SkeletonTest, WhatIsMissingIsLoggedOnceAndDoesNoHarm) {
    write("broken.atlas", "colours.plist\nabsent.plist\n");
    EXPECT_EQ(Atlas::load("absent.atlas"), nullptr);
    // One sheet that cannot be loaded fails the whole atlas, even though the first is fine.
    EXPECT_EQ(Atlas::load("broken.atlas"), nullptr);

    SkeletonAnimation* empty = SkeletonAnimation::createWithData(nullptr);
    // A node without data refuses quietly: these two calls add no line to the errors checked
    // below.
    EXPECT_EQ(empty->setAnimation(0, "short", true), nullptr);
    EXPECT_FALSE(empty->setSkin("any"));

    SkeletonAnimation* node = add(playlist);
    node->setAnimation(0, "short", false);
    // An unknown name leaves the track as it was, so "short" still completes.
    EXPECT_EQ(node->setAnimation(0, "unknown", false), nullptr);
    EXPECT_THAT(run(1), ElementsAre("0 short"));
    EXPECT_THAT(harness.takeErrors(),
                ElementsAre(HasSubstr("absent.atlas"), HasSubstr("absent.plist"), HasSubstr("unknown")));
}

class SkeletonPixels : public SkeletonTest {
protected:
    SkeletonPixels() : SkeletonTest(Backend::Gl) {}
    Rgba at(float x, float y) { return harness.pixel(origin + Vec2(x, y)); }
};

TEST_F(SkeletonPixels, ShowsNothingUntilItPlaysAndHoldsItsLastPose) {
    SkeletonAnimation* node = add(playlist);
    node->addAnimation(0, "long", false, 0.5f);
    run(0.4f);
    EXPECT_THAT(at(0, 0), IsColor(opaqueBlack));
    run(0.6f);
    // Half a second into "long" the 20 pixel square is centred on 50, covering 40 to 60, so the
    // starting place is black again.
    EXPECT_THAT(at(50, 0), IsColor(opaqueGreen));
    EXPECT_THAT(at(0, 0), IsColor(opaqueBlack));
    run(2);
    EXPECT_THAT(at(100, 0), IsColor(opaqueGreen));

    node->clearTracks();
    node->setToSetupPose();
    run(0.1f);
    EXPECT_THAT(at(100, 0), IsColor(opaqueBlack));
}

TEST_F(SkeletonPixels, BonesPassOnTheirPlaceAndTheReaderScalesIt) {
    // The factor 2 applies to distances and picture sizes alike, and the bone's own x of 0
    // overrides the part's 999. The arm's 80 pixel square is stretched to 160 and turned, so it
    // spans 140 to 300 across and -40 to 40 up.
    add(R"({"parts": {"arm": {"picture": "all", "x": 999, "y": 50}},
            "animations": {"a": {"duration": 1, "bones": [
                {"at": [10, 0], "rotation": 90, "scaleY": 2, "bones": [{"use": "arm", "x": 0}]},
                {"picture": "all", "at": [0, -100], "reveal": 0.5}]}}})",
        2)
        ->setAnimation(0, "a", false);
    // A quarter turn clockwise carries the arm to (220, 0), and its red top left corner to the top right.
    EXPECT_THAT(at(290, 30), IsColor(opaqueRed));
    EXPECT_THAT(at(290, -30), IsColor(opaqueGreen));
    EXPECT_THAT(at(150, 30), IsColor(opaqueBlue));
    EXPECT_THAT(at(290, 50), IsColor(opaqueBlack));

    // This square is centred on (0, -200) and shown up to half its width, so the right half, which
    // would be green, stays black.
    EXPECT_THAT(at(-5, -180), IsColor(opaqueRed));
    EXPECT_THAT(at(5, -180), IsColor(opaqueBlack));
}

TEST_F(SkeletonPixels, CopiesGoRoundClockwiseEachLaterThanTheLast) {
    // The two alpha keys at 0 hide a copy until its own clock starts. At 2.5 the parent's delay
    // leaves 1.5, so the copies stand at 1.5, 0.5, -0.5 and -1.5, and the first two show, at the
    // top and on the right.
    add(R"({"animations": {"a": {"duration": 9, "bones": [{"delay": 1, "bones": [
            {"picture": "red", "around": 4, "stagger": 1, "y": 50, "alpha": [[0, 0], [0, 1]]}]}]}}})")
        ->setAnimation(0, "a", false);
    run(2.5f);
    EXPECT_THAT(at(0, 50), IsColor(opaqueRed));
    EXPECT_THAT(at(50, 0), IsColor(opaqueRed));
    EXPECT_THAT(at(0, -50), IsColor(opaqueBlack));
    EXPECT_THAT(at(-50, 0), IsColor(opaqueBlack));
}

TEST_F(SkeletonPixels, SkinsFallBackOnTheDefault) {
    SkeletonAnimation* node = add(R"({
        "skins": {"default": {"coat": "red", "hat": "white"}, "cold": {"coat": "blue"}},
        "animations": {"a": {"duration": 1, "bones": [{"picture": "coat"}, {"picture": "hat", "y": 30}]}}})");
    node->setAnimation(0, "a", true);
    EXPECT_TRUE(node->setSkin("cold"));
    EXPECT_THAT(at(0, 0), IsColor(opaqueBlue));
    EXPECT_THAT(at(0, 30), IsColor(opaqueWhite));
    // An unknown skin is refused but also drops "cold", so the coat returns to the default red.
    EXPECT_FALSE(node->setSkin("unknown"));
    EXPECT_THAT(at(0, 0), IsColor(opaqueRed));
}

TEST_F(SkeletonPixels, TintOpacityAndLightBlendInOneDrawCall) {
    add(R"({"animations": {"a": {"duration": 1, "bones": [
            {"picture": "blue", "scale": 4},
            {"picture": "white", "tint": "#ff8000", "x": -20, "light": true},
            {"alpha": 0.5, "bones": [{"picture": "red", "x": 20, "alpha": 0.5}]}]}}})")
        ->setAnimation(0, "a", false);
    // Light adds to what lies below: orange (255, 128, 0) on blue gives (255, 128, 255).
    EXPECT_THAT(at(-20, 0), IsColor(Rgba{255, 128, 255, 255}));
    // Opacity multiplies down the bones, 0.5 * 0.5 = 0.25, so red gives 64 and the blue below
    // keeps 191.
    EXPECT_THAT(at(20, 0), IsColor(Rgba{64, 0, 191, 255}));
    EXPECT_EQ(harness.engine().renderer().getDrawCallCount(), 1);
}

} // namespace
