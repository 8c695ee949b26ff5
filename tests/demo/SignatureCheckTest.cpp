// The service checks every signed request on its own: one changed byte of
// the signature, the stamp or a signed value, an unknown publisher id or a
// stamp too far from its clock gets the open API's error answer.
#include "SmallCatalog.h"

#include "demo/Signature.h"
#include "platform/HttpClient.h"
#include "service/Taobao_Itemcats.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"
#include "service/Taobaoke_Items_Convert.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Each test starts its own service on the small catalog, whose clock is fixed at FixedStamp, so a
// URL signed at that stamp falls inside its window.
class SignatureCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(service.start(&error)) << error;
    }

    std::string get(const std::string& url)
    {
        platform::HttpClient http;
        std::string body, error;
        // Only the transport must succeed; refusals come back as answers and are checked by their
        // error code.
        EXPECT_TRUE(http.get(url, body, &error)) << error;
        return body;
    }

    static std::int64_t fixed() { return demotest::FixedStamp; }

    // A valid URL of the affiliate search, as the client builds it.
    std::string searchUrl(const std::string& keyword = "连衣裙", std::int64_t stamp = demotest::FixedStamp,
                          const std::string& pid = PublisherId)
    {
        TTaobaoke_Items client;
        // With the client clock fixed, the stamp in the URL, and with it the signature, depends
        // only on the arguments.
        client.setClock([stamp] { return stamp; });
        Tbk_Items_Cond cond;
        cond.pid = pid;
        cond.script_url = service.baseUrl() + "taobao/tbk_items.php";
        cond.cid = "0";
        cond.keyword = keyword;
        cond.area = "江苏,浙江,上海";
        cond.page_no = "1";
        cond.sort = "price_asc";
        return client.RequestUrl(cond, {});
    }

    demo::DemoService service{demotest::smallServiceOptions()};
};

// A pattern that is not found records a failure and returns the text unchanged, so a case cannot
// pass by leaving the URL as it was.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to)
{
    const auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos)
        text.replace(pos, from.size(), to);
    return text;
}

std::string errorCode(const std::string& body)
{
    const auto start = body.find("<error_response><code>");
    if (start == std::string::npos)
        return "";
    // 22 is the length of "<error_response><code>"; the code runs to the next '<', and an answer
    // without that opening gives "".
    const auto from = start + 22;
    return body.substr(from, body.find('<', from) - from);
}

