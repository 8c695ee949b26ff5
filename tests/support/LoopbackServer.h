// An HTTP server on 127.0.0.1 (a free port) for tests, run on its own
// thread from construction to destruction. It counts and records requests
// and answers them as scripted: one reply for all paths, replies per path,
// or a handler.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/xml; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    // Wait this long before answering (the connection stays open and
    // silent); cut short when the server stops.
    int silentMs = 0;

    static Reply Status(int status, std::string body = {}, std::string contentType = "text/plain")
    {
        Reply r;
        r.status = status;
        r.body = std::move(body);
        r.contentType = std::move(contentType);
        return r;
    }
    static Reply Xml(std::string body) { return Status(200, std::move(body), "text/xml; charset=utf-8"); }
    static Reply Text(std::string body) { return Status(200, std::move(body), "text/plain; charset=utf-8"); }
    // Accepts the request and stays silent for ms before answering.
    static Reply Silent(int ms, std::string body = "late")
    {
        Reply r = Text(std::move(body));
        r.silentMs = ms;
        return r;
    }
    Reply& withHeader(std::string name, std::string value)
    {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

// What the server saw of one request.
struct SeenRequest {
    std::string method;
    std::string path;   // without the query
    std::string target; // path and query exactly as sent
};

class LoopbackServer final {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;

    // The reply for every path without a reply of its own (default: 404).
    void setReply(Reply reply);
    void setReply(const std::string& path, Reply reply);
    // Overrides the scripted replies while set.
    using Handler = std::function<Reply(const SeenRequest&)>;
    void setHandler(Handler handler);

    int requestCount() const;
    std::vector<SeenRequest> requests() const;
    // Target of the last request ("" when none came).
    std::string lastTarget() const;

private:
    Reply answer(const SeenRequest& seen);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    Reply m_default;
    std::map<std::string, Reply> m_replies;
    Handler m_handler;
    std::vector<SeenRequest> m_requests;
};

// A port on 127.0.0.1 where nothing listens (a connection is refused).
int ClosedLoopbackPort();

} // namespace testsupport
