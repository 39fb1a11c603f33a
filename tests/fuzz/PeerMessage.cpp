// What the opponent's device sends during a match, and the two byte blocks of a turn. The first byte picks
// who moves first; each line after it is one message, followed by as many frames as its length.
#include "fuzz/Fuzz.h"
#include "play/MatchBlocks.h"

namespace {

template <class Block>
void decode(std::string_view hex) {
    const std::optional<Block> block = Block::fromHex(hex);
    if (!block)
        return;
    const std::string written = block->toHex();
    const std::optional<Block> again = Block::fromHex(written);
    if (!again || again->toHex() != written)
        fuzz::fail("a turn block does not read back as it was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    decode<ControlDataBlock>(input);
    decode<BallDataBlock>(input);
    if (input.empty())
        return 0;

    PlayHarness& game = fuzz::game();
    const bool movesFirst = (data[0] & 1) != 0;
    appManager().m_pFirstTurn = movesFirst;
    game.openGame(GAMEMODE_MULTI);
    game.deliverFromOpponent(makeCommand(movesFirst ? "mg_int_a" : "mg_int"));
    for (const std::string& line : fuzz::lines(input.substr(1))) {
        game.deliver("onmessage", "0", line);
        game.stepFrames(static_cast<int>(line.size() % 64));
        if (game.engine().isQuitting())
            game.restart(Start::Menu);
    }
    game.run(0.5f);
    game.takeErrors();
    return 0;
}
