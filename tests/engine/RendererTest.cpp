/*
 * Renders small scenes through the GL backend and compares single pixels, whole captures and draw
 * call counts. The fixture shows an empty scene and keeps a four-coloured picture; tests add
 * nodes, then ask for a pixel or a count, both of which reflect the scene as it is at that moment.
 * Positions are in design units, 720 by 1280 on a frame of 360 by 640, so one pixel covers two
 * units. Many tests change the same scene step by step, so the order of their checks matters.
 */
#include "engine/graphics/Renderer.h"
#include "Pictures.h"
#include "engine/graphics/ClipNode.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/ScrollView.h"
#include "support/Harness.h"

#include <random>

using namespace testing;

namespace {

// Passes on neither texture coordinates nor a colour, so the fragment shaders used with it work
// from uniforms alone. There is no model matrix either: positions have to arrive already
// transformed.
constexpr char passThrough[] = R"(
    attribute vec2 a_position;
    uniform mat4 u_projection;
    void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); })";

// Runs a painter at its place in the drawing order. The node's transform is ignored, so the
// painter's coordinates do not follow its parent.
class Painted : public Node {
public:
    explicit Painted(Renderer::Painter painter) : m_painter(std::move(painter)) {}
    void draw(Renderer& renderer, const Transform&) override { m_painter(renderer); }

private:
    Renderer::Painter m_painter;
};

class RendererTest : public Test, public Harness {
protected:
    RendererTest() : Harness({.backend = Backend::Gl, .frameSize = {360, 640}}) {}

    // Draws first, so that changes made since the last frame are counted.
    int drawCalls() {
        draw();
        return engine().renderer().getDrawCallCount();
    }

    Scene* scene = show(Scene::create());
    RefPtr<Texture> picture = makeRef<Texture>(quadrants(200));
};

TEST_F(RendererTest, SpritesFlipTintAndCutFromTheTopLeftOfTheirSheet) {
    Sprite* sprite = addPicture(scene, picture, {300, 300});
    const Vec2 topLeft{250, 350};
    EXPECT_THAT(pixel(topLeft), IsColor(opaqueRed));
    sprite->setFlippedX(true);
    EXPECT_THAT(pixel(topLeft), IsColor(opaqueGreen));
    // Flipped both ways, the white lower right quadrant lands here, and white times the tint is
    // the tint itself.
    sprite->setFlippedY(true);
    sprite->setColor({10, 20, 30});
    EXPECT_THAT(pixel(topLeft), IsColor(Rgba{10, 20, 30, 255}));

    // The rectangle counts from the top of the sheet, so y 100 starts the lower, blue half. It
    // also shrinks the sprite to 100 by 100 around (300, 900), which leaves x 360 outside.
    addPicture(scene, picture, {300, 900})->setTextureRect({0, 100, 100, 100});
    EXPECT_THAT(pixel({340, 940}), IsColor(opaqueBlue));
    EXPECT_THAT(pixel({360, 900}), IsColor(opaqueBlack));
}

TEST_F(RendererTest, BlendsPremultipliedAndAdditive) {
    scene->addChild(ColorLayer::create(opaqueBlue));
    Sprite* veil = addBlock(scene, {0, 0, 400, 400}, {255, 0, 0, 128});
    // The veil adds 255 * 128/255 = 128 red and lets 127/255 of the blue through. Additive
    // blending leaves the blue at 255.
    EXPECT_THAT(pixel({100, 100}), IsColor(Rgba{128, 0, 127, 255}));
    veil->setBlendFunc(blend::additive);
    EXPECT_THAT(pixel({100, 100}), IsColor(Rgba{128, 0, 255, 255}));
}

TEST_F(RendererTest, OnlyAWhollyOpaqueBackdropHidesWhatIsUnderIt) {
    addBlock(scene, {0, 0, 720, 1280}, opaqueGreen);
    // The last quadrant is transparent, and at a scale of 100 it covers the lower right of the
    // screen. What lies beneath must still be drawn, hence two calls.
    Sprite* backdrop = addPicture(scene, makeRef<Texture>(quadrants(200, {})), {360, 640});
    backdrop->setScale(100);
    EXPECT_THAT(pixel({700, 20}), IsColor(opaqueGreen));
    EXPECT_EQ(drawCalls(), 2);

    // This cut lies wholly in the red quadrant. It covers the screen with opaque pixels, so the
    // green block can be dropped and one call is left. Lowering the opacity afterwards has to
    // bring the block back.
    backdrop->setTextureRect({0, 0, 90, 90});
    EXPECT_THAT(pixel({700, 20}), IsColor(opaqueRed));
    EXPECT_EQ(drawCalls(), 1);

    backdrop->setOpacity(128);
    EXPECT_THAT(pixel({700, 20}), IsColor(Rgba{128, 127, 0, 255}));
}