TEST_F(SignatureCheck, md5OfKnownTexts)
{
    // Digests of two fixed texts, in lowercase hex.
    EXPECT_EQ(demo::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(demo::md5Hex("0"), "cfcd208495d565ef66e7dff9f98764da");
}

TEST_F(SignatureCheck, oneChangedByteIsRefused)
{
    const std::string url = searchUrl();
    ASSERT_EQ(errorCode(get(url)), "");
    ASSERT_NE(get(url).find("<total_results>"), std::string::npos);

    // The signature is taken as everything after "&sign=", so it must be the last parameter.
    const std::string sign = url.substr(url.find("&sign=") + 6);
    const std::string stamp = std::to_string(demotest::FixedStamp);
    struct Case {
        const char* name;
        std::string url;
        const char* code;
    };
    std::string otherSign = sign;
    // Switching the last character between '0' and '1' always gives a different signature of the
    // same length.
    otherSign.back() = otherSign.back() == '0' ? '1' : '0';
    std::string upperSign = sign;
    for (char& ch : upperSign)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string otherStamp = stamp;
    // Changing the last digit moves the stamp by at most nine seconds, still inside the window, so
    // only the signature can refuse it, hence 25 rather than 31.
    otherStamp.back() = otherStamp.back() == '0' ? '1' : '0';
    // An upper-case signature is refused only when it has letters, since otherwise it equals the
    // original; a missing stamp gives 30; dropping nick from the field list is accepted because
    // fields is not signed.
    const Case cases[] = {
        {"signature", replaceOnce(url, "&sign=" + sign, "&sign=" + otherSign), "25"},
        {"signature in upper case", replaceOnce(url, "&sign=" + sign, "&sign=" + upperSign), upperSign == sign ? "" : "25"},
        {"signature missing", replaceOnce(url, "&sign=" + sign, ""), "25"},
        {"stamp", replaceOnce(url, "&stamp=" + stamp, "&stamp=" + otherStamp), "25"},
        {"stamp missing", replaceOnce(url, "&stamp=" + stamp, ""), "30"},
        {"keyword byte", replaceOnce(url, "&keyword=%E8", "&keyword=%E9"), "25"},
        {"area byte", replaceOnce(url, "&area=%E6", "&area=%E7"), "25"},
        {"page", replaceOnce(url, "&page_no=1", "&page_no=2"), "25"},
        {"sort", replaceOnce(url, "&sort=price_asc", "&sort=price_desc"), "25"},
        {"category", replaceOnce(url, "cid=0", "cid=1"), "25"},
        {"added signed value", replaceOnce(url, "&stamp=", "&guarantee=true&stamp="), "25"},
        {"unsigned field list", replaceOnce(url, "fields=nick,", "fields="), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCode(get(c.url)), c.code);
    }
}

TEST_F(SignatureCheck, publisherIdMustBeKnown)
{
    // An unknown publisher id gives 29, and a URL without pid gives 28.
    EXPECT_EQ(errorCode(get(searchUrl("连衣裙", fixed(), "mm_99999999_0_0"))), "29");
    EXPECT_EQ(errorCode(get(replaceOnce(searchUrl(), "&pid=" + PublisherId, ""))), "28");
}

TEST_F(SignatureCheck, stampWithinTenMinutesOfTheServiceClock)
{
    const struct {
        std::int64_t offset;
        const char* code;
    } cases[] = {{0, ""}, {600, ""}, {-600, ""}, {601, "31"}, {-601, "31"}, {-86400, "31"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(errorCode(get(searchUrl("连衣裙", fixed() + c.offset))), c.code);
    }
}

TEST_F(SignatureCheck, everySignedScriptChecksItsOwnValues)
{
    // All three clients sign at FixedStamp, the service's own clock.
    const auto clock = [] { return static_cast<std::int64_t>(demotest::FixedStamp); };
    TTaobao_Itemcats cats;
    cats.setClock(clock);
    Tb_Itemcats_Cond catsCond{PublisherId, service.baseUrl() + "taobao/tb_itemcats.php", "", "1"};
    TTaobao_Items items;
    items.setClock(clock);
    Tb_Items_Cond itemsCond;
    itemsCond.pid = PublisherId;
    itemsCond.script_url = service.baseUrl() + "taobao/tb_items.php";
    itemsCond.nicks = "小米的店";
    itemsCond.order_by = "volume";
    TTaobaoke_Items_Convert convert;
    convert.setClock(clock);
    Tbk_Items_Convert_Cond convertCond{PublisherId, service.baseUrl() + "taobao/tbk_items_convert.php", "101,104,"};

    struct Case {
        const char* name;
        std::string url;
        std::string from, to;  // one signed value changed
    };
    // Each script's URL is checked first as built, where it must pass, then with one signed value
    // changed, which must give 25.
    const Case cases[] = {
        {"categories", cats.RequestUrl(catsCond, {}), "parent_cid=1", "parent_cid=2"},
        {"seller goods", items.RequestUrl(itemsCond, {}), "&nicks=%E5", "&nicks=%E6"},
        {"seller goods order", items.RequestUrl(itemsCond, {}), "order_by=volume", "order_by=price"},
        {"link conversion", convert.RequestUrl(convertCond, {}), "num_iids=101,104,", "num_iids=101,105,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.url.empty());
        EXPECT_EQ(errorCode(get(c.url)), "");
        EXPECT_EQ(errorCode(get(replaceOnce(c.url, c.from, c.to))), "25");
    }
}

} // namespace
