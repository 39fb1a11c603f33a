// From the search to the start of an online match. The host reports the room ("createroom", "oppin",
// "setopp"); then each device sends its record ("sendsavedata") and acknowledges the other's
// ("sendsavedata_a"). With both done the match starts. If the room stays empty, the computer stands in.
#include "menu/MenuScene.h"

#include "app/AppManager.h"
#include "app/bridge/HostCalls.h"
#include "foundation/Json.h"
#include "menu/FirstTurn.h"
#include "menu/MatchTables.h"

#include <fmt/core.h>

#include <utility>

namespace {

constexpr int protocolVersion = 1;

// Seconds
constexpr float substituteDelay = 15;
constexpr float recordResendInterval = 0.5f;
constexpr float startDelay = 1.5f; ///< Time to read who the opponent is.

Contender contenderOf(const PlayerDataInfo& player) {
    return {player.m_win, player.m_lose, player.m_parid};
}

} // namespace

// Opening and closing

void MenuScene::showMultiSearch() {
    // showMultiUi can turn touches back on, so waitForHost has to come after it; the other way
    // round the player could tap before the host has answered.
    showMultiUi();
    waitForHost();
    sendHostCommand("startmatch", {{"value", 0}});
}

void MenuScene::showMultiUi() {
    hideOptionEnd();
    hideGplusEnd();
    showMainScreen();
    showPop(PopMatching);
    enableTouchUnlessCovered();

    beginExchange();
    // Emptied before changeMultiUi reads them, or the new search would open with the last
    // opponent's name and flag.
    appManager().m_oppInfo->m_name.clear();
    appManager().m_oppInfo->m_country.clear();
    multiOppSearch();
    changeMultiUi();
}

// Opens a new round of the exchange. Old timers go first, so that a substitute or a start left
// from the last search cannot fire into this one; clearing m_bSearchClosed lets "createroom",
// "setopp" and records count again.
void MenuScene::beginExchange() {
    stopMatchTimers();
    m_bMatchStarting = m_bOppDataReceived = m_bMyDataAcked = false;
    m_bSearchClosed = false;
    GameSetup::m_bMultiAiPlayer = false;
}

void MenuScene::hideMultiUi() {
    // The host's news may come late, when the container already holds something else.
    if (isPopShowing(m_multiUiLayer)) {
        hidePop();
        m_bSearchClosed = true;
    }
    enableTouchUnlessCovered();
    stopMatchTimers();
}

void MenuScene::stopMatchTimers() {
    unschedule(&MenuScene::doMultiAi);
    unschedule(&MenuScene::goMultiGameAi);
    unschedule(&MenuScene::goMultiGame);
}

void MenuScene::leaveMatch() {
    sendHostCommand("leavematch");
}

void MenuScene::abandonRoom() {
    leaveMatch();
    // From here until beginExchange, a late "createroom", "setopp" or record from this room is
    // ignored.
    m_bSearchClosed = true;
}

void MenuScene::cancelSearch() {
    abandonRoom();
    hideMultiUi();
}

bool MenuScene::onClick_MultiPlayer(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::mode, event, inside, [this] { whenSignedIn(LoginIntent::Search); });
}

bool MenuScene::onClick_MultiPopClose(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onTap(event, inside, click_sound::cancel, [this] { cancelSearch(); });
}

// Invitations

bool MenuScene::checkGoogleInvite() {
    const char* acceptance = nullptr;
    // Reading and clearing in one step answers an invitation only once. If both flags are set, the
    // login one is answered now and the other waits for the next call.
    if (std::exchange(appManager().m_bLoginInvited, false))
        acceptance = "gcminviteedok";
    else if (std::exchange(appManager().m_bInvited, false))
        acceptance = "googleinviteedok";
    else
        return false;

    beginExchange();
    sendHostCommand(acceptance);
    return true;
}

void MenuScene::checkVarVersion() {
    checkGoogleInvite();
    appManager().m_bLoginInvited = false;
}

bool MenuScene::onClick_Invite(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::gplusPanel, event, inside, [this] {
        whenSignedIn(appManager().m_bSignedIn ? LoginIntent::Search : LoginIntent::None);
    });
}

bool MenuScene::onClick_InviteView(Ref*, Touch*, tagCLICK_EVENT_ID event, int, bool inside) {
    return onGatedTap(gates::gplusPanel, event, inside, [this] {
        if (appManager().m_bSignedIn) {
            beginExchange();
            sendHostCommand("googleinviteview");
        } else {
            whenSignedIn(LoginIntent::None);
        }
    });
}

// The room

void MenuScene::onSetData(const std::string& text) {
    const auto data = JsonValue::parseObject(text);
    if (!appManager().m_bMenuActive || !data)
        return;
    const std::string event = (*data)["setdatacom"].asString();
    const auto is = [&](std::string_view name) { return qnutils::iequals(event, name); };

    // The empty room gets 15 seconds before doMultiAi; "oppin" or "setopp" ends that wait.
    if (is("createroom") && !m_bSearchClosed)
        scheduleOnce(&MenuScene::doMultiAi, substituteDelay);
    else if (is("oppin"))
        unschedule(&MenuScene::doMultiAi);
    else if (is("setopp") && !m_bSearchClosed)
        meetOpponent((*data)["name"].asString());
    else if (is("disconroom"))
        onRoomLost("roomdisconnected");
    else if (is("oppout"))
        onRoomLost("oppout");
    else if (is("myoutend"))
        onRoomLost(nullptr);
}

