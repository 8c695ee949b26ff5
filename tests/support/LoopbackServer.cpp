#include "LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>())
{
    m_default.status = 404;
    m_default.body = "not found";
    m_default.contentType = "text/plain";

    // The lambda captures this, so the destructor must stop the server and join its thread before
    // any member it reads goes away.
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        SeenRequest seen{req.method, req.path, req.target};
        const Reply reply = answer(seen);
        if (reply.silentMs > 0) {
            std::unique_lock lock(m_mutex);
            // The predicate ends the wait as soon as the destructor has set m_stopped and
            // notified, so a Silent(60000) reply does not hold up teardown for a minute.
            m_stopping.wait_for(lock, std::chrono::milliseconds(reply.silentMs), [this] { return m_stopped; });
        }
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            res.set_header(name, value);
        res.set_content(reply.body, reply.contentType);
    };
    m_server->Get(".*", handle);
    // Each connection serves a single request, so every request a client sends arrives on a new
    // connection.
    m_server->set_keep_alive_max_count(1);

    // A non-positive result means no port could be bound; a positive one is the free port the
    // server picked.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Accepting starts at bind; this only waits for the thread to settle,
    // and gives up rather than hang a test when the server cannot run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            m_server->stop();
            m_thread.join();
            throw std::runtime_error("loopback server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer()
{
    {
        // m_stopped is set under the same mutex the waiters use, so a handler between checking the
        // predicate and sleeping cannot miss the notify.
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_stopping.notify_all();
    // Waiters are released first, so that stopping does not sit behind handlers still waiting out
    // their silentMs.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string LoopbackServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void LoopbackServer::setReply(Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_default = std::move(reply);
}

void LoopbackServer::setReply(const std::string& path, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
}

void LoopbackServer::setHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

Reply LoopbackServer::answer(const SeenRequest& seen)
{
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(seen);
        handler = m_handler;
        // Without a handler, the lookup uses the path without its query, and m_default covers
        // every other path; the copy is made while the lock is still held.
        if (!handler) {
            const auto it = m_replies.find(seen.path);
            return it != m_replies.end() ? it->second : m_default;
        }
    }
    // The handler runs outside the lock, so it may call requestCount() or requests() without
    // deadlocking on the non-recursive mutex.
    return handler(seen);
}

int LoopbackServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_requests.size());
}

std::vector<SeenRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string LoopbackServer::lastTarget() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.empty() ? std::string() : m_requests.back().target;
}

int ClosedLoopbackPort()
{
    // Bind a port without listening on it: connections to it are refused
    // while the socket is held, and the port stays out of others' hands.
    static const int port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        // If this throws, the static stays uninitialised and the next call tries to bind again.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("cannot bind a loopback port");
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        return static_cast<int>(ntohs(addr.sin_port)); // fd stays open for the process
    }();
    return port;
}

} // namespace testsupport
