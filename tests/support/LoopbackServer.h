#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A real HTTP server on a loopback address. Paths that were given no answer get 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    enum class Scheme { Http, SelfSignedHttps };

    /// On any free port; or on `port`, at a loopback address that no other test is using.
    explicit LoopbackServer(int port = 0, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Requests for `path` get no answer until `release`.
    void hold(const std::string& path);
    void release();

    const std::string& host() const { return m_host; }
    std::string url(const std::string& path = "") const;
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
    Scheme m_scheme;
    std::string m_host;
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::thread m_thread;
};

/// An address in 127.0.0.0/8 made from the process id, for servers whose port is fixed.
std::string ownLoopbackAddress();
