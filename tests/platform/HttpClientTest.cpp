/*
 * Checks platform::HttpClient against a LoopbackServer that answers with set replies. Only 2xx
 * statuses count as success, a failed get leaves the body empty while lastStatus still reports the
 * status, and redirects are not followed. Further tests cover the target sent byte for byte,
 * refused connections, the read timeout, non-HTTP schemes, abort, which lasts until clearAbort,
 * and the progress hook, which cancels by returning false.
 */
#include "platform/HttpClient.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <thread>

using platform::HttpClient;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

struct StatusCase {
    const char* name;
    Reply reply;
    bool ok;
    // gtest prints only the case name instead of the reply bytes.
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class HttpClientStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(HttpClientStatus, OnlyTwoHundredsSucceedAndFailuresLeaveNoBody)
{
    const StatusCase& c = GetParam();
    LoopbackServer server;
    server.setReply(c.reply);
    HttpClient http;
    // "stale" shows that a failed get clears the body instead of leaving the old value.
    std::string body = "stale";
    std::string error;
    EXPECT_EQ(http.get(server.baseUrl() + "x", body, &error), c.ok) << error;
    EXPECT_EQ(http.lastStatus(), c.reply.status);
    EXPECT_EQ(body, c.ok ? c.reply.body : std::string());
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(server.requestCount(), 1); // redirects are not followed
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, HttpClientStatus,
    testing::Values(StatusCase{"ok_binary", Reply::Status(200, std::string("a\0\xff\r\nb", 6)), true},
                    StatusCase{"no_content", Reply::Status(204), true},
                    StatusCase{"not_found", Reply::Status(404, "<html>missing</html>", "text/html"), false},
                    StatusCase{"server_error", Reply::Status(500, "oops"), false},
                    StatusCase{"redirect", Reply::Status(302).withHeader("Location", "/x"), false},
                    StatusCase{"info_range", Reply::Status(199), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClient, SendsTheUrlUnchanged)
{
    LoopbackServer server;
    server.setReply(Reply::Text("ok"));
    HttpClient http;
    std::string body;
    const std::string target = "/a/b.php?fields=x,y&q=%E6%B1%9F%2C&empty=&n=1,2,";
    // The target goes after baseUrl without its leading slash, and the server must see it exactly,
    // escapes, commas, the empty value and the trailing comma included.
    ASSERT_TRUE(http.get(server.baseUrl() + target.substr(1), body));
    EXPECT_EQ(server.lastTarget(), target);
    EXPECT_EQ(server.requests().at(0).method, "GET");
}

TEST(HttpClient, RefusedConnectionFails)
{
    HttpClient http;
    std::string body, error;
    EXPECT_FALSE(http.get("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/", body, &error));
    EXPECT_FALSE(error.empty());
}

TEST(HttpClient, SilentServerFailsAfterReadTimeoutAndClientRecovers)
{
    LoopbackServer server;
    server.setReply("/slow", Reply::Silent(20000));
    server.setReply("/fast", Reply::Text("quick"));
    HttpClient http;
    // The default read timeout is 15000 ms; lowering it to 300 lets the 20000 ms silent reply fail
    // quickly, and the next get on the same client must still work.
    EXPECT_EQ(http.readTimeoutMs(), 15000);
    http.setReadTimeoutMs(300);
    std::string body, error;
    EXPECT_FALSE(http.get(server.baseUrl() + "slow", body, &error));
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(http.get(server.baseUrl() + "fast", body, &error)) << error;
    EXPECT_EQ(body, "quick");
}

TEST(HttpClient, NonHttpSchemesAreRefused)
{
    HttpClient http;
    std::string body;
    EXPECT_FALSE(http.get("file:///etc/hostname", body));
    EXPECT_TRUE(body.empty());
}

TEST(HttpClient, AbortStopsARunningGetUntilCleared)
{
    LoopbackServer server;
    server.setReply("/slow", Reply::Silent(20000));
    server.setReply("/fast", Reply::Text("quick"));
    HttpClient http;
    // The thread waits until the server has seen the request, so abort lands while get is running.
    std::thread aborter([&] {
        while (server.requestCount() == 0)
            std::this_thread::yield();
        http.abort();
    });
    std::string body;
    EXPECT_FALSE(http.get(server.baseUrl() + "slow", body));
    aborter.join();
    // Abort stays set after the failed get, so the next request fails too until clearAbort.
    EXPECT_FALSE(http.get(server.baseUrl() + "fast", body));
    http.clearAbort();
    EXPECT_TRUE(http.get(server.baseUrl() + "fast", body));
}

TEST(HttpClient, ProgressHookSeesBytesAndCanCancel)
{
    LoopbackServer server;
    server.setReply(Reply::Text(std::string(100000, 'z')));
    HttpClient http;
    std::int64_t seen = 0;
    http.setProgress([&](std::int64_t received, std::int64_t) {
        seen = received;
        return true;
    });
    std::string body;
    ASSERT_TRUE(http.get(server.baseUrl(), body));
    // The last progress call must report all 100000 bytes; a hook returning false cancels the get.
    EXPECT_EQ(seen, 100000);
    http.setProgress([](std::int64_t, std::int64_t) { return false; });
    EXPECT_FALSE(http.get(server.baseUrl(), body));
}

} // namespace