TEST_F(RendererTest, BatchesAcrossWhatDoesNotOverlapAndSkipsWhatIsOffScreen) {
    const auto other = makeRef<Texture>(quadrants(20));
    // Twelve pairs, 100 apart. The two sprites of a pair overlap, but no pair touches the next, so
    // all of one texture can be drawn before all of the other.
    for (float y = 50; y < 1200; y += 100) {
        addPicture(scene, picture, {100, y})->setScale(0.25f);
        addPicture(scene, other, {100, y});
    }
    // 20 units high and centred at -11, this sprite ends at -1, just below the screen, so its
    // pixels must never be asked for.
    addPicture(scene,
               makeRef<Texture>(
                   20, 20, [](const BandSink&) { ADD_FAILURE() << "asked for pixels that do not show"; }),
               {100, -11});
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(RendererTest, BatchingNeverChangesThePicture) {
    // Two of the textures have a see-through quadrant, so sprites drawn in the wrong order would
    // blend to a different colour.
    const RefPtr<Texture> textures[] = {picture, makeRef<Texture>(quadrants(60, {0, 0, 0, 99})),
                                        makeRef<Texture>(quadrants(30, {}))};
    std::minstd_rand random(7);
    constexpr int count = 120;
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = addPicture(scene, textures[random() % 3], {random() % 720, random() % 1280});
        sprite->setRotation(static_cast<float>(random() % 4 * 30));
    }
    const Image batched = capture();
    EXPECT_LT(drawCalls(), count / 2);

    // A custom command has to run at its own place, so an empty one under each sprite breaks every
    // batch. This gives the plain one-by-one picture, which must equal the batched one exactly,
    // with no allowance for rounding.
    for (Node* sprite : scene->getChildren())
        sprite->addChild(makeAutoreleased<Painted>([](Renderer& renderer) { renderer.addCommand([] {}); }));
    EXPECT_EQ(drawCalls(), count);
    EXPECT_TRUE(capture().pixels == batched.pixels);
}

TEST_F(RendererTest, DrawsAFrameOnlyWhenItDiffers) {
    Sprite* sprite = addPicture(scene, picture, {300, 300});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"position", [&] { sprite->setPositionX(301); }},
        {"opacity", [&] { sprite->setOpacity(254); }},
        {"texture", [&] { sprite->setTexture(makeRef<Texture>(quadrants(200))); }},
        {"window", [&] { engine().renderer().invalidate(); }},
        {"removal", [&] { sprite->removeFromParent(); }},
    };
    EXPECT_TRUE(draw());
    for (const auto& [name, change] : changes) {
        EXPECT_FALSE(draw()) << name;
        change();
        EXPECT_TRUE(draw()) << name;
    }
}

TEST_F(RendererTest, ShadersKeepEachSpritesOwnUniforms) {
    const auto program = makeRef<ShaderProgram>("paint", passThrough, R"(
        precision mediump float;
        uniform int u_red;
        uniform vec2 u_rest;
        void main() { gl_FragColor = vec4(float(u_red) / 255.0, u_rest, 1.0); })");
    Sprite* first = addPicture(scene, picture, {100, 100});
    Sprite* second = addPicture(scene, picture, {500, 100});
    first->setShader(program);
    first->setUniform("u_red", 200);
    second->setShader(program);
    second->setUniform("u_rest", Vec2(0, 1));
    // Each sprite sets only one of the two uniforms and must see zero for the other. A value
    // carried over would add blue to the first or red to the second.
    EXPECT_THAT(pixel({50, 150}), IsColor(Rgba{200, 0, 0, 255}));
    EXPECT_THAT(pixel({450, 150}), IsColor(opaqueBlue));

    first->setUniform("u_red", 100);
    EXPECT_THAT(pixel({50, 150}), IsColor(Rgba{100, 0, 0, 255}));
    second->setShader(nullptr);
    EXPECT_THAT(pixel({450, 150}), IsColor(opaqueRed));
}

