// A blocking HTTP GET over libcurl: the URL is sent unchanged, the body comes
// back as raw bytes, redirects are not followed, and any status outside 2xx,
// connection error or time-out is a failure.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class HttpClient final {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Longest wait for data from the server, per wait (milliseconds).
    void setReadTimeoutMs(long ms) { m_readTimeoutMs = ms; }
    long readTimeoutMs() const { return m_readTimeoutMs; }
    // Longest wait for the connection to be made (milliseconds).
    void setConnectTimeoutMs(long ms) { m_connectTimeoutMs = ms; }
    long connectTimeoutMs() const { return m_connectTimeoutMs; }

    // Called from within get() as bytes arrive: bytes received so far and the
    // announced total (0 when unknown). Returning false aborts the transfer.
    using Progress = std::function<bool(std::int64_t received, std::int64_t total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // GET of an absolute URL. True with the body on a 2xx answer; false with
    // a short error text otherwise. The body is left empty on failure.
    bool get(const std::string& url, std::string& body, std::string* error = nullptr);

    // Safe from any thread: a running or later get() fails soon. clearAbort()
    // makes the client usable again.
    void abort() { m_abort = true; }
    void clearAbort() { m_abort = false; }

    long lastStatus() const { return m_lastStatus; }

private:
    long m_readTimeoutMs = 15000;
    long m_connectTimeoutMs = 5000;
    long m_lastStatus = 0;
    std::atomic<bool> m_abort{false};
    Progress m_progress;
};

} // namespace platform
