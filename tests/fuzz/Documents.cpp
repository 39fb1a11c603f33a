// The documents that the game downloads: the policy version, the wall of more games and the cross promotions.
// Each line is one document; its first byte says which.
#include "fuzz/Fuzz.h"
#include "services/AgreeManager.h"
#include "services/CrossManager.h"
#include "services/MoreManager.h"

// One game serves every input, so what earlier lines set is still there for later ones. Each line
// goes to one of five parsers, and a frame is stepped after it so that the game runs with the new
// document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayHarness& game = fuzz::game();
    MoreManager& more = *MoreManager::getInstance();
    CrossManager& cross = *CrossManager::getInstance();
    more.connect_cdn(TARN_OS_ANDROID, TARN_IMGTYPE_WEBP, TARN_SCREEN_COL, "com.example.carrom", "IN", true);
    cross.setCrossCDNEnable(true);

    for (const std::string& line : fuzz::lines(fuzz::text(data, size))) {
        if (line.empty())
            continue;
        const std::string_view body = std::string_view(line).substr(1);
        // The cast keeps bytes above 127 from giving a negative remainder. A line starting with
        // the character 0, which is 48, goes to case 3.
        switch (static_cast<unsigned char>(line[0]) % 5) {
        case 0: AgreeManager::getInstance()->json_proc(body); break;
        case 1: more.setMoreJson_main(body); break;
        case 2: more.setMoreJson(body); break;
        case 3: cross.setCrossJson(body); break;
        default: cross.setCrossCDNJson(body); break;
        }
        game.step();
    }

    if (more.isMoreViewOk()) {
        MoreManager::Icons icons;
        _MoreEtcImgInfo decorations;
        more.getIconlist(icons, decorations);
    }
    // The cap bounds the loop however large a count the documents lead to.
    for (int entry = 0; entry < cross.getCrossCnt() && entry < 100; ++entry) {
        cross.getCrossUrl(entry);
        cross.getCrossPackage(entry);
        cross.findCrossPicture(entry);
    }
    AgreeManager::getInstance()->is_AgreeSceneView();
    game.takeErrors();
    return 0;
}