TEST_F(RendererTest, AShaderThatReadsTheTimeKeepsMoving) {
    addPicture(scene, picture, {100, 100})->setShader(makeRef<ShaderProgram>("clock", passThrough, R"(
        precision mediump float;
        uniform float u_time;
        void main() { gl_FragColor = vec4(u_time, 0.0, 0.0, 1.0); })"));
    const int before = pixel({100, 100}).r;
    run(0.5f);
    // Half a second adds 0.5 * 255, about 128, to the red channel. Nothing in the scene has
    // changed, so the use of u_time alone has to cause the redraw. Red stops at 255, so the clock
    // must read less than half a second at the first look.
    EXPECT_NEAR(pixel({100, 100}).r, before + 128, 2);
}

TEST_F(RendererTest, ABrokenShaderIsLoggedOnceAndTheSpriteStillShows) {
    addPicture(scene, picture, {100, 100})
        ->setShader(makeRef<ShaderProgram>("bad.fsh", passThrough, "nonsense"));
    EXPECT_THAT(pixel({50, 150}), IsColor(opaqueRed));
    // Forces a second frame, in which another attempt to compile the shader would log a second
    // error.
    engine().renderer().invalidate();
    draw();
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("bad.fsh")));
}

TEST_F(RendererTest, ClipsByAlphaThresholdInvertedAndNested) {
    // The stencil spans 200 to 400 in the scene, both ways. Its lower right quadrant has alpha
    // 100/255, about 0.39: enough to show at the default threshold, too little at 0.5.
    ClipNode* clip = ClipNode::create(
        addPicture(Node::create(), makeRef<Texture>(quadrants(200, {0, 0, 0, 100})), {100, 100}));
    clip->setPosition(200, 200);
    scene->addChild(clip);
    Sprite* content = addBlock(clip, {-200, -200, 720, 1280}, opaqueWhite);
    // Added after the clip and outside its stencil, so it shows only if clipping ends with the
    // clip node.
    addBlock(scene, {600, 600, 50, 50}, opaqueGreen);
    const Vec2 solid{250, 350}, faint{350, 250}, outside{150, 350};
    const auto shows = [&](Vec2 point) { return pixel(point) == opaqueWhite; };

    EXPECT_TRUE(shows(solid) && shows(faint) && !shows(outside));
    EXPECT_THAT(pixel({620, 620}), IsColor(opaqueGreen));
    clip->setAlphaThreshold(0.5f);
    EXPECT_TRUE(shows(solid) && !shows(faint) && !shows(outside));
    clip->setInverted(true);
    EXPECT_TRUE(!shows(solid) && shows(faint) && shows(outside));

    // The full-screen content would show white past the inner clip, so it has to go first. The
    // inner stencil covers x 100 to 500 and y 300 to 400. The inverted outer clip removes the
    // solid point, the inner one removes the faint point at y 250, and the point outside passes
    // both.
    content->removeFromParent();
    ClipNode* inner = ClipNode::create(addBlock(Node::create(), {-100, 100, 400, 100}, opaqueWhite));
    clip->addChild(inner);
    addBlock(inner, {-200, -200, 720, 1280}, opaqueWhite);
    EXPECT_TRUE(!shows(solid) && !shows(faint) && shows(outside));
}

TEST_F(RendererTest, AScrollViewClipsItsContentButNotWhatIsDrawnOnTop) {
    addBlock(scene, {0, 0, 720, 1280}, opaqueBlue);
    ScrollView* view = ScrollView::create();
    view->setContentSize({200, 200});
    view->setAnchorPoint({0, 0});
    view->setPosition(100, 100);
    scene->addChild(view);
    addBlock(view->getInnerContainer(), {-2000, -2000, 4000, 4000}, opaqueRed);
    // The green square lies outside the view and on the white block added later, so it shows only
    // if it escapes both the clip and the normal drawing order.
    view->getInnerContainer()->addChild(makeAutoreleased<Painted>([](Renderer& renderer) {
        renderer.drawOnTop([](Renderer& top) { top.fillRect({500, 500, 50, 50}, opaqueGreen, {}); });
    }));
    addBlock(scene, {400, 400, 200, 200}, opaqueWhite);

    // The view ends at 100 and 300, so these points lie on the pixels directly on either side of
    // its edges.
    EXPECT_THAT(pixel({101, 299}), IsColor(opaqueRed));
    EXPECT_THAT(pixel({99, 299}), IsColor(opaqueBlue));
    EXPECT_THAT(pixel({101, 301}), IsColor(opaqueBlue));
    EXPECT_THAT(pixel({520, 520}), IsColor(opaqueGreen));
}

