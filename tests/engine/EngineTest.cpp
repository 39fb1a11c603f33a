/*
 * Follows whole engine runs by letting nodes and an application write what happens to them into
 * one list of strings. Each test clears the list with happened(), acts through the harness and
 * compares the exact sequence, so the order of scene changes, input, background tasks and
 * destruction is all fixed here. Scene changes take effect during a step and not at the request,
 * which is why the tests step between asking and checking.
 */
#include "engine/Application.h"
#include "engine/io/Settings.h"
#include "engine/scene/Input.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <thread>

using namespace testing;

namespace {

using Story = std::vector<std::string>;

/// Writes down everything that the engine tells it.
class Witness : public Node {
public:
    // Both listeners are tied to this node, and their functions capture it, so they must not be
    // called once it is gone. They do not consume input, which lets several witnesses hear the
    // same touch.
    Witness(Story& story, std::string name) : m_story(story) {
        setName(std::move(name));
        const auto touches = makeRef<MultiTouchListener>();
        touches->onBegan = [this](const Touches&, Event*) { note("touched"); };
        touches->onEnded = [this](const Touches&, Event*) { note("lifted"); };
        touches->onCancelled = [this](const Touches&, Event*) { note("cancelled"); };
        const auto keys = makeRef<KeyListener>();
        keys->onReleased = [this](KeyCode, Event*) { note("key"); };
        Engine::get().events().addListener(touches, this);
        Engine::get().events().addListener(keys, this);
        scheduleUpdate();
    }
    // Writes to the story during destruction, so the story must outlive every witness.
    ~Witness() override { note("gone"); }

    void onEnter() override {
        Node::onEnter();
        note("enters");
    }
    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        note("settles");
    }
    void onExitTransitionStarted() override {
        Node::onExitTransitionStarted();
        note("leaves");
    }
    void onExit() override {
        Node::onExit();
        note("exits");
    }
    void update(float dt) override { age += dt; }

    float age = 0;

private:
    void note(const std::string& event) { m_story.push_back(getName() + " " + event); }

    Story& m_story;
};

class WitnessApplication : public Application {
public:
    explicit WitnessApplication(Story& story) : m_story(story) {}
    ~WitnessApplication() override {
        // Needs the engine's settings to be alive still while the application is destroyed.
        Engine::get().settings().setBool("closed", true);
        m_story.push_back("application gone");
    }

    Surface getSurface() const override { return {}; }
    bool onLaunch() override { return true; }
    void onEnterBackground() override {
        m_story.push_back("background");
        Application::onEnterBackground();
    }

private:
    Story& m_story;
};

class EngineTest : public Test {
protected:
    // Drops the entries made while the first scene was shown, so each test starts with an empty
    // story.
    EngineTest() { happened(); }

    Witness* witness(const char* name) { return makeAutoreleased<Witness>(story, name); }
    void replaceScene(const char* name, float fade) {
        // The witness is autoreleased and the scene takes it over; a scene that is discarded takes
        // its witness with it.
        game.engine().replaceScene(Scene::create(witness(name)), fade);
    }
    // Returns the entries so far and empties the list, so each check sees just what came after the
    // last one.
    Story happened() { return std::exchange(story, {}); }

    // Declared first and therefore destroyed last, after the harness with the nodes that still
    // write to it.
    Story story;
    Harness game;
    Witness* first = game.show(witness("a"));
};

TEST_F(EngineTest, ACutEndsTheOldSceneBeforeTheNewOneEnters) {
    replaceScene("b", 0);
    EXPECT_THAT(happened(), IsEmpty());
    game.step();
    // Without a fade the old scene is destroyed before the new one enters, so the two are not
    // active together.
    EXPECT_THAT(happened(), ElementsAre("a leaves", "a exits", "a gone", "b enters", "b settles"));
}

