// What a host tells the game: game-service messages, the room's events and the opponent's messages inside
// them, and the texts of the native callbacks. Each line is one message; its first byte says how it comes.
#include "app/bridge/NativeCallbacks.h"
#include "fuzz/Fuzz.h"
#include "services/ServiceEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayHarness& game = fuzz::game();
    if (!appManager().m_bMenuActive)
        game.openMenu();

    for (const std::string& line : fuzz::lines(fuzz::text(data, size))) {
        if (line.empty())
            continue;
        const std::string body = line.substr(1);
        switch (static_cast<unsigned char>(line[0]) % 7) {
        case 0: NativeQnPlayGameMessageEnd(body); break;
        case 1: game.deliver("onsetdata", "0", body); break;
        case 2: game.deliver("onmessage", "0", body); break;
        case 3: game.deliver("onerror", "1", body); break;
        case 4: NativeonPurchasedEnd(body); break;
        case 5: NativeInstallPackage(body); break;
        default: NativeMoreSet("AOS_PACKAGE", "webp", body, body, body, 1, 0); break;
        }
        game.stepFrames(2);
        if (game.engine().isQuitting())
            game.restart(Start::Menu);
    }
    game.takeErrors();
    return 0;
}
