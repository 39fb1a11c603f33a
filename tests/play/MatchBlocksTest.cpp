/*
 * Pins the hex text in which two devices exchange shots and boards, and the rules for what a
 * receiver accepts. toHex writes a block without judging it, and fromHex gives no value for what
 * it refuses, so bad blocks can be built, encoded and read back. TurnSequence then tells new turn
 * messages from late or repeated ones; it carries its state from one message to the next, so the
 * rows of its table depend on their order.
 */
#include "play/MatchBlocks.h"

#include "play/TurnSequence.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(MatchBlocks, HaveTheirWireFormat) {
    const std::string placement = "00007a4300000343000000000000803f0000000000";
    EXPECT_EQ((ControlDataBlock{{250, 131}, {0, 1}, 0}.toHex()), placement);
    // Bytes after a complete block are ignored, and hex digits may be of either case.
    const auto control = ControlDataBlock::fromHex(placement + "FFff");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->striker, Vec2(250, 131));
    EXPECT_EQ(control->aim, Vec2(0, 1));

    BallDataBlock block;
    block.entries[1] = {{1, 2}, true};
    const std::string text = block.toHex();
    // An entry takes 18 digits, so entry 1 follows the 18 zeros of entry 0, and 344 - 36 digits
    // are left for the rest.
    EXPECT_EQ(text, std::string(18, '0') + "0000803f0000004001" + std::string(344 - 36, '0'));
    EXPECT_EQ(BallDataBlock::fromHex(text).value().toHex(), text);
}

TEST(MatchBlocks, RefuseMalformedTextAndImpossibleShots) {
    const std::string sound = ControlDataBlock{{360, 256}, {0.6f, 0.8f}, 200}.toHex();
    ASSERT_TRUE(ControlDataBlock::fromHex(sound));
    for (const std::string& text : {std::string(), sound.substr(0, 40), sound + "0", sound + "0g"})
        EXPECT_FALSE(ControlDataBlock::fromHex(text)) << text;

    // Each block spoils a sound shot. The aim must have length 1, as (0.6, 0.8) has; (1, 1) is too
    // long, and the squares of 3e38 overflow a float.
    const ControlDataBlock impossible[] = {
        {{notANumber, 256}, {0, 1}, 200}, {{360, 256}, {0, notANumber}, 200}, {{360, 256}, {0, 1}, infinity},
        {{360, 119}, {0, 1}, 200},        {{1e30f, 256}, {0, 1}, 200},        {{360, 256}, {0, 0}, 200},
        {{360, 256}, {1, 1}, 200},        {{360, 256}, {3e38f, 3e38f}, 200},
    };
    for (const ControlDataBlock& block : impossible)
        EXPECT_FALSE(ControlDataBlock::fromHex(block.toHex())) << block.toHex();
}

TEST(MatchBlocks, OnlyPocketedMenMayBeOffTheTable) {
    // The same place outside the table passes for a pocketed man and fails for one in play. A
    // coordinate that is not finite fails even when the man is pocketed.
    const std::pair<BallDataBlock::Entry, bool> cases[] = {
        {{{28.125f, 781.25f}, false}, true}, {{{28.125f, 781.25f}, true}, false}, {{{-0.1f, 3}, true}, false},
        {{{2, notANumber}, true}, false},    {{{infinity, 3}, false}, false},
    };
    for (const auto& [queen, accepted] : cases) {
        BallDataBlock block;
        block.entries.back() = queen;
        EXPECT_EQ(BallDataBlock::fromHex(block.toHex()).has_value(), accepted) << block.toHex();
    }
    EXPECT_FALSE(BallDataBlock::fromHex(std::string(342, '0')));
}

TEST(TurnSequence, DropsWhatIsLateOrRepeated) {
    const struct {
        int ti, ki, cd;
        bool accepted;
        const char* why;
    } messages[] = {
        {5, 1, 0, true, "a newer placement"},
        {5, 1, 0, false, "the same placement"},
        {7, 1, 1, true, "a newer formation"},
        {6, 1, 0, true, "a formation does not raise the number"},
        {8, 2, 0, false, "an unknown rule"},
        {8, 0, 4, false, "unknown content"},
        {9, 0, 2, true, "a shot"},
        {9, 0, 2, false, "the shot again"},
        {10, 0, 3, true, "its end"},
        {10, 0, 3, false, "its end again"},
        {9, 0, 2, false, "the shot again, after its end"},
        {3, 0, 2, true, "another shot, whatever its number"},
        {4, 1, 0, true, "which lowered the number"},
    };
    // One sequence takes all the rows. The formation numbered 7 leaves the number at 5, so 6 is
    // still new; the shot numbered 3 lowers it, so 4 is new again.
    TurnSequence sequence;
    for (const auto& message : messages)
        EXPECT_EQ(sequence.accept(message.ti, message.ki, message.cd), message.accepted) << message.why;
}

TEST(TurnSequence, MessagesSortByTheirNumber) {
    // The numbers are compared as numbers. As text, "10" would sort before "9".
    EXPECT_TRUE(CompareTickIncSort(R"({"ti": 9})", R"({"ti": 10})"));
    EXPECT_FALSE(CompareTickIncSort(R"({"ti": 9})", R"({"ti": 9})"));
    EXPECT_FALSE(CompareTickIncSort(R"({"ti": 9})", "{}"));
    EXPECT_TRUE(CompareTickIncSort(R"({"ti": 9})", "{"));
}

} // namespace