TEST_F(EngineTest, AFadeCancelsTouchesAndTakesNoInputUntilItEnds) {
    game.touchDown({1, 1});
    replaceScene("b", 0.5f);
    game.step();
    // The touch still held is cancelled before the old scene leaves. With a fade, that scene does
    // not exit until the end.
    EXPECT_THAT(happened(), ElementsAre("a touched", "a cancelled", "a leaves", "b enters"));

    // None of this input may be heard or saved up for later. The 26 frames pass in silence and the
    // next one ends the fade.
    game.touchUp({1, 1});
    game.pressBack();
    game.touchDown({1, 1});
    game.stepFrames(26);
    EXPECT_THAT(happened(), IsEmpty());
    game.step();
    EXPECT_THAT(happened(), ElementsAre("a exits", "a gone", "b settles"));

    // This finger came down during the fade, so its lift belongs to no touch that "b" knows of;
    // just the full tap afterwards is reported.
    game.touchUp({1, 1});
    game.tap({1, 1});
    EXPECT_THAT(happened(), ElementsAre("b touched", "b lifted"));
}

TEST_F(EngineTest, OfTheScenesAskedForDuringAFadeTheLastFollowsIt) {
    replaceScene("b", 0.5f);
    game.run(0.2f);
    happened();
    // Each request replaces the one still waiting, so "c" is destroyed without having entered. The
    // running fade to "b" is completed first, with "b" settling before it leaves for "d".
    replaceScene("c", 0.5f);
    replaceScene("d", 0.5f);
    game.finishSceneChange();
    EXPECT_THAT(happened(), ElementsAre("c gone", "a exits", "a gone", "b settles", "b leaves", "d enters",
                                        "b exits", "b gone", "d settles"));
}

TEST_F(EngineTest, TheOverlayOutlastsScenesAndHearsInputFirst) {
    // The overlay is not part of a scene, so "toast" survives the change to "b" and is told of
    // each input before it.
    game.engine().overlay().addChild(witness("toast"));
    game.show(witness("b"));
    happened();
    game.pressBack();
    game.touchDown({1, 1});
    EXPECT_THAT(happened(), ElementsAre("toast key", "b key", "toast touched", "b touched"));
}

TEST_F(EngineTest, InTheBackgroundOnlyPostedTasksRun) {
    game.engine().launch(std::make_unique<WitnessApplication>(story));
    game.touchDown({1, 1});
    const float age = first->age;
    game.engine().enterBackground();
    // A second call in the background must not notify the application again.
    game.engine().enterBackground();
    // Posts from another thread. Joining it first makes sure that the task is handed over before
    // the tap and that story is not used from two threads at once.
    std::thread([this] { game.engine().post([this] { story.push_back("task"); }); }).join();
    game.tap({1, 1});
    EXPECT_THAT(happened(), ElementsAre("a touched", "background", "a cancelled", "task"));
    EXPECT_EQ(first->age, age);
    EXPECT_FALSE(game.draw());

    game.engine().enterForeground();
    game.step(0.25f);
    // The age grows by exactly this step, so the time spent in the background is not made up for.
    EXPECT_FLOAT_EQ(first->age, age + 0.25f);
    EXPECT_TRUE(game.draw());
}

TEST_F(EngineTest, ShuttingDownInMidFadeReleasesEverySceneBeforeTheApplication) {
    game.engine().launch(std::make_unique<WitnessApplication>(story));
    replaceScene("b", 0.5f);
    game.step();
    replaceScene("c", 0.5f);
    // The task holds a reference to "a", so the engine must also drop its waiting tasks before the
    // application goes, or "a" would outlive it.
    game.engine().post([held = RefPtr<Node>(first)] {});
    happened();

    game.restartEngine();
    // The fade is cut short: "b" leaves without having settled, and "c", still waiting, goes
    // without entering. The application comes last, so nodes can still rely on it while they are
    // destroyed.
    EXPECT_THAT(happened(), ElementsAre("a exits", "b leaves", "b exits", "b gone", "a gone", "c gone",
                                        "application gone"));
    // The value was set in the application's destructor, so the settings must be stored after that
    // for the restarted engine to read it.
    EXPECT_TRUE(game.engine().settings().getBool("closed"));
}

} // namespace
