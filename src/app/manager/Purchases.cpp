/*
 * Turns purchases into gold, fills in the shop's price texts and passes purchase and reward events
 * to their listeners. A product id is looked up as a pack number, and that number selects the gold
 * amount and the price entry. Gold goes through creditGold, which saves and syncs at once.
 */
#include "app/AppManager.h"

#include "app/GoldPacks.h"
#include "app/Saturating.h"
#include "app/bridge/HostCalls.h"
#include "app/records/VarList.h"
#include "foundation/Json.h"

// A negative amount counts as 0, so this method cannot take gold away; the save still happens.
void AppManager::creditGold(std::int64_t amount) {
    m_saveData->addGold(std::max<std::int64_t>(amount, 0));
    saveAndSync();
}

void AppManager::creditGoldPack(const std::string& screen, int pack) {
    if (pack < 0 || pack >= goldPackCount)
        return;
    sendTrackerInfo(screen, "GOLD", "BUY", goldPackProductIds[pack], 1);
    creditGold(VarList::getInstance()->getShop_ItemCnt(pack));
}

bool AppManager::pollPayment(const std::string& screen) {
    const _PaymentData payment = getPayment();
    if (payment.id == 0)
        return true;
    // A payment for an unknown product is neither confirmed nor credited. A known one is confirmed
    // in any state, but credited only in state 0.
    const std::optional<int> pack = findGoldPack(payment.productId);
    if (pack)
        confirmPayment(static_cast<int>(payment.id));
    const bool anotherWaits = getPayment().id != 0;
    if (pack && payment.state == 0)
        creditGoldPack(screen, *pack);
    return anotherWaits;
}

void AppManager::onPurchasedEnd(const std::string& json) {
    const auto result = JsonValue::parseObject(json);
    if (!result)
        return;
    const std::optional<int> pack = findGoldPack((*result)["pid"].asString());
    if (pack && qnutils::iequals((*result)["result"].asString(), "success"))
        creditGold(VarList::getInstance()->getShop_ItemCnt(*pack));
    // The listener gets the text after the gold is credited, and also when the purchase failed or
    // the product is unknown.
    if (m_purchasedListener)
        m_purchasedListener->onPurchasedEnd(json);
}

void AppManager::requestItemPriceData() {
    Json::Value products(Json::arrayValue);
    for (const char* productId : goldPackProductIds)
        products.append(makeObject({{"pid", productId}}));
    sendHostCommand("reqitemprice", {{"pids", products}, {"pidscnt", goldPackCount}});
}

void AppManager::setItemPriceData(const std::string& json) {
    // Tells that an answer came, not that it could be read.
    m_bItemPriceSet = true;
    const auto prices = JsonValue::parseObject(json);
    if (!prices)
        return;
    for (int pack = 0; pack < goldPackCount; ++pack)
        VarList::getInstance()->setShop_ItemPriceString(pack, (*prices)[goldPackProductIds[pack]].asString());
}

// Prices are matched by position alone: "0.99|1.99" fills pack 0, then pack 1.
void AppManager::setItemPriceDataIos(const std::string& text) {
    int pack = 0;
    for (const std::string& price : qnutils::str_split(text, '|'))
        VarList::getInstance()->setShop_ItemPriceString(pack++, price);
}

void AppManager::onChangeState(bool available) {
    if (m_rewardListener)
        m_rewardListener->onChangeState(available);
}

// Without a listener the amounts add up in m_pendingReward, where the sum stops at the limit
// instead of wrapping round.
void AppManager::onReward(int amount) {
    if (m_rewardListener)
        m_rewardListener->onReward(amount);
    else
        m_pendingReward = saturatingAdd(m_pendingReward, amount);
}
