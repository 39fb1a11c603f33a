#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

/// A key-value store that holds names and values as Base64, so that neither shows in a scan of memory.
/// Integers are kept as decimal text. An empty value reads like a missing one.
class UVarEncrypt {
public:
    virtual ~UVarEncrypt() = default;

    void SetVar(std::string_view name, std::string_view bytes);
    std::string GetVar(std::string_view name) const;

    void SetVarString(std::string_view name, std::string_view text) { SetVar(name, text); }
    std::string GetVarString(std::string_view name, std::string_view fallback = {}) const;

    void SetVarInt32(std::string_view name, int value) { SetVarInt64(name, value); }
    int GetVarInt32(std::string_view name, int fallback = 0) const;

    void SetVarInt64(std::string_view name, long long value);
    long long GetVarInt64(std::string_view name, long long fallback = 0) const;

private:
    std::unordered_map<std::string, std::string> m_vars;
};
