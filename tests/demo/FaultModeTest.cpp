// Each fault mode does what it says, on the script it is set for, on the
// listener it is set for, and the real clients fail on it where they must.
#include "SmallCatalog.h"

#include "platform/HttpClient.h"
#include "service/Taobaoke_Items.h"
#include "service/ok.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FaultMode : public ::testing::Test {
protected:
    // Each test gets its own service, so a fault set in one test does not carry into the next.
    // silentMs (5000) is far above the 300 ms read timeouts used below, and slowMs (100) stays
    // well under the default 15000.
    void SetUp() override
    {
        demo::DemoServiceOptions options = demotest::smallServiceOptions();
        options.fallbackPort = 0;
        options.slowMs = 100;
        options.silentMs = 5000;
        service = std::make_unique<demo::DemoService>(options);
        std::string error;
        ASSERT_TRUE(service->start(&error)) << error;
    }

    // Counts as success only if the client succeeds and the first good is 101, so an answer that
    // parses but holds other goods is a failure.
    bool search(const std::string& base, long readTimeoutMs = 15000)
    {
        TTaobaoke_Items client;
        client.setClock([] { return static_cast<std::int64_t>(demotest::FixedStamp); });
        client.setReadTimeoutMs(readTimeoutMs);
        Tbk_Items_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = base + "taobao/tbk_items.php";
        cond.cid = "0";
        cond.keyword = "连衣裙";
        const ATbk_Items_Info* items = nullptr;
        return client.GetItems(cond, {}, items) && (*items)[0].num_iid == "101";
    }

    // Builds the signed URL the client would request without sending it, so the raw HTTP layer can
    // fetch it directly.
    std::string searchUrl(const std::string& base)
    {
        TTaobaoke_Items client;
        client.setClock([] { return static_cast<std::int64_t>(demotest::FixedStamp); });
        Tbk_Items_Cond cond;
        cond.pid = PublisherId;
        cond.script_url = base + "taobao/tbk_items.php";
        cond.cid = "0";
        return client.RequestUrl(cond, {});
    }

    std::unique_ptr<demo::DemoService> service;
};

TEST_F(FaultMode, eachModeOnTheAffiliateSearch)
{
    struct Case {
        demo::Fault fault;
        long status;           // as the HTTP layer sees it
        const char* bodyStart;  // start of the body on a 2xx answer
        bool clientSucceeds;
    };
    // Only a 200 lets get succeed; the 302 is reported as is, not followed. An HTML page,
    // malformed XML and an error_response all arrive with 200, yet the client rejects them.
    const Case cases[] = {
        {demo::Fault::None, 200, "<?xml", true},
        {demo::Fault::Slow, 200, "<?xml", true},
        {demo::Fault::NotFound, 404, "", false},
        {demo::Fault::ServerError, 500, "", false},
        {demo::Fault::Redirect, 302, "", false},
        {demo::Fault::Html, 200, "<!DOCTYPE html>", false},
        {demo::Fault::MalformedXml, 200, "<?xml", false},
        {demo::Fault::ErrorAnswer, 200, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<error_response><code>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(demo::faultName(c.fault)));
        service->setFault(demo::Script::TbkItems, c.fault);
        platform::HttpClient http;
        std::string body;
        const bool ok = http.get(searchUrl(service->baseUrl()), body);
        EXPECT_EQ(http.lastStatus(), c.status);
        EXPECT_EQ(ok, c.status == 200);
        if (ok) {
            EXPECT_EQ(body.rfind(c.bodyStart, 0), 0u) << body.substr(0, 80);
        }
        EXPECT_EQ(search(service->baseUrl()), c.clientSucceeds);
        // The other scripts are not touched.
        TOK ok1;
        SOFT_INFO info;
        EXPECT_TRUE(ok1.GetSoftInfo(service->baseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info));
    }
}

TEST_F(FaultMode, silenceOutlastsTheClientsTimeOut)
{
    // The silent answer is held for 5000 ms, so both the client and the bare HTTP layer give up at
    // their 300 ms timeouts.
    service->setFault(demo::Script::TbkItems, demo::Fault::Silent);
    EXPECT_FALSE(search(service->baseUrl(), 300));
    platform::HttpClient http;
    http.setReadTimeoutMs(300);
    std::string body;
    EXPECT_FALSE(http.get(searchUrl(service->baseUrl()), body));
    // Stopping ends the held requests instead of waiting them out.
    service->stop();
    EXPECT_FALSE(service->running());
}

TEST_F(FaultMode, faultsBelongToOneListener)
{
    // The fault is set on the primary listener only, so the fallback still serves the same script
    // normally.
    service->setFault(demo::Script::TbkItems, demo::Fault::ServerError, demo::Listener::Primary);
    EXPECT_FALSE(search(service->baseUrl()));
    EXPECT_TRUE(search(service->fallbackBaseUrl()));
}

