#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;  ///< http or https. An empty one fails without touching the network.
    std::string body; ///< Of a POST, sent as it is with the form content type.
    std::string tag;
    void* userData = nullptr;
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false; ///< A whole answer with a 2xx status arrived.
    long status = 0;
    std::string body;

    bool isOk() const { return succeeded && status == 200; }
};

/// Runs requests side by side on a thread of its own and answers on the engine thread. Certificates are
/// verified. Destroying the client abandons what is under way, at once and without answers.
class HttpClient {
public:
    using Handler = Callback<void(const HttpResponse&)>;

    /// A longer answer fails.
    static constexpr std::size_t maxBodyBytes = 16 << 20;

    HttpClient();
    ~HttpClient();

    /// Seconds, for the requests sent from now on. They start at 30 and 60.
    void setTimeouts(int connect, int read);

    /// `handler` runs once, on a later frame, unless its target is gone by then.
    void send(HttpRequest request, Handler handler);

    /// Runs the handlers of finished requests. The engine calls it every frame.
    void deliverResponses();
    /// Blocks until every request sent so far has finished. Returns whether any answers wait.
    bool waitForResponses();

private:
    class Worker;

    std::unique_ptr<Worker> m_worker; ///< Started by the first request that needs the network.
    std::map<std::uint64_t, Handler> m_handlers;
    std::vector<std::pair<std::uint64_t, HttpResponse>> m_refused;
    std::uint64_t m_nextId = 0;
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
};
