/*
 * Draws small discs through the GL backend and reads pixels back to check collision tests and
 * sprite effects. The discs sit in square pictures with clear corners, so a result based on boxes
 * can be told from one based on solid pixels. Expected positions and colours follow from the disc
 * radius of 16 and its default colour of 200, 40, 0. The collision object is a singleton that the
 * fixture fetches at the start and destroys at the end.
 */
#include "WidgetTest.h"

#include "engine/graphics/DrawNode.h"
#include "foundation/PixelCollision.h"
#include "foundation/SpriteEffects.h"
#include "foundation/Widgets.h"

namespace {

class Pixels : public WidgetTest {
protected:
    Pixels() : WidgetTest(Backend::Gl) {}
    ~Pixels() override {
        // Destroyed before errors are checked, so that errors raised during its release count as
        // well.
        PixelCollision::destroyInstance();
        EXPECT_THAT(errors(), testing::IsEmpty());
    }

    /// A disc of radius 16 in a picture of 40 x 40.
    static Sprite* addDisc(Node* parent, Vec2 position, Rgba color = {200, 40, 0, 255}) {
        Image image = Image::blank(40, 40);
        for (int y = 0; y < 40; ++y) {
            // Pixels run from 0 to 39, so their centre is 19.5. What lies 16 or more away from it
            // stays transparent.
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = std::hypot(x - 19.5, y - 19.5) < 16 ? color : Rgba{};
        }
        return place(parent, Sprite::createWithTexture(makeRef<Texture>(std::move(image))), position);
    }

