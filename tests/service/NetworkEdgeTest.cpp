// Failures at the network edge: each yields false and the client answers
// normally on the next call.
#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;
using testsupport::Reply;

// One entry titled "ok". The error-status cases serve this same valid body, so their failure comes
// from the status alone.
const std::string GoodAnswer = "<r><total_results>1</total_results><taobaoke_items><i><title>ok</title></i>"
                               "</taobaoke_items></r>";

// refused marks the case that targets a closed port instead of the server, so the server never
// sees a /bad request.
struct EdgeCase {
    const char* name;
    Reply reply;
    bool refused = false;
};

std::vector<EdgeCase> EdgeCases()
{
    // The cases are 404 and 500 with a valid body, a redirect to /good, an HTML page with status
    // 200, an empty body, a reply that stays silent, and a refused connection.
    return {
        {"not_found", Reply::Status(404, GoodAnswer, "text/xml")},
        {"server_error", Reply::Status(500, GoodAnswer, "text/xml")},
        {"redirect", Reply::Status(302).withHeader("Location", "/good")},
        {"html_page", Reply::Status(200, "<html><head><title>Error</title></head><body><p>down<br></body></html>",
                                    "text/html")},
        {"empty_body", Reply::Xml("")},
        {"silent", Reply::Silent(10000, GoodAnswer)},
        {"refused", Reply::Xml(GoodAnswer), true},
    };
}

TEST(NetworkEdge, FailuresYieldFalseAndTheClientRecovers)
{
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.setReply("/bad", c.reply);
        server.setReply("/good", Reply::Xml(GoodAnswer));
        TTaobaoke_Items client;
        // The read timeout is kept short so the silent case ends at the client's timeout instead
        // of holding the test for the 15000 ms default.
        client.setReadTimeoutMs(1000);

        Tbk_Items_Cond cond;
        cond.pid = PublisherId;
        cond.cid = "0";
        cond.script_url = c.refused
            ? "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/bad"
            : server.baseUrl() + "bad";
        const ATbk_Items_Info* items = nullptr;
        EXPECT_FALSE(client.GetItems(cond, {}, items));
        EXPECT_EQ(items, nullptr);

        cond.script_url = server.baseUrl() + "good";
        // The same client is reused, so this shows the failure left nothing behind that blocks a
        // normal call.
        ASSERT_TRUE(client.GetItems(cond, {}, items));
        EXPECT_EQ((*items)[0].title, "ok");
        // The redirect was not followed: one request for /bad, one for /good.
        EXPECT_EQ(server.requestCount(), c.refused ? 1 : 2);
    }
}

TEST(NetworkEdge, EveryClientWaitsFifteenSecondsByDefault)
{
    TTaobaoke_Items tbk;
    TTaobao_Itemcats cats;
    TTaobao_Items items;
    TTaobaoke_Items_Convert convert;
    // Checked through the shared TServiceClient base. All four client kinds must default to a
    // 15000 ms read timeout and a positive connect timeout.
    for (const TServiceClient* client : std::initializer_list<const TServiceClient*>{&tbk, &cats, &items, &convert}) {
        EXPECT_EQ(client->readTimeoutMs(), 15000);
        EXPECT_GT(client->connectTimeoutMs(), 0);
    }
}

TEST(NetworkEdge, IncompleteConditionsSendNothing)
{
    LoopbackServer server;
    server.setReply(Reply::Xml(GoodAnswer));
    const std::string base = server.baseUrl();

    TTaobaoke_Items tbk;
    const ATbk_Items_Info* a = nullptr;
    Tbk_Items_Cond c1;
    c1.pid = PublisherId;
    c1.script_url = base + "x";
    EXPECT_FALSE(tbk.GetItems(c1, {}, a)); // neither cid nor keyword
    c1.cid = "0";
    c1.pid.clear();
    // Having a cid but no pid also fails.
    EXPECT_FALSE(tbk.GetItems(c1, {}, a));

    TTaobao_Itemcats cats;
    const ATb_Itemcats_Info* b = nullptr;
    // Categories with neither ids nor a parent cid fail, and so do categories without a script
    // URL.
    EXPECT_FALSE(cats.GetItems({PublisherId, base + "x", "", ""}, {}, b));
    EXPECT_FALSE(cats.GetItems({PublisherId, "", "", "0"}, {}, b));

    TTaobao_Items items;
    const ATb_Items_Info* c = nullptr;
    // Prices, page and order alone are not enough for item search, since q, nicks and cid are all
    // empty.
    EXPECT_FALSE(items.GetItems({PublisherId, base + "x", "", "", "", "1", "9", "1", "volume"}, {}, c));

    TTaobaoke_Items_Convert convert;
    const ATbk_Items_Convert_Info* d = nullptr;
    EXPECT_FALSE(convert.GetItems({PublisherId, base + "x", ""}, {}, d));

    // Zero requests shows that every completeness check runs before any connection. None of the
    // four pointers may be set.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(d, nullptr);
}

} // namespace
