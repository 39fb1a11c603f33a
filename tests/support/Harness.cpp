/*
 * Runs an engine frame by frame, on a date that moves only when a frame is stepped or the test
 * sets it. Touches, key presses and the waiting helpers all end in `step`, which moves the date,
 * calls the subclass's hook, lets pending textures arrive and then updates the engine. What shows
 * is found by walking the visible nodes afresh on each call, so a result describes the frame just
 * stepped. The engine can be replaced midway, while the options, window, date and error list stay
 * with the harness.
 */
#include "support/Harness.h"

#include "engine/Application.h"
#include "engine/View.h"
#include "engine/graphics/ImageFile.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/platform/Window.h"
#include "engine/scene/Input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stays the same whatever frameSize is, so the points in a test hold for any frame; only `pixel`
// converts to frame pixels.
constexpr Size designSize{720, 1280};

// Appends in drawing order: children with a negative z-order, the node itself, then the others.
// For children at -1, 0 and 2 that gives -1, node, 0, 2. It relies on the children being sorted by
// z-order, because the list is split at the first one that is not negative. A hidden node leaves
// out its whole subtree.
void collectShowing(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible())
        return;
    const auto& children = node.getChildren();
    const auto inFront =
        std::ranges::find_if(children, [](const Node* child) { return child->getZOrder() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collectShowing(*child, nodes); });
    nodes.push_back(&node);
    std::for_each(inFront, children.end(), [&](Node* child) { collectShowing(*child, nodes); });
}

} // namespace

Harness::Harness(HarnessOptions options)
    : m_options(std::move(options)), m_wallTime(static_cast<double>(m_options.wallTime)) {
    // The defaults are written back into m_options, so that every later restart uses the same
    // directories.
    if (m_options.assetDirectory.empty())
        m_options.assetDirectory = bakedAssetDirectory();
    if (m_options.dataDirectory.empty())
        m_options.dataDirectory = m_temporaryData.emplace().path();
    if (!m_options.dataDirectory.ends_with('/'))
        m_options.dataDirectory += '/';

    // Opened once, before the first engine: restartEngine chooses its back end by whether m_window
    // is set, and the window outlives each engine.
    if (m_options.backend == Backend::Gl) {
        m_window = Window::open({.title = "test", .width = viewport().width, .height = viewport().height},
                                Window::Kind::Offscreen);
        if (!m_window)
            throw std::runtime_error("no off-screen GL context");
    }

    // In place before the first engine starts, so that errors from its start-up are kept too. The
    // lock lets a line arrive from another thread while a test reads the list.
    m_previousSink = setLogSink([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Error)
            return;
        fmt::print(stderr, "logged: {}\n", line);
        const std::lock_guard lock(m_errorsLock);
        m_errors.emplace_back(line);
    });
    restartEngine();
}

Harness::~Harness() {
    // The engine goes first, because the sink still writes into this object and should catch what
    // is logged during shutdown. The old sink must be back before the members go.
    stopEngine();
    setLogSink(std::move(m_previousSink));
}

void Harness::stopEngine() {
    m_engine.reset();
}

void Harness::restartEngine() {
    // Assigning to m_engine alone would build the new engine while the old one still ran on the
    // same data directory.
    stopEngine();
    m_engine = std::make_unique<Engine>(EngineConfig{.assetDirectory = m_options.assetDirectory,
                                                     .writableDirectory = m_options.dataDirectory,
                                                     .frameSize = m_options.frameSize,
                                                     .wallClock = [this] { return wallTime(); }},
                                        m_window ? makeGlBackend() : makeNullBackend());
    m_engine->view().setDesignResolution(designSize);
    m_heard.emplace(m_engine->audio());
}

// Time

void Harness::showNode(Node* content) {
    auto* scene = dynamic_cast<Scene*>(content);
    engine().replaceScene(scene ? scene : Scene::create(content));
    step();
}

void Harness::step(float dt) {
    // The date moves first, so the hook and the engine both see the new time. Waiting for the
    // textures before the update keeps the result independent of how fast the disk is.
    m_wallTime += dt;
    onFrame(dt);
    engine().textures().waitForLoads();
    engine().update(dt);
}

void Harness::stepFrames(int count) {
    for (int i = 0; i < count; ++i)
        step();
}