void MenuScene::meetOpponent(const std::string& name) {
    unschedule(&MenuScene::doMultiAi);
    appManager().m_oppInfo->m_name = name;
    // Sent now and again each half second, until onRecordAcknowledged stops the timer. The
    // opponent's country is not known yet; it comes with their record.
    appManager().sendMyWinLose();
    schedule(&MenuScene::checkinitGameAckMessage, recordResendInterval);
    multiOppin();
    changeMultiUi();
}

void MenuScene::onRoomLost(const char* noticeKey) {
    // The substitute needs no room, and leaving it is what caused this event.
    if (GameSetup::m_bMultiAiPlayer)
        return;
    hideMultiUi();
    if (noticeKey)
        showWarning(appManager().getMessageText(noticeKey));
}

void MenuScene::onError(const std::string& text) {
    enableTouchUnlessCovered();
    // Closes the search even when the matching screen is not showing, which hideMultiUi alone
    // would not do. A match against the substitute goes on, as it does not need the room.
    abandonRoom();
    if (GameSetup::m_bMultiAiPlayer)
        return;
    hideMultiUi();
    showWarning(fmt::format("\n[{}]", text));
}

// The exchange of records

void MenuScene::onMessage(const std::string& text) {
    const auto message = JsonValue::parseObject(text);
    if (!appManager().m_bMenuActive || !message)
        return;
    const std::string command = (*message)["cmd"].asString();
    if (qnutils::iequals(command, "sendsavedata"))
        onOpponentRecord(*message);
    else if (qnutils::iequals(command, "sendsavedata_a"))
        onRecordAcknowledged();
}

void MenuScene::checkinitGameAckMessage(float) {
    appManager().sendMyWinLose();
}

void MenuScene::onOpponentRecord(const JsonValue& record) {
    if (m_bSearchClosed)
        return;
    m_bOppDataReceived = true;

    const int version = record["ver"].asInt();
    // A newer version ends the search: "ver" 2 against 1 leaves the room, shows the notice and
    // returns at the next test, before the rest of the record is read.
    if (version > protocolVersion) {
        abandonRoom();
        stopMatchTimers();
        enableTouchUnlessCovered();
        showWarning(appManager().getMessageText("gameprotocolversionerror"), 0.65f);
    }
    if (version != protocolVersion)
        return;

    AppManager& app = appManager();
    app.m_oppInfo->m_win = record["win"].asInt();
    app.m_oppInfo->m_lose = record["lose"].asInt();
    app.m_oppInfo->m_country = record["country"].asString();
    // Compares wins and losses, so the opponent's have to be stored first.
    app.m_pFirstTurn = movesFirst(contenderOf(*app.m_myInfo), contenderOf(*app.m_oppInfo));
    m_touchListener->setEnabled(false);
    multiOppin();
    changeMultiUi();

    // The same record can arrive several times, since a device repeats it until it hears an
    // acknowledgement. Each repeat is answered again, up to the moment the match is starting.
    if (!m_bMatchStarting)
        app.sendGetOppDataAck();
    startMatchWhenAgreed();
}

void MenuScene::onRecordAcknowledged() {
    m_bMyDataAcked = true;
    unschedule(&MenuScene::checkinitGameAckMessage);
    startMatchWhenAgreed();
}

// Called from both halves of the exchange, because either may finish first. If the record comes
// first, m_bOppDataReceived is true but m_bMyDataAcked false, and this returns; the
// acknowledgement then finds both true and starts the match. m_bMatchStarting stays set, so
// repeats that raise the two flags again cannot schedule a second start.
void MenuScene::startMatchWhenAgreed() {
    if (m_bSearchClosed || m_bMatchStarting || !m_bOppDataReceived || !m_bMyDataAcked)
        return;
    m_bMatchStarting = true;
    m_bOppDataReceived = m_bMyDataAcked = false;
    GameSetup::m_bMultiAiPlayer = false;
    unschedule(&MenuScene::doMultiAi);
    scheduleOnce(&MenuScene::goMultiGame, startDelay);
}

void MenuScene::goMultiGame(float) {
    startGame(GAMEMODE_MULTI);
    // Only a match in a room is reported; goMultiGameAi sends nothing, since doMultiAi has already
    // left the room.
    sendHostCommand("gamestart");
}

// The substitute

void MenuScene::doMultiAi(float) {
    // Set before the room is left: leaving makes the host report a lost room, and onRoomLost
    // passes over that only while this is true. Otherwise the screen would close and the start
    // below would be cancelled.
    GameSetup::m_bMultiAiPlayer = true;
    abandonRoom();
    appManager().m_oppInfo->m_country = drawFrom(substituteCountries);
    appManager().m_oppInfo->m_name = drawFrom(substituteNames);
    multiOppin();
    changeMultiUi();
    scheduleOnce(&MenuScene::goMultiGameAi, startDelay);
}

void MenuScene::goMultiGameAi(float) {
    // Remainders 0 to 49 give false and 50 to 99 true, so 149 gives false and 150 true.
    appManager().m_pFirstTurn = qnutils::rand() % 100 >= 50;
    m_touchListener->setEnabled(false);
    startGame(GAMEMODE_MULTI);
}
