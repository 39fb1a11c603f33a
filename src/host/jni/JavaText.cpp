/*
 * Converts text between UTF-8 and the UTF-16 of Java strings by way of whole code points, so that
 * characters beyond U+FFFF survive as surrogate pairs.
 */
#include "host/jni/JavaText.h"

#include "engine/graphics/text/Utf8.h"

#include <vector>

namespace {

constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t highSurrogates = 0xd800;
constexpr char32_t lowSurrogates = 0xdc00;
constexpr int surrogateBits = 10;
constexpr char32_t surrogateMask = (1 << surrogateBits) - 1;
constexpr char32_t replacementCharacter = 0xfffd;

// Clears the ten payload bits and compares the rest: 0xd83d becomes 0xd800, a high surrogate.
bool isAmong(char32_t surrogates, char32_t unit) {
    return (unit & ~surrogateMask) == surrogates;
}

} // namespace

jstring toJavaString(JNIEnv& env, std::string_view utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size() + 1); // Never a null pointer, even for no text.
    for (const char32_t character : toCodePoints(toValidUtf8(utf8))) {
        if (character < firstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 leaves an offset of 0xf600. Its upper bits, 0x3d, give 0xd83d and its lower
            // ten, 0x200, give 0xde00.
            const char32_t offset = character - firstSupplementary;
            units.push_back(static_cast<jchar>(highSurrogates + (offset >> surrogateBits)));
            units.push_back(static_cast<jchar>(lowSurrogates + (offset & surrogateMask)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJavaString(JNIEnv& env, jstring text) {
    if (!text)
        return std::nullopt;
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // Joins a pair and steps over its second unit: 0xd83d 0xde00 is U+1F600 again. A surrogate
        // without its partner, even at the very end, becomes U+FFFD.
        if (isAmong(highSurrogates, character) && i + 1 < units.size() &&
            isAmong(lowSurrogates, units[i + 1]))
            character = firstSupplementary + ((character & surrogateMask) << surrogateBits) +
                        (units[++i] & surrogateMask);
        else if (isAmong(highSurrogates, character) || isAmong(lowSurrogates, character))
            character = replacementCharacter;
        appendCodePoint(utf8, character);
    }
    return utf8;
}
