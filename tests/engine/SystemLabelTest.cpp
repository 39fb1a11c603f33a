/*
 * Draws labels in the system font and judges them by the pixels that come out. Each test shows a
 * label in the middle of the frame, and ink() captures that frame and measures the box around what
 * was drawn. The box is then compared with the label's dimensions, line count or alignment.
 */
#include "Pictures.h"
#include "engine/graphics/Label.h"
#include "support/Harness.h"

using namespace testing;

namespace {

class SystemLabelTest : public Test, public Harness {
protected:
    SystemLabelTest() : Harness({.backend = Backend::Gl}) {}

    /// Around every pixel that is not black.
    Rect ink() {
        const Image frame = capture();
        // Starts inside out so that the first lit pixel sets both corners. A black frame leaves it
        // so and gives a negative size, which fails the checks for a width above 0.
        glm::ivec2 low(frame.width, frame.height), high(0, 0);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Image rows run the opposite way to node positions, so y is flipped to count
                // upwards.
                if (frame.at(x, frame.height - 1 - y) != opaqueBlack) {
                    low = {std::min(low.x, x), std::min(low.y, y)};
                    high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
                }
            }
        }
        const Vec2 corner = low, size = high - low;
        return {corner.x, corner.y, size.x, size.y};
    }

    Label* showAtCentre(std::string_view text, Size dimensions = {}) {
        Label* label =
            show(Label::createWithSystemFont(text, 28, dimensions, HAlign::Centre, VAlign::Centre));
        label->setPosition(360, 640);
        return label;
    }
};

TEST_F(SystemLabelTest, WrapsEveryScriptInsideItsWidth) {
    for (const char* text : {"Pocket the queen, then cover her with one of your own men.",
                             "퀸을 넣은 다음 자기 말을 하나 더 넣어야 점수를 얻습니다.",
                             "ยิงควีนลงหลุมแล้วยิงหมากของคุณตามลงไปอีกหนึ่งตัวเพื่อรับคะแนน",
                             "रानी को पॉकेट करें, फिर अपनी एक गोटी से उसे कवर करें और अंक पाएँ।",
                             "クイーンを入れたら、自分のコインをもう一枚入れましょう。",
                             "Donaudampfschifffahrtsgesellschaftskapitän"}) {
        SCOPED_TRACE(text);
        // The height of 0 sets no limit, so the text may grow downwards as it wraps. Some of these
        // samples have no spaces and must break elsewhere.
        const Label* label = showAtCentre(text, {300, 0});
        const Rect box = label->getBoundingBox();
        const Rect drawn = ink();
        EXPECT_THAT(label->getLineCount(), AllOf(Ge(2), Le(4)));
        EXPECT_THAT(drawn.width, AllOf(Gt(220), Le(302)));
        EXPECT_NEAR(drawn.x + drawn.width / 2, 360, 12);
        EXPECT_TRUE(drawn.y >= box.y - 1 && drawn.maxY() <= box.maxY() + 1);
    }
}

// Two words of four syllables do not fit side by side, so three words need three lines.
TEST_F(SystemLabelTest, KoreanBreaksAtSpaces) {
    // Seven syllables fit a line, so breaking inside words would make do with two.
    EXPECT_EQ(showAtCentre("가나다라 마바사아 자차카타", {200, 0})->getLineCount(), 3);
}

TEST_F(SystemLabelTest, AlignsInsideItsDimensionsAndShrinksWhatIsTooTall) {
    // Centred on (360, 640), the box spans 160 to 560 across and 540 to 740 up, which the two
    // rectangles below take their corners from.
    Label* label = showAtCentre("H", {400, 200});
    label->setAlignment(HAlign::Left, VAlign::Top);
    EXPECT_TRUE((Rect{160, 700, 10, 20}.contains(ink().origin())));
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_TRUE((Rect{530, 540, 20, 15}.contains(ink().origin())));

    label->setString("Far too many words for one line of a small box, which has to hold them all");
    label->setDimensions(300, 60);
    EXPECT_LE(ink().height, 60);
    // The text still fills the width, so it has to be wrapped anew at the smaller size and not
    // just scaled down as a block.
    EXPECT_THAT(ink().width, AllOf(Gt(240), Le(302)));
}

TEST_F(SystemLabelTest, IsSharpAgainOnceItsScaleHasSettled) {
    Label* label = showAtCentre("Carrom");
    // Draws once at the original size, so that the change of scale meets a label already rendered.
    draw();
    label->setScale(3);
    draw();
    const Image settled = capture();
    EXPECT_FALSE(draw());

    showAtCentre("Carrom")->setScale(3);
    // A label scaled before its first drawing must match pixel for pixel, so nothing of the small
    // rendering may remain.
    EXPECT_TRUE(capture().pixels == settled.pixels);
}

TEST_F(SystemLabelTest, SurvivesAnyBytes) {
    EXPECT_EQ(showAtCentre("")->getContentSize(), Size{});
    // The length is given because the text holds a zero byte. It also has a stray byte and a
    // character cut short, and the other string is one endless word with no width to wrap to.
    for (const std::string& text : {std::string("\xff\xe2\x82 a\0b", 7), std::string(100'000, 'W')}) {
        showAtCentre(text);
        EXPECT_GT(ink().width, 0);
    }
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
