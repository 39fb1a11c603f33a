/*
 * Mends, decodes, extends and shortens UTF-8 strings by way of GLib.
 */
#include "engine/graphics/text/Utf8.h"

#include <glib.h>

std::string toValidUtf8(std::string_view text) {
    if (text.empty())
        return {};
    char* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = mended;
    // GLib allocates the mended copy, so g_free has to release it.
    g_free(mended);
    return result;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    // The lead byte alone gives the step, 3 for "€", so this relies on valid text.
    for (std::size_t i = 0; i < text.size(); i += g_utf8_skip[static_cast<guchar>(text[i])])
        codePoints += g_utf8_get_char(&text[i]);
    return codePoints;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(codePoint, bytes));
}

void eraseLastCharacter(std::string& text) {
    if (!text.empty())
        text.resize(g_utf8_prev_char(text.data() + text.size()) - text.data());
}