void Harness::run(float seconds) {
    // Rounded, since 1/60 is not exact as a float and cutting off could lose a frame: 0.5 seconds
    // is 30 frames. Less than half a frame steps nothing.
    stepFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

bool Harness::runUntil(const std::function<bool()>& done, float timeout) {
    // `done` is asked before the first step and again after the last. If it already holds, no
    // frame passes; the default 30 seconds allow 1800 frames.
    for (long framesLeft = std::lround(timeout / frameTime); !done(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

void Harness::finishSceneChange() {
    EXPECT_TRUE(runUntil([this] { return !engine().isChangingScene(); })) << "the scene never settled";
}

void Harness::finishRequests() {
    // Each step lets handlers run, and the next check picks up the requests they sent. With the
    // engine paused the loop ends without waiting.
    while (!engine().isPaused() && engine().http().waitForResponses())
        step();
}

// Input

void Harness::touch(TouchPhase phase, Vec2 point, int finger) {
    engine().handleTouches(phase, {{.id = finger, .location = point}});
    step();
}

void Harness::touchDown(Vec2 point, int finger) {
    touch(TouchPhase::Began, point, finger);
}

void Harness::touchMove(Vec2 point, int finger) {
    touch(TouchPhase::Moved, point, finger);
}

void Harness::touchUp(Vec2 point, int finger) {
    touch(TouchPhase::Ended, point, finger);
}

void Harness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Harness::tap(const Node* node) {
    // This leaves only `tap`; the calling test carries on after the failure.
    ASSERT_NE(node, nullptr) << "nothing to tap";
    tap(centreOf(*node));
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    // Counting from 1 to `steps` puts the last move exactly on `to`, so lifting there adds no
    // movement. The default of 10 steps takes 12 frames, with landing and lifting.
    for (int i = 1; i <= steps; ++i)
        touchMove(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    touchUp(to);
}

void Harness::pressBack() {
    // Down and up both come before the step, so the whole press falls within one frame.
    engine().handleKey(KeyCode::Back, true);
    engine().handleKey(KeyCode::Back, false);
    step();
}

// What shows

std::vector<Node*> Harness::showingNodes() {
    std::vector<Node*> nodes;
    // The overlay is collected last because it lies in front, which makes the last match the
    // frontmost. Without a running scene only the overlay counts.
    if (Scene* scene = engine().getRunningScene())
        collectShowing(*scene, nodes);
    collectShowing(engine().overlay(), nodes);
    return nodes;
}

Vec2 Harness::centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().centre());
}

std::vector<Sprite*> Harness::findSprites(std::string_view picture) {
    const Size size = engine().getDesignSize();
    std::vector<Sprite*> sprites = findAll<Sprite>();
    // A sprite may be visible and yet parked outside the screen, where a tap at its centre could
    // not land, so those are dropped as well.
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return sprite->getPictureName() != picture ||
               !Rect{0, 0, size.width, size.height}.contains(centreOf(*sprite));
    });
    return sprites;
}

Sprite* Harness::findSprite(std::string_view picture) {
    const std::vector<Sprite*> sprites = findSprites(picture);
    return sprites.empty() ? nullptr : sprites.back();
}

bool Harness::tapPicture(std::string_view picture) {
    const Sprite* sprite = findSprite(picture);
    if (!sprite) {
        ADD_FAILURE() << picture << " is not showing";
        return false;
    }
    tap(sprite);
    return true;
}

std::vector<std::string> Harness::labelTexts() {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>())
        texts.push_back(label->getString());
    return texts;
}

Label* Harness::findLabel(std::string_view text) {
    std::vector<Label*> labels = findAll<Label>();
    std::erase_if(labels, [text](const Label* label) { return label->getString() != text; });
    return labels.empty() ? nullptr : labels.back();
}

// The log

std::vector<std::string> Harness::errors() const {
    const std::lock_guard lock(m_errorsLock);
    return m_errors;
}

std::vector<std::string> Harness::takeErrors() {
    const std::lock_guard lock(m_errorsLock);
    // Copied out and emptied under one lock, so a line logged meanwhile is either returned now or
    // kept for the next call.
    return std::exchange(m_errors, {});
}

// Pixels

PixelRect Harness::viewport() const {
    return {0, 0, static_cast<int>(m_options.frameSize.width), static_cast<int>(m_options.frameSize.height)};
}

bool Harness::draw() {
    return engine().draw(viewport());
}

std::vector<Rgba> Harness::drawAndRead(const PixelRect& rect) {
    EXPECT_TRUE(m_window) << "pixels need Backend::Gl";
    // The result can be ignored: false means the frame equals the last one drawn, so its pixels
    // are the right ones to read.
    draw();
    return engine().renderer().readPixels(rect);
}

Rgba Harness::pixel(Vec2 point) {
    // Scales design coordinates to frame pixels. With a frame of 360 x 640, the point (360, 640)
    // reads pixel (180, 320).
    const Vec2 at = point * m_options.frameSize.asVec2() / engine().getDesignSize().asVec2();
    return drawAndRead({static_cast<int>(at.x), static_cast<int>(at.y), 1, 1}).front();
}

Image Harness::capture() {
    const PixelRect frame = viewport();
    Image image{frame.width, frame.height, drawAndRead(frame)};
    // Pixels are read from the bottom row up, while an image starts at the top, so rows are
    // swapped in pairs: of 1280, 0 with 1279, down to 639 with 640. A middle row stays put.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

void Harness::screenshot(const std::string& path) {
    EXPECT_TRUE(writeFileAtomically(path, encodePng(capture())));
}
