// The side pages, the counter page, the item and shop pages the links lead
// to, the pictures in their sizes and the update archive.
#include "SmallCatalog.h"

#include "platform/HttpClient.h"
#include "service/Taobaoke_Items.h"
#include "service/ok.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef QINGYOU_DEMO_QT_GUI
#include <QImage>
#endif

namespace {

// Each test gets a fresh service on the small catalog and a temporary archive file; SetUp writes
// the archive before starting the service, and TearDown stops the service before deleting the file
// it serves.
class PagesAndPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::DemoServiceOptions options = demotest::smallServiceOptions();
        // The fallback listener also gets port 0, and the counter test reaches it through
        // fallbackBaseUrl.
        options.fallbackPort = 0;
        // The process id in the file name keeps test processes running side by side from writing
        // the same archive.
        archive = std::filesystem::temp_directory_path() / ("demo-archive-" + std::to_string(::getpid()) + ".zip");
        std::ofstream(archive, std::ios::binary) << archiveBytes;
        options.archivePath = archive.string();
        // These values must come back in the software info answer checked by
        // softwareInfoNamesTheServedArchive.
        options.version = "20100901";
        options.packageName = "qingyou2";
        service = std::make_unique<demo::DemoService>(options);
        std::string error;
        ASSERT_TRUE(service->start(&error)) << error;
    }
    void TearDown() override
    {
        service.reset();
        std::filesystem::remove(archive);
    }

    // The success flag of http.get is not used: callers read the status from lastStatus, and a
    // refused request gives whatever body the client left, which HttpClientTest expects to be
    // empty.
    std::string get(const std::string& url, long* status = nullptr)
    {
        platform::HttpClient http;
        std::string body;
        http.get(url, body);
        if (status)
            *status = http.lastStatus();
        return body;
    }

    // The explicit length 14 keeps the leading NUL byte, which the C-string constructor would stop
    // at; with the 0xFF byte this makes the download comparison byte-exact.
    const std::string archiveBytes = std::string("PK\x03\x04", 4) + std::string("\0\x01\x02\xFF zip bytes", 14);
    std::filesystem::path archive;
    std::unique_ptr<demo::DemoService> service;
};

TEST_F(PagesAndPictures, sidePagesLinkToLivePagesAndPictures)
{
    // Only the first item link and the first picture on each side page are followed, and each must
    // answer 200.
    for (const char* path : {"taobao/III/pindao.html", "taobao/III/huodong.html"}) {
        SCOPED_TRACE(path);
        long status = 0;
        const std::string page = get(service->baseUrl() + path, &status);
        ASSERT_EQ(status, 200);
        EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
        const std::string itemLink = "href=\"" + service->baseUrl() + "item/";
        const auto link = page.find(itemLink);
        ASSERT_NE(link, std::string::npos);
        // 6 skips the href=" prefix, so target starts at the base URL and ends before the closing
        // quote.
        const auto start = link + 6;
        const std::string target = page.substr(start, page.find('"', start) - start);
        get(target, &status);
        EXPECT_EQ(status, 200) << target;
        const auto img = page.find("<img src=\"");
        ASSERT_NE(img, std::string::npos);
        // 10 is the length of <img src=", so picture is the URL between the quotes.
        const std::string picture = page.substr(img + 10, page.find('"', img + 10) - img - 10);
        EXPECT_FALSE(get(picture, &status).empty());
        EXPECT_EQ(status, 200) << picture;
    }
}

TEST_F(PagesAndPictures, counterPageHitsAreCountedPerListener)
{
    get(service->baseUrl() + "taobao/III/count.html");
    get(service->baseUrl() + "taobao/III/count.html");
    get(service->fallbackBaseUrl() + "taobao/III/count.html");
    // Hits are kept per listener: two primary requests and one fallback request give 2 and 1, and
    // the call without a listener sums them to 3.
    EXPECT_EQ(service->hits("taobao/III/count.html", demo::Listener::Primary), 2);
    EXPECT_EQ(service->hits("taobao/III/count.html", demo::Listener::Fallback), 1);
    EXPECT_EQ(service->hits("taobao/III/count.html"), 3);
    // A page never requested counts 0, and after resetHits the counted page reads 0 again.
    EXPECT_EQ(service->hits("taobao/III/pindao.html"), 0);
    service->resetHits();
    EXPECT_EQ(service->hits("taobao/III/count.html"), 0);
}

TEST_F(PagesAndPictures, itemAndShopPagesShowTheGoodEscaped)
{
    long status = 0;
    const std::string item = get(service->baseUrl() + "item/104.html", &status);
    EXPECT_EQ(status, 200);
    EXPECT_NE(item.find("Nokia N97 诺基亚 智能手机"), std::string::npos);
    // Good 104 costs 299900 cents in the small catalog, so the page must show 2999.00 after the
    // currency sign.
    EXPECT_NE(item.find("￥2999.00"), std::string::npos);
    EXPECT_NE(item.find("newrank/s_blue_3.gif"), std::string::npos);

    const std::string shop = get(service->baseUrl() + "shop/1.html", &status);
    EXPECT_EQ(status, 200);
    EXPECT_NE(shop.find("小米的店"), std::string::npos);

    // Unknown ids, a path holding markup and an unknown prefix all give 404, and none of those
    // answers may hold <script> unescaped.
    for (const char* path : {"item/999.html", "shop/99.html", "item/<script>.html", "nothing/here"}) {
        SCOPED_TRACE(path);
        const std::string page = get(service->baseUrl() + path, &status);
        EXPECT_EQ(status, 404);
        EXPECT_EQ(page.find("<script>"), std::string::npos);
    }
}

