#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

/// A value in a JSON text that came from outside. Nothing here throws: what is missing or of the wrong type
/// reads as the fallback, so `document["a"]["b"].asInt(-1)` is always safe. Copies share the document.
class JsonValue {
public:
    /// Nothing unless the text is a JSON object of sane depth.
    static std::optional<JsonValue> parseObject(std::string_view text);
    /// For a reader that treats any other text as an object without members.
    static JsonValue parseOrEmpty(std::string_view text) { return parseObject(text).value_or(JsonValue()); }

    /// A missing value.
    JsonValue() = default;

    JsonValue operator[](std::string_view key) const;
    /// The elements of an array; none for anything else.
    std::vector<JsonValue> elements() const;
    /// The member names of an object, sorted; none for anything else.
    std::vector<std::string> keys() const;

    /// Present, and not null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;

    /// Nothing for another type. Integers drop a fraction, and are nothing when out of range.
    std::optional<std::string> toString() const;
    std::optional<int> toInt() const;
    std::optional<long long> toInt64() const;
    std::optional<double> toDouble() const;
    std::optional<bool> toBool() const;

    std::string asString(std::string_view fallback = {}) const;
    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    long long asInt64(long long fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    /// As asString, but a number or a boolean reads as its text too.
    std::string asText(std::string_view fallback = {}) const;

    /// This value written out again, on one line.
    std::string toJsonText() const;
    /// Null when missing. Unlike the readers above, its own accessors throw on the wrong type.
    const Json::Value& value() const;

private:
    JsonValue child(const Json::Value* value) const;

    std::shared_ptr<const Json::Value> m_value;
};

/// Writes a document of our own on one line, with text left as UTF-8.
std::string toJsonText(const Json::Value& value);
