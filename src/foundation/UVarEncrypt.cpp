#include "foundation/UVarEncrypt.h"

#include "foundation/Bytes.h"

#include <fmt/format.h>

#include <cstdlib>

void UVarEncrypt::SetVar(std::string_view name, std::string_view bytes) {
    m_vars.insert_or_assign(base64_encode(name), base64_encode(bytes));
}

std::string UVarEncrypt::GetVar(std::string_view name) const {
    const auto found = m_vars.find(base64_encode(name));
    return found == m_vars.end() ? std::string() : base64_decode(found->second);
}

std::string UVarEncrypt::GetVarString(std::string_view name, std::string_view fallback) const {
    std::string text = GetVar(name);
    if (text.empty())
        text = fallback;
    return text;
}

int UVarEncrypt::GetVarInt32(std::string_view name, int fallback) const {
    return static_cast<int>(GetVarInt64(name, fallback));
}

void UVarEncrypt::SetVarInt64(std::string_view name, long long value) {
    const fmt::format_int text(value);
    SetVar(name, {text.data(), text.size()});
}

long long UVarEncrypt::GetVarInt64(std::string_view name, long long fallback) const {
    const std::string text = GetVar(name);
    return text.empty() ? fallback : std::strtoll(text.c_str(), nullptr, 10);
}