TEST_F(FaultMode, refusedConnectionsAndBackOnTheSamePort)
{
    const int port = service->port();
    // Refusing keeps the port. A status of 0 means no HTTP answer arrived at all; turning refusal
    // off again serves on that same port.
    ASSERT_TRUE(service->setRefusing(demo::Listener::Primary, true));
    EXPECT_EQ(service->port(), port);
    platform::HttpClient http;
    std::string body, error;
    EXPECT_FALSE(http.get(service->baseUrl() + "taobao/III/count.html", body, &error));
    EXPECT_EQ(http.lastStatus(), 0);
    EXPECT_TRUE(search(service->fallbackBaseUrl()));

    ASSERT_TRUE(service->setRefusing(demo::Listener::Primary, false));
    EXPECT_EQ(service->port(), port);
    EXPECT_TRUE(search(service->baseUrl()));
}

TEST_F(FaultMode, primaryRefusingFromTheStartLeavesTheFallback)
{
    // The fixture's service is stopped before the refusing one is started.
    service->stop();
    demo::DemoServiceOptions options = demotest::smallServiceOptions();
    options.fallbackPort = 0;
    options.refusePrimary = true;
    demo::DemoService refusing(options);
    std::string error;
    ASSERT_TRUE(refusing.start(&error)) << error;
    // The refused primary still reports a port, so its base URL can be built and tried.
    ASSERT_GT(refusing.port(), 0);

    TOK ok;
    SOFT_INFO info;
    EXPECT_FALSE(ok.GetSoftInfo(refusing.baseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info));
    EXPECT_TRUE(ok.GetSoftInfo(refusing.fallbackBaseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info));
    EXPECT_EQ(info.Version, "20100805");
}

TEST_F(FaultMode, softwareInfoFaults)
{
    struct Case {
        demo::Fault fault;
        bool result;
        const char* version;
    };
    const Case cases[] = {
        {demo::Fault::None, true, "20100805"},
        {demo::Fault::ErrorAnswer, false, ""},  // the text "error"
        {demo::Fault::MalformedXml, true, ""},  // not UTF-8: read as empty
        {demo::Fault::ServerError, false, ""},
        {demo::Fault::Redirect, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(demo::faultName(c.fault)));
        service->setFault(demo::Script::SoftInfo, c.fault);
        TOK ok;
        SOFT_INFO info;
        EXPECT_EQ(ok.GetSoftInfo(service->baseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info), c.result);
        // Version is compared even when the call fails, so on those rows it must stay empty.
        EXPECT_EQ(info.Version, c.version);
    }
}

TEST_F(FaultMode, controlEndpointSetsFaults)
{
    platform::HttpClient http;
    std::string body;
    // The control endpoint takes the script name, the fault mode ("500" for a server error) and
    // the listener; here it faults only the primary.
    ASSERT_TRUE(http.get(service->baseUrl() + "control/fault?script=tbk_items&mode=500&port=primary", body));
    EXPECT_FALSE(search(service->baseUrl()));
    EXPECT_TRUE(search(service->fallbackBaseUrl()));

    // An unknown mode is answered with status 400, and an unknown script name is refused too.
    EXPECT_FALSE(http.get(service->baseUrl() + "control/fault?script=tbk_items&mode=sometimes", body));
    EXPECT_EQ(http.lastStatus(), 400);
    EXPECT_FALSE(http.get(service->baseUrl() + "control/fault?script=nothing&mode=500", body));

    // Mode "none" clears the fault, and the primary serves normally again.
    ASSERT_TRUE(http.get(service->baseUrl() + "control/fault?script=tbk_items&mode=none", body));
    EXPECT_TRUE(search(service->baseUrl()));
}

TEST(FaultNames, roundTrip)
{
    // Every fault and script must map back to itself through its name, while an unknown name
    // yields a result that tests false.
    for (auto fault : {demo::Fault::None, demo::Fault::Slow, demo::Fault::Silent, demo::Fault::NotFound,
                       demo::Fault::ServerError, demo::Fault::Redirect, demo::Fault::Html,
                       demo::Fault::MalformedXml, demo::Fault::ErrorAnswer})
        EXPECT_EQ(demo::faultByName(demo::faultName(fault)), fault);
    for (auto script : {demo::Script::Itemcats, demo::Script::TbkItems, demo::Script::TbItems,
                        demo::Script::ItemsConvert, demo::Script::SoftInfo, demo::Script::Channel,
                        demo::Script::Events, demo::Script::Count, demo::Script::Pictures, demo::Script::Archive})
        EXPECT_EQ(demo::scriptByName(demo::scriptName(script)), script);
    EXPECT_FALSE(demo::faultByName("sometimes"));
}

} // namespace
