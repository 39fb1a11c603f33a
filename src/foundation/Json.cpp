/*
 * Reads JSON text through JsonCpp and turns the parser's exceptions into an empty result.
 * parseObject makes one shared document, and operator[] and elements return handles that point
 * into it while keeping the whole of it alive. A missing key gives a handle with a null pointer,
 * which value() turns into JsonCpp's null value, so lookups can be chained and the typed readers
 * find no match.
 */
#include "foundation/Json.h"

#include <json/json.h>

#include <cmath>
#include <utility>

namespace {
constexpr int maxDepth = 100;
}

std::optional<JsonValue> JsonValue::parseObject(std::string_view text) {
    Json::CharReaderBuilder builder;
    // JsonCpp throws when nesting passes stackLimit, rather than returning false, which is why the
    // parse is inside a try.
    builder["stackLimit"] = maxDepth;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    auto root = std::make_shared<Json::Value>();
    try {
        if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), root.get(), nullptr))
            return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    if (!root->isObject())
        return std::nullopt;
    JsonValue document;
    document.m_value = std::move(root);
    return document;
}

const Json::Value& JsonValue::value() const {
    return m_value ? *m_value : Json::Value::nullSingleton();
}

JsonValue JsonValue::child(const Json::Value* value) const {
    JsonValue result;
    // The aliasing constructor shares ownership of the root and points at the child, so a child
    // can outlive the JsonValue it came from.
    result.m_value = {m_value, value};
    return result;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // JsonCpp's find throws on an array, string or number, so the type is checked first.
    return child(isObject() ? value().find(key.data(), key.data() + key.size()) : nullptr);
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> result;
    if (isArray()) {
        for (const Json::Value& element : value())
            result.push_back(child(&element));
    }
    return result;
}

std::vector<std::string> JsonValue::keys() const {
    return isObject() ? value().getMemberNames() : std::vector<std::string>();
}

bool JsonValue::exists() const {
    return !value().isNull();
}

bool JsonValue::isObject() const {
    return value().isObject();
}

bool JsonValue::isArray() const {
    return value().isArray();
}

std::optional<std::string> JsonValue::toString() const {
    return value().isString() ? std::optional(value().asString()) : std::nullopt;
}

std::optional<int> JsonValue::toInt() const {
    const std::optional<long long> number = toInt64();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<long long> JsonValue::toInt64() const {
    // Whole numbers are read exactly; going through double would round many of those beyond 2^53.
    if (value().isInt64())
        return value().asInt64();
    const std::optional<double> number = toDouble();
    // The bound leaves out 2^63 itself, which a long long cannot hold, and the cast drops the
    // fraction toward zero: -2.7 becomes -2.
    if (number && std::abs(*number) < 0x1p63)
        return static_cast<long long>(*number);
    return std::nullopt;
}

std::optional<double> JsonValue::toDouble() const {
    return value().isNumeric() ? std::optional(value().asDouble()) : std::nullopt;
}

std::optional<bool> JsonValue::toBool() const {
    return value().isBool() ? std::optional(value().asBool()) : std::nullopt;
}

std::string JsonValue::asString(std::string_view fallback) const {
    return toString().value_or(std::string(fallback));
}

std::string JsonValue::asText(std::string_view fallback) const {
    return value().isNumeric() || value().isBool() ? value().asString() : asString(fallback);
}

std::string JsonValue::toJsonText() const {
    return ::toJsonText(value());
}

std::string toJsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}
