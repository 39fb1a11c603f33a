// What matchmaking draws from at random. The order of each table decides what a given seed shows.
#pragma once

#include "foundation/qnutils.h"

#include <array>

/// Every officially assigned ISO 3166-1 alpha-2 code.
inline constexpr std::array<const char*, 249> flagCodes{
    "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba",
    "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs", "bt", "bv",
    "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu",
    "cv", "cw", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es",
    "et", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl", "gm",
    "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht", "hu", "id", "ie",
    "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km",
    "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly",
    "ma", "mc", "md", "me", "mf", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt",
    "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu",
    "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa",
    "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl", "sm",
    "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tl",
    "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy", "uz", "va", "vc", "ve",
    "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za", "zm", "zw"};

// Countries for a made-up opponent, in the same lower-case form as flagCodes, where all four also
// stand. The type is deduced as std::array<const char*, 4>, so drawFrom takes this table as it
// takes the others.
inline constexpr std::array substituteCountries{"us", "au", "ca", "gb"};

// Two of the names stand twice, and so come up 2 times in 60 instead of once. The size is written
// out: taking a name away without lowering it would leave a null pointer at the end, which
// drawFrom could then hand out.
inline constexpr std::array<const char*, 60> substituteNames{
    "Sophia", "Aiden",  "Emma",   "Aiden",  "Olivia", "Liam",   "Ava",    "Lucas",  "Mia",    "Noah",
    "Zoe",    "Mason",  "Lily",   "Ethan",  "Emily",  "Caden",  "Chloe",  "Caden",  "Logan",  "Avery",
    "Jack",   "Layla",  "Luke",   "Harper", "James",  "Ella",   "Jayce",  "Amelia", "Caleb",  "Riley",
    "Aria",   "Carter", "Hailey", "Ryan",   "Hannah", "Oliver", "Evelyn", "Daniel", "Adalyn", "Henry",
    "Ellie",  "Owen",   "Nora",   "Dylan",  "Grace",  "Isaac",  "Anna",   "Wyatt",  "Sarah",  "Andrew",
    "Leah",   "Josha",  "Kylie",  "Eli",    "Mila",   "Claire", "David",  "Samuel", "Evan",   "Gavin"};

/// One entry, for one number of the game's random sequence.
template <std::size_t size>
const char* drawFrom(const std::array<const char*, size>& table) {
    // The remainder keeps the index between 0 and size - 1, so the table must not be empty. A
    // number of 130 gives 130 % 60 = 10, the eleventh name, or 130 % 4 = 2, "ca". Adding or
    // removing an entry changes the divisor, and so can change what a number picks even among the
    // entries left alone.
    return table[qnutils::rand() % size];
}
