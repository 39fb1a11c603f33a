/*
 * Drives the real application loop through SDL on an offscreen display and checks what the game
 * notices. A small game writes touches, keys and the exit of its scene into a story that the
 * fixture owns, and the tests compare that story as a whole, order included. run() feeds in one
 * step a frame; steps mostly push SDL events, which the loop picks up afterwards, so the effect of
 * one step is checked in a later one. The environment and the video driver hint have to be set
 * before the application starts.
 */
#include "engine/platform/MainLoop.h"
#include "Pictures.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "support/TempDirectory.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <numeric>

using namespace testing;

namespace {

using Story = std::vector<std::string>;

// Holds only a reference to the story, which has to outlive the application because the scene
// still writes to it on exit.
class WindowedGame : public Application {
public:
    explicit WindowedGame(Story& story) : m_story(story) {}

    Surface getSurface() const override { return {.title = "demo", .width = 180, .height = 320}; }

    bool onLaunch() override {
        // Red fills the design area, so a black pixel can only be a bar beside it.
        struct Content : ColorLayer {
            explicit Content(Story& shared) : story(shared) { setFill(opaqueRed); }
            void onExit() override {
                ColorLayer::onExit();
                story.push_back("scene exits");
            }
            Story& story;
        };
        Engine& engine = Engine::get();
        engine.view().setDesignResolution({720, 1280});
        Node* content = makeAutoreleased<Content>(m_story);

        const auto touches = makeRef<MultiTouchListener>();
        // The phase is kept as a bare pointer, which is fine for string literals. Only the first
        // finger is noted, in design units rounded to whole numbers.
        const auto noting = [this](const char* phase) {
            return [this, phase](const Touches& fingers, Event*) {
                m_story.push_back(
                    fmt::format("{} {:.0f},{:.0f}", phase, fingers[0]->location.x, fingers[0]->location.y));
            };
        };
        touches->onBegan = noting("down");
        touches->onMoved = noting("move");
        touches->onEnded = noting("up");
        const auto keys = makeRef<KeyListener>();
        keys->onReleased = [this](KeyCode key, Event*) {
            m_story.push_back(fmt::format("key {}", static_cast<int>(key)));
        };
        engine.events().addListener(touches, content);
        engine.events().addListener(keys, content);
        engine.replaceScene(Scene::create(content));
        return true;
    }

private:
    Story& m_story;
};

// SDL copies the event into its queue, so passing the address of a parameter is enough.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID id) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
}

void pushButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = button,
                     .state = down,
                     .x = x,
                     .y = y}});
}

class MainLoopTest : public Test {
protected:
    MainLoopTest() {
        // Override priority beats an SDL_VIDEODRIVER set in the environment. The data directory is
        // moved as well, to keep the runs out of the user's own files.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        setenv("XDG_DATA_HOME", home.path().c_str(), true);
    }

    /// Runs one step a frame, once the scene shows. The last step has to end the run.
    int run(std::deque<std::function<void()>> steps) {
        // Once the steps are used up, frames go on without one until the loop ends, so a list that
        // never quits would hang the test.
        return runApplication(std::make_unique<WindowedGame>(story), {.onFrame = [&](float) {
                                  if (Engine::get().getRunningScene() && !steps.empty()) {
                                      steps.front()();
                                      steps.pop_front();
                                  }
                              }});
    }

    // Log lines go into the story in place of game events, and exactly one is expected. The quit
    // step matters only if the application starts after all, when it keeps the test from hanging.
    // The old sink is put back because the temporary one captures this fixture.
    void expectFailureSaying(const std::string& reason) {
        const LogSink previous =
            setLogSink([this](LogLevel, std::string_view line) { story.emplace_back(line); });
        EXPECT_NE(run({[] { Engine::get().quit(); }}), 0);
        setLogSink(previous);
        EXPECT_THAT(story, ElementsAre(HasSubstr(reason)));
    }

    TempDirectory home;
    Story story;
};

