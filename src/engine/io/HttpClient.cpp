/*
 * Runs HTTP requests through libcurl's multi interface on one worker thread and hands the answers
 * back on the caller's. `send` files the handler under a new id and queues a transfer; the worker
 * configures it, runs it beside the others and stores the response under the same id.
 * `deliverResponses` takes the stored responses and runs the matching handlers. The mutex guards
 * the queue, the answers and the count of unfinished transfers.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Answers = std::vector<std::pair<std::uint64_t, HttpResponse>>;

constexpr char allowedProtocols[] = "http,https";
constexpr long maxRedirects = 5;
constexpr long maxConnections = 8;

// Must stay at one address while curl works on it, as the options point into `response`. The
// handle is declared last, so it is cleaned up before the strings it points to.
struct Transfer {
    std::uint64_t id;
    HttpResponse response;
    long connectTimeout;
    long readTimeout;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

// Taking fewer bytes than offered makes curl fail the transfer, which is how an answer over 16 MiB
// ends. The unnamed parameter is 1 in curl, so `size` counts bytes.
std::size_t appendToBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > HttpClient::maxBodyBytes)
        return 0;
    body.append(data, size);
    return size;
}

void configure(CURL* curl, Transfer& transfer) {
    const HttpRequest& request = transfer.response.request;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.connectTimeout);
    // This limit covers the whole transfer, connecting included, hence the sum: 30 and 60 seconds
    // give 90.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, transfer.connectTimeout + transfer.readTimeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise shut-down would wait for a name lookup that is under way.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.response.body);
    if (request.method == HttpRequest::Method::Post) {
        // curl does not copy this body. Its size is given separately, so zero bytes in it are sent
        // too.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
}

} // namespace

/// Owns the transfers and their thread. Handlers stay behind in the client, as they belong to the engine
/// thread.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, maxConnections);
        // Started last, as the thread uses the other members at once.
        m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    ~Worker() {
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
        // With the thread joined, `m_running` can be used here. The transfers must leave the multi
        // handle before they are cleaned up.
        for (const auto& [curl, transfer] : m_running)
            curl_multi_remove_handle(m_multi, curl);
        m_running.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(m_mutex);
        m_queued.push_back(std::move(transfer));
        ++m_unfinished;
        // A wake-up that comes while the thread is not polling makes its next poll return at once,
        // so a transfer queued just after `startQueued` is not left waiting.
        curl_multi_wakeup(m_multi);
    }

    Answers takeAnswers() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_answers, {});
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void run(const std::stop_token& stop) {
        constexpr int idleMs = 60'000;
        while (!stop.stop_requested()) {
            startQueued();
            int ignored = 0;
            curl_multi_perform(m_multi, &ignored);
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &ignored)) {
                CURL* curl = message->easy_handle;
                // Copied out, as removing the handle invalidates `message`.
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(m_multi, curl);
                finish(*m_running.extract(curl).mapped(), result);
            }
            curl_multi_poll(m_multi, nullptr, 0, idleMs, nullptr);
        }
    }

    void startQueued() {
        std::unique_lock lock(m_mutex);
        auto queued = std::exchange(m_queued, {});
        // `finish` below locks the same mutex, so it must be free by then.
        lock.unlock();

        for (auto& transfer : queued) {
            transfer->handle.reset(curl_easy_init());
            CURL* curl = transfer->handle.get();
            if (curl)
                configure(curl, *transfer);
            if (curl && curl_multi_add_handle(m_multi, curl) == CURLM_OK)
                m_running.emplace(curl, std::move(transfer));
            else
                finish(*transfer, CURLE_FAILED_INIT);
        }
    }

    void finish(Transfer& transfer, CURLcode result) {
        HttpResponse& response = transfer.response;
        if (result == CURLE_OK) {
            curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
            // A 204 gives 2 and succeeds; a 404 does not, but keeps its status and body.
            response.succeeded = response.status / 100 == 2;
        } else {
            logInfo("no answer from {}: {}", response.request.url, curl_easy_strerror(result));
            response.body.clear();
        }

        // The answer is stored and the count lowered under one lock, so whoever sees a count of 0
        // finds the answers ready.
        const std::scoped_lock lock(m_mutex);
        m_answers.emplace_back(transfer.id, std::move(response));
        --m_unfinished;
        m_finished.notify_all();
    }

    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running; ///< The thread's alone.

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<std::unique_ptr<Transfer>> m_queued;
    Answers m_answers;
    int m_unfinished = 0;

    std::jthread m_thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::setTimeouts(int connect, int read) {
    m_connectTimeout = connect;
    m_readTimeout = read;
}

void HttpClient::send(HttpRequest request, Handler handler) {
    const std::uint64_t id = m_nextId++;
    m_handlers.emplace(id, std::move(handler));
    if (request.url.empty()) {
        // Kept for the next `deliverResponses`, so that the handler does not run inside `send`.
        m_refused.emplace_back(id, HttpResponse{std::move(request)});
        return;
    }
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->add(
        std::make_unique<Transfer>(Transfer{id, {std::move(request)}, m_connectTimeout, m_readTimeout}));
}

void HttpClient::deliverResponses() {
    for (const Answers& answers :
         {std::exchange(m_refused, {}), m_worker ? m_worker->takeAnswers() : Answers()}) {
        // The handler leaves the map before it runs, so it may call `send` itself. The answer to
        // that comes with a later call, as this one has already taken its batch.
        for (const auto& [id, response] : answers)
            m_handlers.extract(id).mapped()(response);
    }
}

bool HttpClient::waitForResponses() {
    if (m_worker)
        m_worker->waitUntilIdle();
    return !m_handlers.empty();
}
