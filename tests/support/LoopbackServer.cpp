/*
 * Answers HTTP or HTTPS requests on a thread of its own with what the test has laid down for each
 * path, and records every GET and POST. The test's thread and the server's handlers meet only in
 * State, under its one mutex. The constructor returns once the server is running, so a client may
 * connect at once. The destructor lets held requests go before it stops the server and joins the
 * thread.
 */
#include "support/LoopbackServer.h"

#include "support/TempDirectory.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>

namespace {

/// Its certificate names `host`, so all that is wrong with it is that nobody vouches for it.
std::unique_ptr<httplib::Server> makeSelfSignedServer(const std::string& host) {
    // The files need to last only until the server is constructed, which loads both of them.
    const TempDirectory folder;
    const std::string certificate = folder.path() + "certificate.pem";
    const std::string key = folder.path() + "key.pem";
    // `host` must be an IP address, since clients check an address against the IP entries of
    // subjectAltName. The key is left unencrypted so that no passphrase is asked for.
    const std::string command =
        fmt::format("openssl req -x509 -newkey ed25519 -noenc -subj /CN={0} -addext subjectAltName=IP:{0} "
                    "-out '{1}' -keyout '{2}' 2>/dev/null",
                    host, certificate, key);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("cannot make a certificate: " + command);
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

} // namespace

struct LoopbackServer::State {
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see in `requests` that a held request has
        // arrived.
        requests.push_back({request.method, request.path, request.body});
        // Waiting gives up the mutex, so other requests, `serve` and `release` can go on
        // meanwhile.
        released.wait(lock, [&] { return !held.contains(request.path); });

        // Looked up after the wait, so an answer set while the request was held is the one sent.
        // An unknown path gets a default Answer, hence 404.
        const Answer& answer = answers[request.path];
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
    }

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::set<std::string> held;
    std::vector<Request> requests;
};

std::string ownLoopbackAddress() {
    const int id = getpid();
    // Spreads the id's bits over three parts, so that processes running together differ: 40000
    // gives 127.2.56.65. The second and last parts start from 1, which keeps clear of 127.0.x.x
    // and of a final 0.
    return fmt::format("127.{}.{}.{}", 1 + (id >> 15), (id >> 7) & 255, 1 + (id & 127));
}

LoopbackServer::LoopbackServer(int port, Scheme scheme)
    : m_state(std::make_unique<State>()), m_scheme(scheme), m_host(ownLoopbackAddress()),
      m_server(scheme == Scheme::Http ? std::make_unique<httplib::Server>() : makeSelfSignedServer(m_host)),
      m_port(port) {
    // A proxy named in the developer's environment could not reach this server.
    setenv("no_proxy", "*", 1);

    const auto handler = [this](const auto& request, auto& response) { m_state->answer(request, response); };
    m_server->Get(".*", handler).Post(".*", handler);
    // Stopping would otherwise wait for idle connections to time out.
    m_server->set_keep_alive_max_count(1);

    int listener = -1;
    // The hook is used to get hold of the listening socket, whose backlog is raised below.
    m_server->set_socket_options([&listener](int socket) {
        httplib::default_socket_options(socket);
        listener = socket;
    });
    if (port == 0)
        m_port = m_server->bind_to_any_port(m_host);
    // A free port has been bound by now and is negative on failure; a fixed one is bound here.
    if (port == 0 ? m_port < 0 : !m_server->bind_to_port(m_host, port))
        throw std::runtime_error("cannot listen on " + url());
    // The hook refers to a local variable, so it must not outlast the constructor.
    m_server->set_socket_options(httplib::default_socket_options);
    // The library's queue holds five connections, and one that finds it full waits a second to try again.
    listen(listener, SOMAXCONN);

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A server that is not yet running would miss its stop.
    while (!m_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting in `answer` would keep the server's thread from ending, and the join
    // would hang.
    release();
    m_server->stop();
    m_thread.join();
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->answers[path] = {status, std::move(body), ""};
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->answers[path] = {302, "", std::move(location)};
}

void LoopbackServer::hold(const std::string& path) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->held.insert(path);
}

void LoopbackServer::release() {
    const std::scoped_lock lock(m_state->mutex);
    // Lets go of every held path, not just one; each waiting handler then checks its own path
    // again.
    m_state->held.clear();
    m_state->released.notify_all();
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", m_scheme == Scheme::Http ? "http" : "https", m_host, m_port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}
