/*
 * Runs one blocking GET per call through a new libcurl handle. get() fills a Transfer record that
 * the body, header and progress callbacks share. The body and header callbacks append bytes and
 * stamp the time of the last activity. onProgress compares that stamp with the read time-out,
 * checks the client's abort flag and calls the caller's hook. get() then turns the outcome into
 * true or a short error text.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace platform {
namespace {

// curl_global_init is not safe to race with other threads; do it once.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Clock = std::chrono::steady_clock;

struct Transfer {
    std::string* body = nullptr;
    const std::atomic<bool>* abort = nullptr;
    const HttpClient::Progress* progress = nullptr;
    long readTimeoutMs = 0;
    Clock::time_point lastActivity = Clock::now();
    // Starts at -1 so that the first progress call, even with 0 bytes, counts as activity.
    curl_off_t lastReceived = -1;
    bool timedOut = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    t->body->append(data, size * count);
    t->lastActivity = Clock::now();
    return size * count;
}

size_t onHeader(char*, size_t size, size_t count, void* user)
{
    static_cast<Transfer*>(user)->lastActivity = Clock::now();
    return size * count;
}

// Called often while the transfer runs, also while it waits: enforces the
// per-wait read time-out, the abort flag and the caller's progress hook.
int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (*t->abort)
        return 1;
    const auto now = Clock::now();
    // Only a change in the byte count resets the clock, so repeated calls during a stall let the
    // wait grow.
    if (dlnow != t->lastReceived) {
        t->lastReceived = dlnow;
        t->lastActivity = now;
    }
    // With the default 15000 ms, 15.001 s without a body chunk, header or new byte sets timedOut
    // and returns 1, which makes curl_easy_perform fail.
    if (t->readTimeoutMs > 0
        && std::chrono::duration_cast<std::chrono::milliseconds>(now - t->lastActivity).count() > t->readTimeoutMs) {
        t->timedOut = true;
        return 1;
    }
    if (*t->progress && !(*t->progress)(dlnow, dltotal))
        return 1;
    return 0;
}

} // namespace

HttpClient::HttpClient()
{
    initCurlOnce();
}

HttpClient::~HttpClient() = default;

bool HttpClient::get(const std::string& url, std::string& body, std::string* error)
{
    body.clear();
    m_lastStatus = 0;
    auto fail = [&](const std::string& why) {
        body.clear();
        if (error)
            *error = why;
        return false;
    };
    if (m_abort)
        return fail("aborted");

    CURL* curl = curl_easy_init();
    if (!curl)
        return fail("cannot create a transfer");

    Transfer t;
    t.body = &body;
    t.abort = &m_abort;
    t.progress = &m_progress;
    t.readTimeoutMs = m_readTimeoutMs;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stops libcurl from using signals for its time-outs, which matters when get() runs off the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Backstop for the read time-out in whole seconds, in case the progress
    // hook is called rarely: less than one byte a second for that long fails.
    if (m_readTimeoutMs > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // For 15000 ms this gives (15000 + 999) / 1000 + 1 = 16 seconds, one more than the
        // progress check, so that check normally fires first.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (m_readTimeoutMs + 999) / 1000 + 1);
    }

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Recorded even when the transfer fails, so lastStatus() also reports the code of a failed
    // answer.
    m_lastStatus = status;

    if (rc != CURLE_OK) {
        // The time-out is tested before abort because both end the transfer through the progress
        // hook returning 1.
        if (t.timedOut)
            return fail("no data from the server within the read time-out");
        if (m_abort)
            return fail("aborted");
        return fail(curl_easy_strerror(rc));
    }
    if (status < 200 || status > 299)
        return fail("HTTP status " + std::to_string(status));
    return true;
}

} // namespace platform
