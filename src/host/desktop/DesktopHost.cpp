/*
 * Answers the game's host calls on the desktop and feeds events back to it. The constructor fills
 * a table of methods, keyed by class, name and signature, and call looks them up there. Requests
 * for game services arrive as JSON through qnPlayGameMessage, and serve passes them to the match
 * room, the account or the store. Answers and room events return through tellGame and
 * tellGameEvent, or as native callbacks posted to the engine. The owner constructs the host, calls
 * start once the engine exists, and then update before every frame.
 */
#include "host/desktop/DesktopHost.h"

#include "app/AppManager.h"
#include "app/ServerAddresses.h"
#include "app/bridge/NativeCallbacks.h"
#include "engine/Engine.h"
#include "foundation/Json.h"
#include "host/desktop/HostEvents.h"
#include "host/desktop/Toast.h"
#include "services/ServiceEntries.h"

using namespace hostclass;

namespace {

/// The name under which the content server knows this game.
constexpr char packageName[] = "com.velnor.carrom";
constexpr int videoReward = 30;

// The signature is part of the key, so overloads of one name stay apart. provide and call must
// both build their keys here, or lookups would miss.
std::string keyOf(const HostMethod& method) {
    return method.classPath + "." + method.name + method.signature;
}

/// Gives a function the form of a host method: its signature, and a body that unpacks the arguments.
template <class Result, class... Args>
auto asHostMethod(std::function<Result(Args...)> function) {
    const auto body = [function](std::span<const HostValue> values) {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->HostValue {
            // A void function gives an empty HostValue, which call still wraps in an optional, so
            // the caller can tell it from a method that does not exist.
            if constexpr (std::is_void_v<Result>) {
                function(std::get<std::decay_t<Args>>(values[I])...);
                return {};
            } else {
                return function(std::get<std::decay_t<Args>>(values[I])...);
            }
        }
        (std::index_sequence_for<Args...>());
    };
    // Decay turns a parameter such as const std::string& into std::string, so the way a lambda
    // takes its arguments does not change the signature.
    return std::pair(hostSignature<Result, std::decay_t<Args>...>(), body);
}

/// Between equal records the smaller id moves first, so the two must differ, and at a place that both have.
std::string participantId(MatchRoom::Seat seat) {
    // Both sides derive the ids from the seats alone, so they agree on them without exchanging
    // any.
    return seat == MatchRoom::Seat::Waiter ? "seat1" : "seat2";
}

void reportVideoReady() {
    Engine::get().post([] { NativeVideoSet(true); });
}

} // namespace

// The engine does not exist yet, so nothing here may use it. The texts are loaded in start for
// that reason; until then sayUnavailable would show the bare key.
DesktopHost::DesktopHost(const DesktopOptions& options)
    : m_locale(options.locale), m_services(options.dataDirectory, options.playerName),
      m_room(options.room, options.playerName, *this), m_browser([this] { sayUnavailable(); }) {
    provideDevice();
    provideStore();
    providePages();
    // The game reads the outcome from ret_code: "0" for a request that was served, "1" for an
    // unknown one. Results that take longer come as separate events.
    provide(appActivity, "qnPlayGameMessage", [this](const std::string& request) {
        return toJsonText(makeObject({{"ret_code", serve(request) ? "0" : "1"}}));
    });
}

void DesktopHost::start() {
    install(this);
    m_texts.load(m_locale.language);
    // Posted because the game has not been launched when start runs. A player who never signed out
    // is signed in here, which also hands over the saved progress.
    Engine::get().post([this] {
        if (m_services.isSignedIn())
            m_services.signIn();
        if (!ServerAddresses::get().contentUrl.empty()) {
            constexpr int uprightScreen = 1, mayShowAtStart = 0;
            NativeMoreSet("AOS_PACKAGE", "webp", m_locale.country, packageName, "", uprightScreen,
                          mayShowAtStart);
        }
    });
}