    PixelCollision& collision = *PixelCollision::getInstance();
};

// Two discs meet when their centres are less than 32 apart, while boxes meet up to and including
// 40 on both axes. An offset of {26, 26} is about 36.8 long, so the boxes overlap but the discs do
// not. At 40 the boxes just touch, which still counts.
TEST_F(Pixels, SpritesCollideOnlyWhereBothAreSolid) {
    const struct {
        Vec2 offset;
        bool boxes, pixels;
    } cases[] = {{{0, 0}, true, true},    {{30, 0}, true, true},  {{0, -30}, true, true},
                 {{26, 26}, true, false}, {{40, 0}, true, false}, {{41, 0}, false, false}};
    Sprite* a = addDisc(screen, {100, 900}, {255, 255, 255, 255});
    // Black with an alpha of 20 shows that faint pixels are solid too, and that colour plays no
    // part.
    Sprite* b = addDisc(screen, {}, {0, 0, 0, 20});
    for (const auto& [offset, boxes, pixels] : cases) {
        b->setPosition(a->getPosition() + offset);
        EXPECT_EQ(collision.collidesWithSprite(a, b, false), boxes) << offset.x << ", " << offset.y;
        EXPECT_EQ(collision.collidesWithSprite(a, b), pixels) << offset.x << ", " << offset.y;
    }
    EXPECT_EQ(pixel({100, 900}), (Rgba{255, 255, 255, 255})) << "it draws as before";
}

TEST_F(Pixels, CollisionsFollowTheParentsTransform) {
    Node* parent = place(screen, Node::create(), {300, 200});
    parent->setScale(2);
    Sprite* large = addDisc(parent, {50, 50});
    // The parent puts the large disc at 300 + 2 * 50 = 400, 300 with a radius of 32. The other
    // centre is 45 away, less than 32 + 16 = 48. Without the scale they would miss.
    EXPECT_TRUE(collision.collidesWithSprite(large, addDisc(screen, {445, 300})));
    // Points are given in the coordinates of the sprite's parent. {63, 50} is 13 from the centre
    // and hits; {65, 65} is inside the box but about 21 away, so it misses.
    EXPECT_TRUE(collision.collidesWithPoint(large, {63, 50}));
    EXPECT_FALSE(collision.collidesWithPoint(large, {65, 65}));
    EXPECT_FALSE(collision.collidesWithPoint(large, {-500, 50}));
}

TEST_F(Pixels, OverlapsInAGroupAreMarked) {
    Sprite* apart = addDisc(screen, {500, 500});
    Sprite* left = addDisc(screen, {100, 100});
    Sprite* right = addDisc(screen, {120, 100});
    DrawNode* marks = place(screen, DrawNode::create(), {0, 0});
    EXPECT_FALSE(collision.collidesWithSpriteDraw(apart, left, marks));
    // Left reaches to x 116 and right starts at 104, so the mark belongs between them. 110 lies in
    // the overlap and 95 in left alone.
    EXPECT_TRUE(collision.collidesWithSpriteDraw(apart, left, marks, {right}));
    EXPECT_EQ(pixel({110, 100}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel({95, 100}).b, 0);
}

TEST_F(Pixels, AMarkedRectangleIsRedInsideItsBorder) {
    screen->addChild(collision.drawRect({100, 200, 40, 20}, {0, 255, 0, 255}));
    EXPECT_EQ(pixel({135, 215}), (Rgba{255, 0, 0, 255}));
    // The border runs along x 100, between two pixels, and may be drawn into either, so their
    // greens are added.
    EXPECT_GT(pixel({99.5f, 210}).g + pixel({100.5f, 210}).g, 0);
    EXPECT_EQ(pixel({135, 225}).r, 0);
}

TEST_F(Pixels, EachEffectChangesTheLookAndComesOffAgain) {
    constexpr Vec2 middle{100, 100};
    // The disc ends at x 116, so red found here was spread by the effect.
    constexpr Vec2 justOutside{116.5f, 100};
    const struct {
        std::function<void(Sprite*)> apply;
        // Colour expected at the centre of the disc. The first effect goes about a third of the
        // way to white: 200 + 55 * 0.33 is 218. Grey is the weighted brightness, 0.299 * 200 +
        // 0.587 * 40 = 83, and the alpha effects show half the colour over black.
        Rgb middle;
        bool spreads;
    } effects[] = {
        {qnutils::selectSprite, {218, 111, 84}, false}, {qnutils::selectSprite2, {200, 40, 0}, true},
        {qnutils::graySprite, {83, 83, 83}, false},     {qnutils::blurSprite, {200, 40, 0}, true},
        {qnutils::alphaSprite, {100, 20, 0}, false},    {qnutils::bluralphaSprite, {100, 20, 0}, true},
        {qnutils::removeShader, {200, 40, 0}, false},
    };
    Sprite* disc = addDisc(screen, middle);
    for (const auto& effect : effects) {
        SCOPED_TRACE(&effect - effects);
        // An effect has to accept a null sprite. The same disc then goes through the whole list,
        // so an effect must replace the one before it.
        effect.apply(nullptr);
        effect.apply(disc);
        const Rgba seen = pixel(middle);
        EXPECT_NEAR(seen.r, effect.middle.r, 2);
        EXPECT_NEAR(seen.g, effect.middle.g, 2);
        EXPECT_NEAR(seen.b, effect.middle.b, 2);
        EXPECT_EQ(pixel(justOutside).r > 0, effect.spreads);
    }
    // Two grey sprites share one shader object.
    EXPECT_EQ(qnutils::graySprite(disc)->getShader(), qnutils::graySprite(addDisc(screen, {}))->getShader());
}

TEST_F(Pixels, AButtonDrawsOnlyItsImageAndGreysItWhenDisabled) {
    TouchSprite* button = addButton(screen, "", {100, 100}, {});
    Node* unused = Node::create();
    // addDisc needs a parent, so a spare node serves as one. The RefPtr keeps the disc alive
    // between leaving that node and joining the button.
    const RefPtr<Sprite> disc = addDisc(unused, {0, 0});
    disc->removeFromParent();
    button->setNormalImage(disc);
    button->setDisabledImageAutoCreate();
    // {82, 82} is in the clear corner of the picture, about 25 from the centre, so nothing may be
    // drawn there.
    EXPECT_EQ(pixel({82, 82}).r, 0);
    EXPECT_EQ(pixel({100, 100}).r, 200);
    button->setEnabled(false);
    EXPECT_NEAR(pixel({100, 100}).r, 83, 2);
}

} // namespace
