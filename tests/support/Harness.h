#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Layer.h"
#include "support/AudioRecorder.h"
#include "support/TempDirectory.h"

#include <mutex>
#include <optional>

class Label;
class Sprite;
class Window;

enum class Backend {
    Null, ///< Draws nothing, and is fast.
    Gl,   ///< Real pixels, with no display.
};

struct HarnessOptions {
    Backend backend = Backend::Null;
    Size frameSize{720, 1280};
    std::time_t wallTime = 1'700'000'000; ///< 2023-11-14 22:13:20 UTC.
    std::string assetDirectory;           ///< Empty is the baked assets.
    std::string dataDirectory;            ///< Empty is a temporary one.
};

/// Runs an engine on a stepped clock, at a design size of 720 x 1280. Points are design coordinates.
/// What `create` makes lives until the next step, unless something holds it.
class Harness {
public:
    static constexpr float frameTime = 1.0f / 60;

    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    Engine& engine() { return *m_engine; }
    /// What has been played since the engine started. No sound device is opened.
    AudioRecorder& heard() { return *m_heard; }
    /// Ends with a separator.
    const std::string& dataDirectory() const { return m_options.dataDirectory; }
    static std::string bakedAssetDirectory();

    /// Shuts the engine down as closing the window does. The data directory, the date and the log stay.
    void stopEngine();
    /// A fresh engine on the same data directory, after stopping the one that runs.
    void restartEngine();

    // Time

    /// Runs `content` as the scene (inside a new one, unless it is a Scene) and steps one frame.
    template <class T>
    T* show(T* content) {
        showNode(content);
        return content;
    }

    /// One frame. Textures asked for before it arrive in it. Nothing is drawn until `draw`, or until
    /// pixels are asked for.
    void step(float dt = frameTime);
    void stepFrames(int count);
    void run(float seconds);
    /// Steps until `done`; false if it is not within that many seconds of game time.
    bool runUntil(const std::function<bool()>& done, float timeout = 30);
    /// Steps until no fade is under way or asked for.
    void finishSceneChange();
    /// Waits for every HTTP request, and those that their handlers send, stepping a frame for each round.
    void finishRequests();

    /// The date moves on with the steps.
    void setWallTime(std::time_t time) { m_wallTime = static_cast<double>(time); }
    std::time_t wallTime() const { return static_cast<std::time_t>(m_wallTime); }

    // Input. Each event is followed by one frame.

    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// At its centre. A null node fails the test.
    void tap(const Node* node);
    /// Lands, moves in `steps` equal parts and lifts.
    void drag(Vec2 from, Vec2 to, int steps = 10);
    void pressBack();

    // What shows: visible with all its ancestors, in the running scene or the overlay

    /// In drawing order.
    std::vector<Node*> showingNodes();
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        for (Node* node : showingNodes()) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The frontmost, or null.
    template <class T>
    T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The sprites that show that frame or file with their centre on screen, in drawing order.
    std::vector<Sprite*> findSprites(std::string_view picture);
    /// The frontmost of them, or null.
    Sprite* findSprite(std::string_view picture);
    bool isShowing(std::string_view picture) { return findSprite(picture) != nullptr; }
    /// Taps the frontmost. Fails the test, and returns false, when none shows.
    bool tapPicture(std::string_view picture);

    std::vector<std::string> labelTexts();
    /// The frontmost label with exactly that text, or null.
    Label* findLabel(std::string_view text);

    static Vec2 centreOf(const Node& node);

    // The log

    /// The error lines so far. They are also printed.
    std::vector<std::string> errors() const;
    /// As `errors`, and forgets them.
    std::vector<std::string> takeErrors();

    // Pixels, with the GL back end

    /// Draws now. False when the frame equals the last one drawn.
    bool draw();
    Rgba pixel(Vec2 point);
    /// The whole frame.
    Image capture();
    /// Writes a PNG.
    void screenshot(const std::string& path);

protected:
    /// Runs at the start of every step, as a host's per-frame hook does.
    virtual void onFrame(float /*dt*/) {}

private:
    void showNode(Node* content);
    void touch(TouchPhase phase, Vec2 point, int finger);
    PixelRect viewport() const;
    std::vector<Rgba> drawAndRead(const PixelRect& rect);

    HarnessOptions m_options;
    std::optional<TempDirectory> m_temporaryData;
    double m_wallTime;

    mutable std::mutex m_errorsLock;
    std::vector<std::string> m_errors;
    LogSink m_previousSink;

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
    std::optional<AudioRecorder> m_heard;
};