// Width and height from a GIF's header or a JPEG's frame header.
std::pair<int, int> pictureSize(const std::string& bytes)
{
    // A GIF stores width and height as little-endian 16-bit values at bytes 6 to 9, e.g. bytes
    // 0x50 0x00 give width 80; size above 10 keeps index 9 in range.
    if (bytes.rfind("GIF89a", 0) == 0 && bytes.size() > 10)
        return {static_cast<unsigned char>(bytes[6]) | static_cast<unsigned char>(bytes[7]) << 8,
                static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8};
    // A JPEG is walked segment by segment after its two-byte start marker; each segment begins
    // with 0xFF, a marker byte and a big-endian length that counts its own two bytes, so the next
    // one is 2 + length further on, and i + 9 < size keeps reads up to i + 8 in range.
    for (std::size_t i = 2; i + 9 < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) != 0xFF)
            break;
        const unsigned char marker = static_cast<unsigned char>(bytes[i + 1]);
        const int length = static_cast<unsigned char>(bytes[i + 2]) << 8 | static_cast<unsigned char>(bytes[i + 3]);
        // Frame markers C0 to C2 hold the height at i+5..i+6 and the width at i+7..i+8, both
        // big-endian; the pair is returned width first.
        if (marker >= 0xC0 && marker <= 0xC2)
            return {static_cast<unsigned char>(bytes[i + 7]) << 8 | static_cast<unsigned char>(bytes[i + 8]),
                    static_cast<unsigned char>(bytes[i + 5]) << 8 | static_cast<unsigned char>(bytes[i + 6])};
        i += 2 + static_cast<std::size_t>(length);
    }
    // Any other input, including a stream that loses the 0xFF sync, gives {0, 0}, which matches no
    // expected size.
    return {0, 0};
}

TEST_F(PagesAndPictures, picturesInTheirSizes)
{
    struct Case {
        std::string path;
        int width, height;
    };
    std::vector<Case> cases = {
        {"pics/101.jpg_sum.jpg", 80, 80},
        {"pics/101.jpg_160x160.jpg", 160, 160},
        {"pics/101.jpg", 310, 310},
    };
    // Credit pictures are 16 high and 16 × (i % 5 + 1) wide, e.g. index 7 gives 48 and index 5
    // starts again at 16.
    for (std::size_t i = 0; i < CreditImages.size(); ++i)
        cases.push_back({"newrank/" + std::string(CreditImages[i]), 16 * static_cast<int>(i % 5 + 1), 16});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        long status = 0;
        const std::string bytes = get(service->baseUrl() + c.path, &status);
        ASSERT_EQ(status, 200);
        EXPECT_EQ(pictureSize(bytes), std::make_pair(c.width, c.height));
#ifdef QINGYOU_DEMO_QT_GUI
        // The bytes decode as a whole picture, not only a header.
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())));
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
#endif
    }
    // Names outside the served set, including a wrong extension, must answer 404.
    for (const char* path : {"pics/999.jpg", "pics/101.png", "newrank/b_red_6.gif", "newrank/x.gif"}) {
        long status = 0;
        get(service->baseUrl() + path, &status);
        EXPECT_EQ(status, 404) << path;
    }
}

#ifdef QINGYOU_DEMO_QT_GUI
TEST_F(PagesAndPictures, creditPictureShowsItsSymbolOnTransparentGround)
{
    // A corner pixel must be fully transparent, while the centre at (8, 8) must be opaque and
    // mostly red.
    const std::string bytes = get(service->baseUrl() + "newrank/b_red_1.gif");
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    const QRgb middle = image.pixel(8, 8);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_GT(qRed(middle), 200);
    EXPECT_LT(qGreen(middle), 100);
}
#endif

TEST_F(PagesAndPictures, softwareInfoNamesTheServedArchive)
{
    TOK ok;
    SOFT_INFO info;
    // GetSoftInfo reads ok_list.php for the publisher id; the fields must echo the options set in
    // SetUp.
    ASSERT_TRUE(ok.GetSoftInfo(service->baseUrl() + "taobao/III/OK/ok_list.php", PublisherId, info));
    EXPECT_EQ(info.Version, "20100901");
    EXPECT_EQ(info.PackageName, "qingyou2");
    // The download URL carries the archive's own file name, process id included, under download/.
    EXPECT_EQ(info.DownloadUrl, service->baseUrl() + "download/" + archive.filename().string());
    long status = 0;
    // The served bytes must equal archiveBytes exactly, NUL and 0xFF included, while any other
    // name under download/ gives 404.
    EXPECT_EQ(get(info.DownloadUrl, &status), archiveBytes);
    EXPECT_EQ(status, 200);
    get(service->baseUrl() + "download/other.zip", &status);
    EXPECT_EQ(status, 404);
}

} // namespace
