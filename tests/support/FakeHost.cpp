/*
 * Stands in for the platform side of the game. Each call is first recorded and then passed to the
 * handler kept under the method's name, if there is one. The constructor scripts the default
 * answers, a small purchase queue and the game service, and tests replace or add handlers by name.
 * The query methods go back over the record and turn arguments into text, and for service requests
 * they parse that text as JSON again.
 */
#include "support/FakeHost.h"

#include <fmt/format.h>

namespace {

// Gives an empty value as void and a list as [1 2].
std::string toText(const HostValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return "void";
            else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>)
                return fmt::format("[{}]", fmt::join(held, " "));
            else
                return fmt::to_string(held);
        },
        value);
}

// Text that is not a JSON object is passed over without an error, and an empty cmd keeps every
// message.
void keepIfCommand(std::vector<JsonValue>& kept, const std::string& text, std::string_view cmd) {
    const auto message = JsonValue::parseObject(text);
    if (message && (cmd.empty() || (*message)["cmd"].asString() == cmd))
        kept.push_back(*message);
}

} // namespace

std::string FakeHost::Call::describe() const {
    std::vector<std::string> texts;
    for (const HostValue& argument : arguments)
        texts.push_back(toText(argument));
    return fmt::format("{}({})", method.name, fmt::join(texts, ", "));
}

FakeHost::FakeHost() {
    answer("checkNet", true);
    answer("getConsentProcessEnd", true);
    answer("getDeviceUuid", std::string("test-device"));
    answer("agm_getPackage", std::string("com.velnor.carrom"));
    handle("qnPlayGameMessage", [this](const Call& made) {
        // Looked up at the time of the call, so a test can set or change the listener later.
        // Without one the request is not parsed here.
        if (onRequest)
            onRequest(JsonValue::parseObject(toText(made.arguments.at(0))).value());
        return std::string(R"({"ret_code": "0"})");
    });
    handle("getPayment", [this](const Call&) {
        if (m_payments.empty())
            return std::string();
        // The oldest payment is offered again on each call until it is confirmed. A first queued
        // payment for gold in state 0 reads 1||gold|0|0.
        const Payment& next = m_payments.front();
        return fmt::format("{}||{}|{}|0", next.id, next.productId, next.state);
    });
    handle("confirmPayment", [this](const Call& made) {
        // Variants are equal only if they hold the same type, so an id passed as text would remove
        // nothing.
        std::erase_if(m_payments, [&](const Payment& p) { return HostValue(p.id) == made.arguments.at(0); });
        return HostValue();
    });
    install(this);
}

std::optional<HostValue> FakeHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    const Call made{method, {arguments.begin(), arguments.end()}};
    // Recorded before the handler is looked up, so attempts on a removed method count too. The
    // handler gets the local copy, which stays valid if a nested call makes the record grow.
    m_calls.push_back(made);
    const auto found = m_handlers.find(method.name);
    // An empty HostValue means that the method exists but has nothing to say; only a handler that
    // returns nullopt reports it as absent.
    return found == m_handlers.end() ? HostValue() : found->second(made);
}

void FakeHost::answer(const std::string& name, HostValue result) {
    handle(name, [result](const Call&) { return result; });
}

void FakeHost::handle(const std::string& name, Handler handler) {
    // Replaces an earlier handler of that name, including the defaults from the constructor.
    m_handlers[name] = std::move(handler);
}

void FakeHost::remove(const std::string& name) {
    handle(name, [](const Call&) { return std::nullopt; });
}

void FakeHost::setLanguage(const std::string& language) {
    for (const char* name : {"getLanguage", "agm_getLanguage", "gdpr_getLanguage", "cross_getLanguage"})
        answer(name, language);
}

void FakeHost::setCountry(const std::string& country) {
    for (const char* name : {"getCountry", "gdpr_getCountry", "cross_getCountry"})
        answer(name, country);
}

int FakeHost::queuePayment(const std::string& productId, int state) {
    // Ids start at 1 and are not used again after a confirmation.
    m_payments.push_back({++m_lastPaymentId, productId, state});
    return m_lastPaymentId;
}

std::vector<std::string> FakeHost::callsTo(std::string_view name) const {
    std::vector<std::string> found;
    for (const Call& made : m_calls) {
        if (made.method.name == name)
            found.push_back(made.describe());
    }
    return found;
}

std::vector<std::string> FakeHost::firstArguments(std::string_view name) const {
    std::vector<std::string> found;
    for (const Call& made : m_calls) {
        // A recorded call without arguments makes at() throw, so ask only for methods that take
        // one.
        if (made.method.name == name)
            found.push_back(toText(made.arguments.at(0)));
    }
    return found;
}

std::vector<JsonValue> FakeHost::requests(std::string_view cmd) const {
    std::vector<JsonValue> found;
    for (const std::string& text : firstArguments("qnPlayGameMessage"))
        keepIfCommand(found, text, cmd);
    return found;
}

std::vector<JsonValue> FakeHost::messagesToOpponent(std::string_view cmd) const {
    std::vector<JsonValue> found;
    for (const JsonValue& request : requests()) {
        // The outer cmd only marks the envelope. The message itself is JSON text in rmsg, and the
        // filter applies to the cmd inside it.
        if (request["cmd"].asString().starts_with("sndmsg"))
            keepIfCommand(found, request["rmsg"].asString(), cmd);
    }
    return found;
}
