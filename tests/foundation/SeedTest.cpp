/*
 * Checks the SEED block cipher against published vectors, then its CBC mode with padding against
 * results from OpenSSL, and finally the limits on length and form. Data is written as hex and
 * turned into bytes by fromHex. The CBC tests share one key and one iv through encrypt and
 * decrypt, so what one produces the other can read.
 */
#include "foundation/Seed.h"

#include <gtest/gtest.h>

namespace {

// Takes two digits at a time, so the text needs an even length. std::stoi throws if a pair does
// not start with a hex digit.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

SeedBlock block(const std::string& hex) {
    return toSeedBlock(fromHex(hex));
}

const SeedBlock key = block("000102030405060708090a0b0c0d0e0f");
const SeedBlock iv = block("f0e1d2c3b4a5968778695a4b3c2d1e0f");

std::string encrypt(std::string_view plain) {
    return qnutils::SEED_CBC_PKCS5_ENCRYPT(key, iv, plain);
}

std::optional<std::string> decrypt(std::string_view cipher) {
    return qnutils::SEED_CBC_PKCS5_DECRYPT(key, iv, cipher);
}

TEST(Seed, GivesTheVectorsOfRfc4269) {
    const struct {
        const char *key, *plain, *cipher;
    } vectors[] = {
        {"00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f",
         "5ebac6e0054e166819aff1cc6d346cdb"},
        {"000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000",
         "c11f22f20140505084483597e4370f43"},
        {"4706480851e61be85d74bfb3fd956185", "83a2f8a288641fb9a4e9a5cc2f131c7d",
         "ee54d13ebcae706d226bc3142cd40d4a"},
        {"28dbc3bc49ffd87dcfa509b11d422be7", "b41e6be2eba84a148e2eed84593c5ec7",
         "9b9b7bfcd1813cb95d0b3618f40f5122"},
    };
    for (const auto& vector : vectors) {
        // Both directions use the same round keys and change data in place, so decrypting straight
        // after encrypting must bring the plain text back.
        const SeedRoundKeys roundKeys = SeedRoundKey(block(vector.key));
        SeedBlock data = block(vector.plain);
        SeedEncrypt(data, roundKeys);
        EXPECT_EQ(data, block(vector.cipher));
        SeedDecrypt(data, roundKeys);
        EXPECT_EQ(data, block(vector.plain));
    }
}

// The cipher texts come from `openssl enc -seed-cbc -provider legacy -provider default`.
TEST(Seed, CbcAgreesWithOpenSsl) {
    // Padding adds 1 to 16 bytes. An empty text becomes one block, 15 letters still fit in one,
    // and 16 need a second block just for padding. The last two cases start with the same 16
    // bytes, since the first block does not depend on what follows.
    const std::pair<const char*, const char*> cases[] = {
        {"", "2606d67a9dad179ffbd9d2a239f36338"},
        {"fifteen letters", "7d055b88745ba2de4ef9de8277703336"},
        {"sixteen  letters", "0ce0050538355b86daf1b1c538b2ae3c77a4be6081438b4213491ceba9727c29"},
        {"sixteen  letterssixteen  letters",
         "0ce0050538355b86daf1b1c538b2ae3c57a90f3ee073b9c13b23d384a87accdbb3db01a76a2b7d6e37bde51006f6e0ef"},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(encrypt(plain), fromHex(cipher)) << plain;
        EXPECT_EQ(decrypt(fromHex(cipher)), plain);
    }
}

TEST(Seed, RefusesWhatIsTooLongOrMalformed) {
    // With one byte of padding this fills 10240 bytes. One more letter is refused, and the refusal
    // is an empty string.
    const std::string longest(10239, 'x');
    EXPECT_EQ(decrypt(encrypt(longest)), longest);
    EXPECT_EQ(encrypt(longest + "x"), "");

    EXPECT_FALSE(decrypt(""));
    // 17 bytes are not a whole number of blocks.
    EXPECT_FALSE(decrypt(encrypt("abc") + "x"));
    // The total of 102416 bytes is a multiple of 16, and the last two blocks are intact, so the
    // padding at the end is valid. Length alone is the reason to refuse.
    EXPECT_FALSE(decrypt(std::string(102384, 'x') + encrypt("sixteen  letters")));
    // Without its block of padding, a text ends in whatever its own last bytes are.
    for (const char ending : {'\0', '\2', '\21'})
        EXPECT_FALSE(decrypt(encrypt(std::string(15, 'x') + ending).substr(0, 16))) << int{ending};
}

} // namespace