void DesktopHost::update(float dt) {
    // This runs on each paused frame, but leaveRoom returns early once the room is closed, so the
    // game hears of it only once. The room and the browser are still updated during a pause.
    if (Engine::get().isPaused())
        leaveRoom();
    else
        NativeSetSoundResume();
    m_room.update(dt);
    m_browser.update();
}

// Methods

std::optional<HostValue> DesktopHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    // An empty optional means that this host lacks the method.
    const auto found = m_methods.find(keyOf(method));
    return found == m_methods.end() ? std::nullopt : std::optional(found->second(arguments));
}

// Deducing std::function from the body needs one fixed call operator, so a generic lambda does not
// compile here. Parameter types matter: an int in place of a string would register another method.
template <class Body>
void DesktopHost::provide(const char* classPath, const char* name, Body body) {
    const auto [signature, method] = asHostMethod(std::function(body));
    // A second method with the same class, name and signature replaces the first.
    m_methods[keyOf({classPath, name, signature})] = method;
}

void DesktopHost::provideDevice() {
    // The lambdas read the locale through this at each call, so they hold no copy of it.
    const auto language = [this] { return m_locale.language; };
    provide(jniMethods, "getLanguage", language);
    provide(agreeManager, "agm_getLanguage", language);
    provide(gdprManager, "gdpr_getLanguage", language);
    provide(crossManager, "cross_getLanguage", language);

    const auto country = [this] { return m_locale.country; };
    provide(jniMethods, "getCountry", country);
    provide(gdprManager, "gdpr_getCountry", country);
    provide(crossManager, "cross_getCountry", country);

    provide(jniMethods, "getDeviceUuid", [this] { return m_services.playerId(); });
    provide(jniMethods, "checkNet", [] { return true; });
    provide(agreeManager, "agm_getPackage", [] { return std::string(packageName); });
    // Without advertisements there is nothing to consent to.
    provide(gdprManager, "getConsentProcessEnd", [] { return true; });

    const auto shortToast = [](const std::string& text) { showToast(text); };
    provide(jniMethods, "makeToast", shortToast);
    provide(crossManager, "cross_makeToast", shortToast);
    provide(jniMethods, "makeToastLong", [](const std::string& text) { showToast(text, ToastLength::Long); });
}

void DesktopHost::provideStore() {
    // The unused parameters must stay, since they are part of the signature that the game asks
    // for. The same goes for the unnamed ones in providePages.
    provide(jniMethods, "purchase",
            [this](const std::string&, const std::string& productId, int) { m_store.purchase(productId); });
    provide(jniMethods, "getPayment", [this] { return m_store.getPayment(); });
    provide(jniMethods, "confirmPayment", [this](int id) { m_store.confirmPayment(id); });

    // Besides answering true, this reports a video as ready, so the game gets both the answer and
    // the callback.
    provide(jniMethods, "getAdmobRewardState", [] {
        reportVideoReady();
        return true;
    });
    // No video is played. The reward is posted first, then the next video is reported ready, so
    // that another one can be asked for.
    provide(jniMethods, "showVideoAd", [] {
        Engine::get().post([] { NativeVideoReward(videoReward); });
        reportVideoReady();
    });
}

void DesktopHost::providePages() {
    const auto open = [this](const std::string& url) { m_browser.open(url); };
    provide(jniMethods, "openUrl", open);
    provide(agreeManager, "agm_openUrl", open);
    provide(gdprManager, "gdpr_openUrl", open);

    const auto storePage = [this](int, const std::string&) { sayUnavailable(); };
    provide(jniMethods, "goMarketApp", storePage);
    provide(jniMethods, "goUpdate", storePage);
    provide(crossManager, "cross_goMarketApp", storePage);

    // The names are grouped by their parameters: those in the first list take none, those in the
    // second an int.
    for (const char* name : {"goGoogleVelnor", "goVelnorYouTube", "goWithKesh"})
        provide(jniMethods, name, [this] { sayUnavailable(); });
    for (const char* name : {"goshare", "goVelnor"})
        provide(jniMethods, name, [this](int) { sayUnavailable(); });
    provide(jniMethods, "kkoCSMailTo", [this](const std::string&) { sayUnavailable(); });
    provide(gdprManager, "showPrivacyOptions", [this] { sayUnavailable(); });
}

