#pragma once

#include "app/JsonObject.h"
#include "app/bridge/Host.h"
#include "foundation/Json.h"

#include <deque>
#include <functional>
#include <map>

/// A host that records every call and answers as it is told. Methods go by name alone. Left to itself it has
/// a network, its consent flow has ended, and everything else gives false, 0 or "".
class FakeHost : public Host {
public:
    struct Call {
        HostMethod method;
        std::vector<HostValue> arguments;

        /// The name and the arguments, as in `sendTrackerInfo(SHOP, GOLD, BUY, carrom_gold_3000, 1)`.
        std::string describe() const;
    };
    using Handler = std::function<std::optional<HostValue>(const Call&)>;

    /// Installs itself.
    FakeHost();
    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;

    // Scripting

    void answer(const std::string& name, HostValue result);
    void handle(const std::string& name, Handler handler);
    /// The host lacks this method. Attempts to call it are still recorded.
    void remove(const std::string& name);
    /// For every host class that reports them.
    void setLanguage(const std::string& language);
    void setCountry(const std::string& country);

    /// A finished purchase that getPayment offers until it is confirmed. A non-zero state means that its gold
    /// has been credited. Gives its id.
    int queuePayment(const std::string& productId, int state = 0);
    std::size_t unconfirmedPayments() const { return m_payments.size(); }

    /// Hears each game-service request as it is made.
    std::function<void(const JsonValue& request)> onRequest;

    // What the game did, oldest first

    const std::vector<Call>& calls() const { return m_calls; }
    /// Each call of that method, as Call::describe gives it.
    std::vector<std::string> callsTo(std::string_view name) const;
    int count(std::string_view name) const { return static_cast<int>(callsTo(name).size()); }
    /// The game-service requests with that "cmd", or all of them.
    std::vector<JsonValue> requests(std::string_view cmd = {}) const;
    /// The messages with that "cmd", or all of them, that were sent to the opponent in either envelope.
    std::vector<JsonValue> messagesToOpponent(std::string_view cmd = {}) const;
    std::vector<std::string> toasts() const { return firstArguments("makeToast"); }
    std::vector<std::string> screens() const { return firstArguments("sendScreenname"); }
    /// The first argument, a text, of each call of that method.
    std::vector<std::string> firstArguments(std::string_view name) const;
    /// Forgets the calls, and keeps the script.
    void clear() { m_calls.clear(); }

private:
    struct Payment {
        int id;
        std::string productId;
        int state;
    };

    std::vector<Call> m_calls;
    std::map<std::string, Handler> m_handlers;
    std::deque<Payment> m_payments;
    int m_lastPaymentId = 0;
};
