#pragma once

#include "app/bridge/Host.h"
#include "host/desktop/Browser.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/FreeStore.h"
#include "host/desktop/GameServices.h"
#include "host/desktop/HostTexts.h"
#include "host/desktop/MatchRoom.h"

#include <functional>
#include <map>

/// The host of the desktop game. It has no advertisements, analytics, notices or vibration, and simply lacks
/// those methods. Make it before the engine and destroy it after: scenes call their host as they leave.
class DesktopHost : public Host, private MatchRoom::Listener {
public:
    explicit DesktopHost(const DesktopOptions& options);

    /// Installs the host. The engine exists, and the game has not been launched yet.
    void start();
    /// Before every frame, also in the background.
    void update(float dt);

    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;

private:
    using Method = std::function<HostValue(std::span<const HostValue>)>;

    /// The method's signature follows from the types that `body` takes and returns.
    template <class Body>
    void provide(const char* classPath, const char* name, Body body);
    void provideDevice();
    void provideStore();
    void providePages();

    /// False for a request that this host does not know.
    bool serve(const std::string& requestText);
    void leaveRoom();
    void sayUnavailable() const;

    void onPeerJoined(const std::string& name, MatchRoom::Seat mySeat) override;
    void onPeerMessage(const std::string& text) override;
    void onPeerLeft() override;
    std::size_t backlog() const override;

    Locale m_locale;
    HostTexts m_texts;
    FreeStore m_store;
    GameServices m_services;
    MatchRoom m_room;
    Browser m_browser;
    std::map<std::string, Method> m_methods;
};
