#pragma once

#include <string>
#include <string_view>

inline constexpr char noCountryFlagFile[] = "country/none.webp";

/// The packaged picture of a country's flag, or `noCountryFlagFile`. The code may come from a peer, so
/// only two ASCII letters that name an existing picture count.
std::string countryFlagFile(std::string_view countryCode);