void DesktopHost::sayUnavailable() const {
    showToast(m_texts["unavailable"]);
}

// Game services

bool DesktopHost::serve(const std::string& requestText) {
    // Text that cannot be parsed matches no command, falls through to reportScore and ends as an
    // unknown request.
    const JsonValue request = JsonValue::parseOrEmpty(requestText);
    const std::string cmd = request["cmd"].asString();

    if (cmd == "sndmsg") {
        m_room.send(request["rmsg"].asString(), Delivery::Reliable);
    } else if (cmd == "sndmsgun") {
        m_room.send(request["rmsg"].asString(), Delivery::Unreliable);
    } else if (cmd == "startmatch") {
        m_room.search();
        // Sent without waiting for an opponent, whose arrival is told later by onPeerJoined.
        tellGameEvent("createroom");
    } else if (cmd == "gamestart") {
        tellGameEvent("gamestart");
    } else if (cmd == "leavematch") {
        leaveRoom();
    } else if (cmd == "googleinviteview") {
        sayUnavailable();
    } else if (cmd == "googlelogin") {
        m_services.signIn();
    } else if (cmd == "googlelogout") {
        m_services.signOut();
    } else if (cmd == "changejavadata") {
        m_services.storeCloudCopy(request["value"].asString());
    } else if (cmd == "unlockachivement") {
        m_services.reportAchievement(request["value"].asString(), request["subvalue"].asInt());
    } else if (cmd == "googleachivement") {
        RecordList::show("host/title_achievements.webp", m_services.achievements(m_texts));
    } else if (cmd == "googleleaderboard") {
        RecordList::show("host/title_leaderboards.webp", m_services.leaderboards(m_texts));
    } else if (cmd == "reqitemprice") {
        FreeStore::reportPrices(m_texts["free"]);
    } else {
        // Each leaderboard has a command of its own, kept in a table in GameServices. Its false
        // for a command missing there makes the whole request unknown.
        return m_services.reportScore(cmd, request["value"].asInt());
    }
    return true;
}

// The match room

void DesktopHost::leaveRoom() {
    // Both the game and a pause can ask to leave. Without this check "myoutend" would be sent for
    // a room that is not open.
    if (!m_room.isOpen())
        return;
    m_room.leave();
    tellGameEvent("myoutend");
}

void DesktopHost::onPeerJoined(const std::string& name, MatchRoom::Seat mySeat) {
    using enum MatchRoom::Seat;
    // The peer has the opposite seat: if this player is the Waiter, their own id is "seat1" and
    // the peer's "seat2".
    const std::string peerId = participantId(mySeat == Waiter ? Caller : Waiter);
    // The player is introduced again, now with the id of their seat in place of the empty one from
    // signing in.
    m_services.introducePlayer(participantId(mySeat));
    tellGameEvent("oppin");
    // The peer's data is handed to the game in the form of a message from the peer, so it takes
    // the same path as real ones.
    onPeerMessage(
        toJsonText(makeCommand("sendmydata", {{"realname", name}, {"id", peerId}, {"parid", peerId}})));
    tellGameEvent("setopp", {{"name", name}});
}

void DesktopHost::onPeerMessage(const std::string& text) {
    // The text goes on unchanged; only the game interprets it.
    tellGame("onmessage", text);
}

void DesktopHost::onPeerLeft() {
    tellGameEvent("oppout");
}

// Tells the room how many messages the game has yet to read.
std::size_t DesktopHost::backlog() const {
    return AppManager::queuedMessageCount();
}