TEST_F(RendererTest, NineSliceKeepsItsCornersUntilThePanelIsTooSmall) {
    // The sheet's colours meet at (100, 100), which is 60 across and 20 down in this frame. On the
    // large panel they still meet at x 60 and y 400 - 20 = 380, so the corner is not stretched.
    engine().spriteFrames().add(makeRef<SpriteFrame>(picture, Rect{40, 80, 100, 100}, "panel"));
    NineSlice* panel = NineSlice::createWithSpriteFrameName("panel", {70, 30, 10, 10});
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({600, 400});
    scene->addChild(panel);
    EXPECT_THAT(pixel({56, 384}), IsColor(opaqueRed));
    EXPECT_THAT(pixel({64, 384}), IsColor(opaqueGreen));
    EXPECT_THAT(pixel({56, 376}), IsColor(opaqueBlue));
    EXPECT_THAT(pixel({596, 4}), IsColor(opaqueWhite));

    // 45 is narrower than the left corner alone, so the corners have to shrink: red now meets
    // green between 26 and 34, and nothing may stick out past 45.
    panel->setContentSize({45, 400});
    EXPECT_THAT(pixel({26, 384}), IsColor(opaqueRed));
    EXPECT_THAT(pixel({34, 384}), IsColor(opaqueGreen));
    EXPECT_THAT(pixel({48, 384}), IsColor(opaqueBlack));
}

TEST_F(RendererTest, DrawNodeFillsAndOutlines) {
    DrawNode* shapes = DrawNode::create(8);
    shapes->setPosition(100, 100);
    shapes->drawCircle({100, 100}, 80, opaqueRed, opaqueGreen);
    shapes->drawPoint({300, 300}, 10, opaqueBlue);
    scene->addChild(shapes);
    EXPECT_THAT(pixel({200, 200}), IsColor(opaqueRed));
    EXPECT_THAT(pixel({200, 280}), IsColor(opaqueGreen));
    // About 99 from the centre, this point is inside the circle's bounding square but outside its
    // radius of 80.
    EXPECT_THAT(pixel({270, 270}), IsColor(opaqueBlack));
    EXPECT_THAT(pixel({403, 397}), IsColor(opaqueBlue));
}

TEST_F(RendererTest, RenderTextureIsReadBackAndLeavesTheWindowAlone) {
    const RefPtr<RenderTexture> target = RenderTexture::create(100, 100);
    addPicture(scene, target->getTexture(), {50, 50});
    addBlock(scene, {200, 200, 50, 50}, opaqueWhite);
    target->begin(opaqueGreen);
    target->end();
    EXPECT_THAT(pixel({50, 50}), IsColor(opaqueGreen));

    std::vector<Rgba> column;
    Renderer& renderer = target->begin();
    renderer.setColorMask({.green = false, .blue = false});
    renderer.fillRect({0, 0, 100, 99}, opaqueWhite, {});
    // The read is queued with the drawing and has run by the time end() returns. Row 98 is the
    // last one filled, row 99 is still clear, and row 100 lies beyond the target and must read as
    // zero.
    renderer.addCommand([&] { column = renderer.readPixels({0, 98, 1, 3}); });
    target->end();
    EXPECT_THAT(column, ElementsAre(IsColor(opaqueRed), IsColor(Rgba{}), IsColor(Rgba{})));

    EXPECT_THAT(pixel({50, 50}), IsColor(opaqueRed));
    // White here shows that the colour mask, which let only red and alpha through, did not carry
    // over to the window.
    EXPECT_THAT(pixel({220, 220}), IsColor(opaqueWhite));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(RendererTest, FadesThroughBlackUnderTheOverlay) {
    scene->addChild(ColorLayer::create(opaqueRed));
    addBlock(&engine().overlay(), {0, 0, 50, 50}, opaqueGreen);
    engine().replaceScene(Scene::create(ColorLayer::create(opaqueBlue)), 1);
    step();
    // The fade takes one second: the old scene darkens in the first half and the new one brightens
    // in the second. The quarters therefore show half red, black, half blue and full blue.
    for (const Rgba expected : {Rgba{128, 0, 0, 255}, opaqueBlack, Rgba{0, 0, 128, 255}, opaqueBlue}) {
        run(0.25f);
        EXPECT_THAT(pixel({360, 640}), IsColor(expected));
        EXPECT_THAT(pixel({20, 20}), IsColor(opaqueGreen));
    }
}

} // namespace
