/*
 * Carries JSON texts from the host into the game and sends match messages back to the opponent.
 * Texts wait in a locked queue, so they may come from another thread; a timer takes one per tick,
 * reads its command and passes it to a handler, which tells the registered listeners. The listener
 * methods near the end then update player data, saves, prices and invitation flags. The queue must
 * be open for a text to be kept, and deliveries work on copies of the listener list, so listeners
 * may come and go while one runs.
 */
#include "app/AppManager.h"

#include "app/LoadingLayer.h"
#include "app/bridge/HostCalls.h"
#include "app/records/SaveFormat.h"
#include "app/records/VarList.h"
#include "foundation/UThread.h"

#include <algorithm>
#include <deque>
#include <mutex>

using qnutils::iequals;

namespace {

constexpr int matchProtocolVersion = 1;

struct MessageQueue {
    UMutex msglock;
    std::deque<std::string> s_qnPlayGameMessageArr;
    bool open = true;
};

/// Never destroyed: a host's thread may still call while the process exits.
MessageQueue& messageQueue() {
    static MessageQueue& queue = *new MessageQueue;
    return queue;
}

// Takes the oldest text together with every equal one behind it: a queue of A, B, A yields A and
// leaves only B.
std::optional<std::string> takeMessage() {
    MessageQueue& queue = messageQueue();
    const std::scoped_lock lock(queue.msglock);
    if (queue.s_qnPlayGameMessageArr.empty())
        return std::nullopt;
    // This must be a copy, because the erase below compares against it while it removes the
    // element it came from.
    std::string text = queue.s_qnPlayGameMessageArr.front();
    std::erase(queue.s_qnPlayGameMessageArr, text);
    return text;
}

/// Whether a sign-in or sign-out worked; nothing for a code that says neither.
std::optional<bool> succeeded(const std::string& retCode) {
    if (retCode == "0")
        return true;
    if (retCode == "1" || retCode == "50001")
        return false;
    // The callers then leave the signed-in flag alone and tell nobody.
    return std::nullopt;
}

void readIdentity(PlayerDataInfo& player, const JsonValue& message) {
    player.m_realname = message["realname"].asString();
    player.m_id = message["id"].asString();
    player.m_parid = message["parid"].asString();
}

} // namespace

// Closing also drops the texts still waiting. Flag and queue change under one lock, so no text can
// slip in between the two steps.
void AppManager::setMessageQueueOpen(bool open) {
    MessageQueue& queue = messageQueue();
    const std::scoped_lock lock(queue.msglock);
    queue.open = open;
    if (!open)
        queue.s_qnPlayGameMessageArr.clear();
}

// While the queue is closed the text is dropped, and the caller is not told.
void AppManager::setGameMessage(std::string text) {
    MessageQueue& queue = messageQueue();
    const std::scoped_lock lock(queue.msglock);
    if (queue.open)
        queue.s_qnPlayGameMessageArr.push_back(std::move(text));
}

std::size_t AppManager::queuedMessageCount() {
    MessageQueue& queue = messageQueue();
    const std::scoped_lock lock(queue.msglock);
    return queue.s_qnPlayGameMessageArr.size();
}

// Handles one text per tick. A pause leaves the texts in the queue, in their order, for later
// ticks.
void AppManager::gameMessageTimer(float /*dt*/) {
    if (m_bMessagePaused)
        return;
    // The queue's lock is already released when the handler runs, so the host can add texts during
    // a long delivery.
    if (const auto text = takeMessage())
        QnPlayGameMessageEnd(*text);
}

// Commands are compared without regard to case, and one that matches nothing is used up without
// effect. For example, "googlelogin" with the code "50001" ends in onLoginFail.
void AppManager::QnPlayGameMessageEnd(const std::string& json) {
    const JsonValue message = JsonValue::parseOrEmpty(json);
    const std::string cmd = message["cmd"].asString();
    const std::string retCode = message["ret_code"].asString();
    const std::string rmsg = message["rmsg"].asString();

    if (iequals(cmd, "googlelogin"))
        QnPlayGameMessageEnd_Login(retCode);
    else if (iequals(cmd, "googlelogout"))
        QnPlayGameMessageEnd_Logout(retCode);
    else if (iequals(cmd, "onerror"))
        QnPlayGameMessageEnd_Error(rmsg);
    else if (iequals(cmd, "gcminviteed"))
        tellListeners(&QnPlayGameListener::onLoginInvited);
    else if (iequals(cmd, "googleinviteed"))
        tellListeners(&QnPlayGameListener::onInvited);
    else if (iequals(cmd, "onmessage"))
        QnPlayGameMessageEnd_Onmessage(rmsg);
    else if (iequals(cmd, "onsetdata"))
        QnPlayGameMessageEnd_Setdata(rmsg);
}

void AppManager::QnPlayGameMessageEnd_Login(const std::string& retCode) {
    if (const auto ok = succeeded(retCode)) {
        // Set before the listeners are told, so that they already see the new state.
        m_bSignedIn = *ok;
        tellListeners(*ok ? &QnPlayGameListener::onLoginSuccess : &QnPlayGameListener::onLoginFail);
    }
}

