/*
 * Finds a pack's index by searching the product ids in order; an unknown id gives nothing.
 */
#include "app/GoldPacks.h"

#include "foundation/qnutils.h"

std::optional<int> findGoldPack(std::string_view productId) {
    for (int pack = 0; pack < goldPackCount; ++pack) {
        if (qnutils::iequals(productId, goldPackProductIds[pack]))
            return pack;
    }
    return std::nullopt;
}
