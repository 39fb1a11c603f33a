#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The store's product ids, by pack index. VarList has each pack's gold and price.
inline constexpr std::array<const char*, 6> goldPackProductIds{
    "carrom_gold_3000",  "carrom_gold_5000",  "carrom_gold_10000",
    "carrom_gold_30000", "carrom_gold_50000", "carrom_gold_100000",
};
inline constexpr int goldPackCount = static_cast<int>(goldPackProductIds.size());

/// The pack with that product id, in any letter case.
std::optional<int> findGoldPack(std::string_view productId);
