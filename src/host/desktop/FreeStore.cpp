/*
 * Sells gold packs without payment. A purchase joins a queue and is reported through a posted
 * callback; the game can also poll the oldest entry with getPayment, which returns the same one
 * until confirmPayment removes it.
 */
#include "host/desktop/FreeStore.h"

#include "app/GoldPacks.h"
#include "app/bridge/NativeCallbacks.h"
#include "engine/Engine.h"
#include "foundation/Json.h"
#include "host/desktop/HostEvents.h"

#include <fmt/core.h>

void FreeStore::reportPrices(const std::string& priceText) {
    Json::Value prices;
    for (const char* productId : goldPackProductIds)
        prices[productId] = priceText;
    tellGameEvent("setitemprice", {{"value", toJsonText(prices)}});
}

void FreeStore::purchase(const std::string& productId) {
    // An unknown product is answered with "fail" and never enters the queue.
    const bool sold = findGoldPack(productId).has_value();
    if (sold)
        m_unconfirmed.push_back({++m_lastId, productId});
    const Json::Value result = makeObject({{"result", sold ? "success" : "fail"}, {"pid", productId}});
    Engine::get().post([text = toJsonText(result)] { NativeonPurchasedEnd(text); });
}

std::string FreeStore::getPayment() const {
    // The game both listens and polls. With a state of 0 the poll would credit the pack a second time.
    constexpr int credited = 1;
    if (m_unconfirmed.empty())
        return "";
    const Payment& payment = m_unconfirmed.front();
    // The first purchase, of a product "p", reads "1||p|1|0", with the text field left empty.
    return fmt::format("{}||{}|{}|0", payment.id, payment.productId, credited);
}

void FreeStore::confirmPayment(int id) {
    std::erase_if(m_unconfirmed, [id](const Payment& payment) { return payment.id == id; });
}