TEST_F(MainLoopTest, TheMouseIsTheFingerAndEscapeIsBackInAWindowWithBars) {
    // A 190 by 160 window fits the 9:16 design at 90 by 160, which leaves bars of 50 on both sides
    // and 8 design units to a pixel. Points are taken at pixel centres with y turned upwards: the
    // press at (50, 0) gives 0.5 * 8 = 4 across and 1280 - 4 = 1276 up. The move to x 139 gives
    // 89.5 * 8 = 716.
    const int status = run({
        [] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 190, 160); },
        [] {
            EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "demo");
            EXPECT_EQ(Engine::get().view().getFrameSize(), (Size{90, 160}));
            // x 49 is the last column of the left bar, so this press and its release are ignored,
            // as is the right button.
            pushButton(true, 49, 80);
            pushButton(false, 49, 80);
            pushButton(true, 70, 80, SDL_BUTTON_RIGHT);
            pushButton(true, 50, 0);
            push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 139, .y = 159}});
            // This release lies in the right bar, yet it is reported, at 100.5 * 8 = 804, because
            // the press began inside the picture.
            pushButton(false, 150, 159);
            push({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}});
        },
        [] {
            EXPECT_THAT(Engine::get().renderer().readPixels({49, 80, 2, 1}),
                        ElementsAre(IsColor(opaqueBlack), IsColor(opaqueRed)));
            push({.type = SDL_QUIT});
        },
    });
    EXPECT_EQ(status, 0);
    EXPECT_THAT(story, ElementsAre("down 4,1276", "move 716,4", "up 804,4", "key 6", "scene exits"));
}

TEST_F(MainLoopTest, MinimisingIsTheBackgroundAndLosingFocusIsNot) {
    std::vector<bool> paused;
    const auto then = [&](SDL_WindowEventID id) {
        return [&, id] {
            // The state is noted before the next event is pushed, so each entry shows the effect
            // of the event before it: nothing yet, focus lost, minimised, restored. The run ends
            // while minimised again, and the scene still has to exit.
            paused.push_back(Engine::get().isPaused());
            pushWindowEvent(id);
        };
    };
    run({then(SDL_WINDOWEVENT_FOCUS_LOST), then(SDL_WINDOWEVENT_MINIMIZED), then(SDL_WINDOWEVENT_RESTORED),
         then(SDL_WINDOWEVENT_MINIMIZED), [] { push({.type = SDL_QUIT}); }});
    EXPECT_THAT(paused, ElementsAre(false, false, true, false));
    EXPECT_THAT(story, ElementsAre("scene exits"));
}

TEST_F(MainLoopTest, SleepsToSixtyHertzAndNeverReportsAShortFrame) {
    std::vector<float> frames;
    const auto start = std::chrono::steady_clock::now();
    runApplication(std::make_unique<WindowedGame>(story), {.onFrame = [&](float dt) {
                       frames.push_back(dt);
                       if (frames.size() == 30)
                           Engine::get().quit();
                   }});
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;

    frames.erase(frames.begin()); // The first follows no other.
    EXPECT_THAT(frames, Each(Ge(1.0f / 60))) << "a fixed step of 1/60 s would skip such a frame";
    // The reported steps must not add up to more than the time that really passed. The 29 left
    // after the erase come to at least 29/60, about 0.48 s.
    EXPECT_GE(elapsed.count(), std::reduce(frames.begin(), frames.end()));
}

TEST_F(MainLoopTest, SignalsLeaveTheSceneProperly) {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, SIG_DFL); // A shell starts background jobs with SIGINT ignored.
        EXPECT_EQ(run({[number] { std::raise(number); }}), 0);
        // Emptying the story lets the second signal be judged by itself.
        EXPECT_THAT(std::exchange(story, {}), ElementsAre("scene exits"));
    }
}

TEST_F(MainLoopTest, TheWritableDirectoryFollowsXdg) {
    run({[this] {
        EXPECT_TRUE(writeFileAtomically(Engine::get().files().getWritablePath() + "save", "kept"));
        EXPECT_EQ(readFile(home.path() + "demo/save"), "kept");
        Engine::get().quit();
    }});
    // The XDG rules say a relative path is to be ignored, so the default below the home directory
    // applies.
    setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_THAT(userDataDirectory("demo"), EndsWith("/.local/share/demo/"));
}

TEST_F(MainLoopTest, NoDisplayIsAClearFailure) {
    // Without this reset the constructor's override would still select the offscreen driver. The
    // runtime directory then points to an empty folder, so that no Wayland socket turns up there
    // by default.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(name);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), true);

    expectFailureSaying("no display");
}

TEST_F(MainLoopTest, NoGlIsAClearFailure) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); // It has windows but no GL.
    expectFailureSaying("OpenGL");
}

} // namespace