void AppManager::QnPlayGameMessageEnd_Logout(const std::string& retCode) {
    if (const auto ok = succeeded(retCode)) {
        // A failed sign-out means that the player is still signed in: code "1" gives false here,
        // which sets the flag to true.
        m_bSignedIn = !*ok;
        tellListeners(*ok ? &QnPlayGameListener::onLogoutSuccess : &QnPlayGameListener::onLogoutFail);
    }
}

void AppManager::QnPlayGameMessageEnd_Error(const std::string& rmsg) {
    tellListeners([&](QnPlayGameListener& listener) { listener.onError(rmsg); });
}

void AppManager::QnPlayGameMessageEnd_Onmessage(const std::string& rmsg) {
    tellListeners([&](QnPlayGameListener& listener) { listener.onMessage(rmsg); });
}

void AppManager::QnPlayGameMessageEnd_Setdata(const std::string& rmsg) {
    tellListeners([&](QnPlayGameListener& listener) { listener.onSetData(rmsg); });
}

// Walks a copy of the list, because a listener may add or remove listeners while it is being told.
// One added meanwhile hears only later events. Deliveries can nest when a listener sets off
// another event, hence a stack of copies.
void AppManager::tellListeners(const std::function<void(QnPlayGameListener&)>& tell) {
    ListenerList audience = m_listeners;
    // Lets removeQnPlayGameListener reach this copy. The pointer is to a local, so it has to leave
    // the stack before the method ends.
    m_deliveries.push_back(&audience);
    for (QnPlayGameListener* listener : audience) {
        // Null marks a listener that was removed after this delivery began.
        if (listener)
            tell(*listener);
    }
    m_deliveries.pop_back();
}

// Duplicates are not checked for: a listener added twice is told twice.
void AppManager::addQnPlayGameListener(QnPlayGameListener* listener) {
    m_listeners.push_back(listener);
}

void AppManager::removeQnPlayGameListener(QnPlayGameListener* listener) {
    std::erase(m_listeners, listener);
    // Entries in running deliveries become null instead of being erased, since erasing would shift
    // elements under the loops that walk them. After this call no running delivery reaches the
    // listener.
    for (ListenerList* audience : m_deliveries)
        std::ranges::replace(*audience, listener, nullptr);
}

void AppManager::setQnPlayGameListener(ListenerList listeners) {
    // Walks a copy, because the removal changes m_listeners. Going through the removal also takes
    // dropped listeners out of running deliveries, which the assignment below would not do.
    for (QnPlayGameListener* old : ListenerList(m_listeners)) {
        if (std::ranges::find(listeners, old) == listeners.end())
            removeQnPlayGameListener(old);
    }
    m_listeners = std::move(listeners);
}

void AppManager::onLoginSuccess() {
    setSavedPopEnd(true);
}

void AppManager::onLoginInvited() {
    m_bLoginInvited = true;
}

// The flag is set before the early return, so the invitation is remembered even when no scene
// change follows.
void AppManager::onInvited() {
    m_bInvited = true;
    // Only the menu can answer an invitation. The logo leads there by itself, once consent is settled.
    if (m_bMenuActive || m_bLogoActive || !getMainLayer())
        return;
    hideAd();
    hideMidAd();
    m_loadingLayer->loadScene(getMainLayer(), LoadingLayer::SCENE_MENU);
}

// The text is itself JSON, carried as a string inside the outer message, and so needs a parse of
// its own. Its "cmd" is the opponent's command, not the host's.
void AppManager::onMessage(const std::string& rmsg) {
    const JsonValue message = JsonValue::parseOrEmpty(rmsg);
    const std::string cmd = message["cmd"].asString();
    if (iequals(cmd, "sendmydata"))
        readIdentity(*m_oppInfo, message);
    else if (iequals(cmd, "sendsavedata"))
        sendGetOppDataAck();
}

// Here the kind stands in "setdatacom". For a save check and for item prices, "value" holds
// another JSON text, which the called method parses.
void AppManager::onSetData(const std::string& rmsg) {
    const JsonValue event = JsonValue::parseOrEmpty(rmsg);
    const std::string kind = event["setdatacom"].asString();
    if (iequals(kind, "setmy")) {
        readIdentity(*m_myInfo, event);
        m_myInfo->m_name = event["name"].asString();
        m_myInfo->m_country = VarList::getInstance()->getSVR_VAR_Country();
    } else if (iequals(kind, "checksavedata")) {
        checkSaveFileIdName(event["loginname"].asString(saveformat::defaultUserName),
                            event["value"].asString());
    } else if (iequals(kind, "setitemprice")) {
        setItemPriceData(event["value"].asString());
    }
}

void AppManager::sendMyWinLose() {
    sendToOpponent(makeCommand("sendsavedata", {{"win", m_myInfo->m_win},
                                                {"lose", m_myInfo->m_lose},
                                                {"ver", matchProtocolVersion},
                                                {"country", VarList::getInstance()->getSVR_VAR_Country()}}));
}

void AppManager::sendGetOppDataAck() {
    sendToOpponent(makeCommand("sendsavedata_a"));
}
