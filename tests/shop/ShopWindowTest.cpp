// The seller list, the shop view and the side pages in the real window under
// Xvfb, against the demo service with a small catalog of our own. A loopback
// front stands before the service: it counts every request and lets a test
// answer one script itself (a failure, a conversion that leaves ids out).
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "demo/DemoService.h"
#include "platform/HttpClient.h"
#include "platform/skin/ButtonLabel.h"
#include "platform/skin/SkinNotebook.h"
#include "service/Taobaoke_Items.h"
#include "support/LoopbackServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr int Wait = 30000; // upper bound of a wait, never a speed check

// Paths the front counts: one shop's goods, the click-link conversion and the goods search.
const std::string TbItems = "/taobao/tb_items.php";
const std::string Convert = "/taobao/tbk_items_convert.php";
const std::string TbkItems = "/taobao/tbk_items.php";

// Sellers of the catalog: eight small ones, then one with 40 goods and one
// with 41. Their goods rank so that the first result page holds them all.
struct SellerPlan {
    const char* nick;
    int goods;
};
const SellerPlan Sellers[] = {
    {"小店零", 2}, {"小店一", 2}, {"小店二", 2}, {"小店三", 2}, {"小店四", 2},
    {"小店五", 2}, {"小店六", 2}, {"小店七", 2}, {"整页四十", 40}, {"多页四十一", 41},
};
// The two big sellers of Sellers, looked up by nick.
const std::string FortyNick = "整页四十";
const std::string FortyOneNick = "多页四十一";

std::shared_ptr<const demo::Catalog> makeCatalog()
{
    // Every good goes into category 16.
    auto catalog = std::make_shared<demo::Catalog>();
    catalog->addCategory(16, 0, "女装");
    std::uint64_t id = 500000;
    int rank = 0;
    for (const SellerPlan& plan : Sellers) {
        demo::Seller seller;
        seller.nick = plan.nick;
        // Ranks 0 to 9 give credits 1 to 10, each a score that maps to a credit picture.
        seller.credit = 1 + rank % 20;
        seller.state = "浙江";
        seller.city = "杭州";
        const std::uint32_t s = catalog->addSeller(seller);
        for (int g = 0; g < plan.goods; ++g) {
            demo::Good good;
            good.numIid = ++id;
            good.title = std::string(plan.nick) + " 好货 " + std::to_string(g);
            good.priceCents = 1000;
            good.seller = s;
            good.cid = 16;
            // Small sellers first, then the two big ones alternating.
            good.volume = 1000 - g; // the shop lists by sales, so in catalog order
            // Small seller r, good g scores 5000 - 10r - g (seller 3, good 1 gives 4969), all
            // above 1000, so small sellers come first. The forty-seller's good g scores 1000 - 2g
            // and the forty-one's 999 - 2g, so their goods alternate: 1000, 999, 998, 997.
            good.commissionNum = plan.goods == 2 ? 5000 - rank * 10 - g : 1000 - 2 * g - (plan.goods == 41);
            good.commissionRateBp = 500;
            good.stock = 10;
            good.listTime = 1280000000;
            catalog->addGood(good);
        }
        ++rank;
    }
    std::string error;
    // A catalog that cannot be finished stops the whole run.
    if (!catalog->finish(&error))
        qFatal("catalog: %s", error.c_str());
    return catalog;
}

using testsupport::Reply;
using testsupport::SeenRequest;

// The demo service behind a counting front with per-script overrides.
class Services final {
public:
    Services()
    {
        demo::DemoServiceOptions options;
        options.catalog = makeCatalog();
        m_demo = std::make_unique<demo::DemoService>(options);
        std::string error;
        if (!m_demo->start(&error))
            qFatal("demo service: %s", error.c_str());
        // The front passes every request to answer(): an override for its path if one is set, else
        // the demo service.
        m_front.setHandler([this](const SeenRequest& seen) { return answer(seen); });
    }

    std::string baseUrl() const { return m_front.baseUrl(); }
    demo::DemoService& demo() { return *m_demo; }

    // Answers `path` with `reply` instead of the service; an empty reply
    // function hands the path back to the service.
    void answerWith(const std::string& path, std::function<Reply(const SeenRequest&)> reply)
    {
        // The same mutex guards the map in answer(), where requests read it.
        const std::lock_guard lock(m_mutex);
        if (reply)
            m_overrides[path] = std::move(reply);
        else
            m_overrides.erase(path);
    }

    // Counts every request the front saw for the path, overridden or forwarded alike.
    int count(const std::string& path) const
    {
        int n = 0;
        for (const SeenRequest& seen : m_front.requests())
            n += seen.path == path;
        return n;
    }
    // Target, path with query, of the latest request for the path; empty when none came.
    std::string lastTarget(const std::string& path) const
    {
        std::string target;
        for (const SeenRequest& seen : m_front.requests())
            if (seen.path == path)
                target = seen.target;
        return target;
    }

private:
    Reply answer(const SeenRequest& seen)
    {
        {
            const std::lock_guard lock(m_mutex);
            // The override runs with the lock still held, so it must not call answerWith.
            const auto it = m_overrides.find(seen.path);
            if (it != m_overrides.end())
                return it->second(seen);
        }
        platform::HttpClient http;
        std::string body;
        // Forwards the target, less its leading slash, to the demo service; on failure the
        // service's status is passed on, or 502 when none was received.
        if (!http.get(m_demo->baseUrl() + seen.target.substr(1), body))
            return Reply::Status(http.lastStatus() ? int(http.lastStatus()) : 502);
        // Success is always returned as UTF-8 XML.
        return Reply::Status(200, body, "text/xml; charset=utf-8");
    }

    std::unique_ptr<demo::DemoService> m_demo;
    testsupport::LoopbackServer m_front;
    mutable std::mutex m_mutex;
    std::map<std::string, std::function<Reply(const SeenRequest&)>> m_overrides;
};

// Blocks in a local event loop until the script's callback or Wait ms; on timeout the result stays
// an invalid QVariant, which reads as 0 or an empty string.
QVariant runJs(TWebBrowser* browser, const QString& script)
{
    QVariant result;
    QEventLoop loop;
    browser->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        loop.quit();
    });
    QTimer::singleShot(Wait, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// Clicks the index-th element matching selector, as a user would.
void clickInPage(TWebBrowser* browser, const QString& selector, int index)
{
    // The selector goes inside single quotes, so it must not contain one.
    runJs(browser, QStringLiteral("document.querySelectorAll('%1')[%2].click()").arg(selector).arg(index));
}

int countInPage(TWebBrowser* browser, const QString& selector)
{
    // Number of matching elements; 0 when the script times out.
    return runJs(browser, QStringLiteral("document.querySelectorAll('%1').length").arg(selector)).toInt();
}

// The page's visible text, or an empty string before the body exists.
QString pageText(TWebBrowser* browser) { return runJs(browser, QStringLiteral("document.body ? document.body.innerText : ''")).toString(); }

} // namespace

// Each test gets a fresh service and window from init() and loses them in cleanup(), so request
// counts include those made at start-up.
class TestShopWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowClick_opensThatSlotAndKeepsTheList();
    void returningToASeller_showsItsLastPageWithoutRequest();
    void pagingStates_fortyAndFortyOneGoods_data();
    void pagingStates_fortyAndFortyOneGoods();
    void pageBoxAndLastButton_fetchTheChosenPage();
    void failedNextPage_keepsThePageAndAsksAgain();
    void failedOpen_handsTheShopToTheDefaultBrowser();
    void displayMode_redrawsWithoutRequest();
    void goodClick_convertsThePageOnce();
    void goodClick_missingFromAnswer_opensTheShop();
    void goodClick_failedConversion_isTriedAgain();
    void keysInShopBrowser_reachThePage();
    void sidePages_areRequestedOnce();
    void treePage_closesTheShopAndEnterSearchesAgain();

private:
    // Index of the seller slot holding nick, -1 when none does.
    int slotOf(const std::string& nick) const;
    // Clicks seller row `row` of web2; true when the shop then shows it.
    bool openRow(int row);
    bool openSeller(const std::string& nick) { return openRow(slotOf(nick)); }
    // Waits until webShop shows `goods` goods whose first title starts with
    // the text given.
    bool shopShows(int goods, const QString& firstTitle);
    void clickButton(QToolButton* button);

    // Built in init() before the form, and reset in cleanup() after it.
    std::unique_ptr<Services> m_services;
    std::unique_ptr<TForm1> m_form;
    QList<QUrl> m_opened; // what went to the default browser
};

void TestShopWindow::init()
{
    m_opened.clear();
    // Every URL the window hands to the default browser is recorded here instead of opened.
    SetNewWindowHandler([this](const QUrl& url) { m_opened.append(url); });
    m_services = std::make_unique<Services>();
    // The server address and the start-up fallback both point at the front, so every request
    // passes through it and is counted.
    ServerBaseUrl = m_services->baseUrl();
    StartupFallbackUrl() = m_services->baseUrl();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->bsSkinNotebook1->setActivePage(1); // "淘宝卖家"
    // The start-up search fills the first tab and the seller list.
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->Shops[9].Nick.empty(), Wait);
    // Ten anchors, one per seller, mean web2 has drawn the whole list.
    QTRY_COMPARE_WITH_TIMEOUT(countInPage(m_form->web2, QStringLiteral("a")), 10, Wait);
}

void TestShopWindow::cleanup()
{
    // The window goes before the services it calls, and the browser handler is cleared last.
    m_form.reset();
    m_services.reset();
    SetNewWindowHandler({});
}

int TestShopWindow::slotOf(const std::string& nick) const
{
    for (int k = 0; k < int(m_form->Shops.size()); ++k)
        if (m_form->Shops[k].Nick == nick)
            return k;
    return -1;
}

bool TestShopWindow::openRow(int row)
{
    if (row < 0)
        return false;
    clickInPage(m_form->web2, QStringLiteral("a"), row);
    // Row and slot indices match, since row k opens slot k.
    return QTest::qWaitFor([&] { return m_form->Panel9->isVisible() && m_form->ShopIndex == row; }, Wait);
}

bool TestShopWindow::shopShows(int goods, const QString& firstTitle)
{
    const bool shown = QTest::qWaitFor(
        [&] {
            return countInPage(m_form->webShop, QStringLiteral(".div_title > a")) == goods
                && runJs(m_form->webShop, QStringLiteral("document.querySelector('.div_title > a').innerText"))
                       .toString()
                       .startsWith(firstTitle);
        },
        Wait);
    // On timeout, log what the shop view does show, to ease diagnosis.
    if (!shown)
        qWarning() << "webShop shows" << countInPage(m_form->webShop, QStringLiteral(".div_title > a")) << "goods:"
                   << pageText(m_form->webShop).left(300);
    return shown;
}

void TestShopWindow::clickButton(QToolButton* button)
{
    // A failed QVERIFY here returns only from this helper: the failure is recorded and the calling
    // test goes on.
    QVERIFY(button->isEnabled());
    button->click();
}

void TestShopWindow::rowClick_opensThatSlotAndKeepsTheList()
{
    const QString listUrl = m_form->web2->LocationURL();
    const std::string nick = m_form->Shops[7].Nick;
    QVERIFY(!nick.empty());

    QVERIFY(openRow(7));
    // Opening a seller fetches page 1 once, and start-up made no such request.
    QCOMPARE(m_services->count(TbItems), 1);
    QVERIFY(m_services->lastTarget(TbItems).find("page_no=1") != std::string::npos);
    // Small sellers have two goods, and their titles start with the nick.
    QVERIFY(shopShows(2, QString::fromStdString(nick)));
    // Button1 is hidden while the shop panel is open.
    QVERIFY(m_form->Button1->isHidden());

    // web2 still shows the list, under its own address.
    QCOMPARE(m_form->web2->LocationURL(), listUrl);
    QCOMPARE(countInPage(m_form->web2, QStringLiteral("a")), 10);
    QVERIFY(pageText(m_form->web2).contains(QString::fromStdString("卖家：" + nick)));
}

void TestShopWindow::returningToASeller_showsItsLastPageWithoutRequest()
{
    // Open the forty-one seller and page forward to its second page.
    QVERIFY(openSeller(FortyOneNick));
    const int a = m_form->ShopIndex;
    clickButton(m_form->bsSkinButtonLabel2); // 下页
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick)));
    QCOMPARE(m_form->Shops[a].PageNo, 2);

    QVERIFY(openSeller(FortyNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyNick)));
    const int requests = m_services->count(TbItems);
    // Open the forty-one seller, page forward, open the forty seller: three shop requests.
    QCOMPARE(requests, 3);

    QVERIFY(openSeller(FortyOneNick));
    // Coming back shows page 2 from the slot's cache: no new request, the page box on "2", back
    // enabled and forward disabled.
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
    QCOMPARE(m_services->count(TbItems), requests);
    QCOMPARE(m_form->ComboBox1->currentText(), QStringLiteral("2"));
    QVERIFY(m_form->bsSkinButtonLabel1->isEnabled());
    QVERIFY(!m_form->bsSkinButtonLabel2->isEnabled());
}

void TestShopWindow::pagingStates_fortyAndFortyOneGoods_data()
{
    QTest::addColumn<QString>("nick");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("goods");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("pageBox");
    const QStringList one = {QStringLiteral("1")};
    const QStringList two = {QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("40 goods") << QString::fromStdString(FortyNick) << 1 << 40 << false << false << one;
    QTest::newRow("41 goods, page 1") << QString::fromStdString(FortyOneNick) << 1 << 40 << false << true << two;
    QTest::newRow("41 goods, page 2") << QString::fromStdString(FortyOneNick) << 2 << 1 << true << false << two;
}

void TestShopWindow::pagingStates_fortyAndFortyOneGoods()
{
    QFETCH(QString, nick);
    QFETCH(int, page);
    QFETCH(int, goods);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    QFETCH(QStringList, pageBox);

    QVERIFY(openSeller(nick.toStdString()));
    // Page 2 is reached with one press of the next button.
    if (page == 2)
        clickButton(m_form->bsSkinButtonLabel2);
    QVERIFY(shopShows(goods, nick));
    QCOMPARE(m_form->Shops[m_form->ShopIndex].PageCount, int(pageBox.size()));
    // bsSkinButtonLabel4 and 1 move back, 3 and 2 move forward, and each pair shares one enabled
    // state.
    QCOMPARE(m_form->bsSkinButtonLabel4->isEnabled(), back);
    QCOMPARE(m_form->bsSkinButtonLabel1->isEnabled(), back);
    QCOMPARE(m_form->bsSkinButtonLabel2->isEnabled(), forward);
    QCOMPARE(m_form->bsSkinButtonLabel3->isEnabled(), forward);
    QStringList entries;
    for (int i = 0; i < m_form->ComboBox1->count(); ++i)
        entries << m_form->ComboBox1->itemText(i);
    // One page box entry per page, selected at the page shown.
    QCOMPARE(entries, pageBox);
    QCOMPARE(m_form->ComboBox1->currentIndex(), page - 1);
}

void TestShopWindow::pageBoxAndLastButton_fetchTheChosenPage()
{
    QVERIFY(openSeller(FortyOneNick));
    clickButton(m_form->bsSkinButtonLabel3); // 尾页
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
    QVERIFY(m_services->lastTarget(TbItems).find("page_no=2") != std::string::npos);
    clickButton(m_form->bsSkinButtonLabel4); // 首页
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick + " 好货 0")));

    // The page box as the user picks from it.
    m_form->ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the user's choice is emitted by hand.
    emit m_form->ComboBox1->activated(1);
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
    QCOMPARE(m_form->Shops[m_form->ShopIndex].PageNo, 2);
    clickButton(m_form->bsSkinButtonLabel1); // 上页
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));
    QCOMPARE(m_form->Shops[m_form->ShopIndex].PageNo, 1);
    // Open, last, first, page box and previous make five requests: every paging move fetches,
    // unlike reopening a seller.
    QCOMPARE(m_services->count(TbItems), 5);
}

void TestShopWindow::failedNextPage_keepsThePageAndAsksAgain()
{
    QVERIFY(openSeller(FortyOneNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));
    const int slot = m_form->ShopIndex;
    // From here on every shop request fails with status 500.
    m_services->answerWith(TbItems, [](const SeenRequest&) { return Reply::Status(500, "down"); });

    for (int press = 1; press <= 2; ++press) {
        clickButton(m_form->bsSkinButtonLabel2);
        // Each press sends one request for page 2, on top of the opening one; the page number, the
        // page box and the forward button stay as they were and the panel stays open.
        QCOMPARE(m_services->count(TbItems), 1 + press);
        QVERIFY(m_services->lastTarget(TbItems).find("page_no=2") != std::string::npos);
        QCOMPARE(m_form->Shops[slot].PageNo, 1);
        QCOMPARE(m_form->ComboBox1->currentIndex(), 0);
        QVERIFY(m_form->bsSkinButtonLabel2->isEnabled());
        QVERIFY(m_form->Panel9->isVisible());
    }
    QVERIFY(m_opened.isEmpty()); // paging never falls back to the browser
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));

    // An empty function hands the path back to the demo service.
    m_services->answerWith(TbItems, {});
    clickButton(m_form->bsSkinButtonLabel2);
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
    QCOMPARE(m_form->Shops[slot].PageNo, 2);
}

void TestShopWindow::failedOpen_handsTheShopToTheDefaultBrowser()
{
    // Nothing shown yet: the panel stays closed.
    m_services->answerWith(TbItems, [](const SeenRequest&) { return Reply::Status(404, "gone"); });
    const int forty = slotOf(FortyNick);
    // Click the row directly, since openRow would wait for a panel that never opens.
    clickInPage(m_form->web2, QStringLiteral("a"), forty);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, Wait);
    // The failed open hands that seller's shop URL to the default browser.
    QCOMPARE(m_opened[0].toString().toStdString(), m_form->Shops[forty].ShopUrl);
    QVERIFY(!m_form->Panel9->isVisible());
    QVERIFY(!m_form->Button1->isHidden());

    // Another seller shown: it stays, and the paging bar keeps paging it.
    m_services->answerWith(TbItems, {});
    QVERIFY(openSeller(FortyOneNick));
    const int fortyOne = m_form->ShopIndex;
    m_services->answerWith(TbItems, [](const SeenRequest&) { return Reply::Status(404, "gone"); });
    clickInPage(m_form->web2, QStringLiteral("a"), forty);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 2, Wait);
    // ShopIndex stays on the seller already shown.
    QCOMPARE(m_form->ShopIndex, fortyOne);
    QVERIFY(m_form->Panel9->isVisible());
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));

    m_services->answerWith(TbItems, {});
    clickButton(m_form->bsSkinButtonLabel2);
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
}

void TestShopWindow::displayMode_redrawsWithoutRequest()
{
    QVERIFY(openSeller(FortyOneNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));
    // Mode 1 is the picture layout, where a link wraps .div_pic; mode 0 is the list layout made of
    // .item blocks.
    m_form->ComboBox2->setCurrentIndex(1);
    emit m_form->ComboBox2->activated(1);
    QTRY_COMPARE_WITH_TIMEOUT(countInPage(m_form->webShop, QStringLiteral("div.li > a .div_pic")), 40, Wait);
    QCOMPARE(countInPage(m_form->webShop, QStringLiteral(".item")), 0);
    m_form->ComboBox2->setCurrentIndex(0);
    emit m_form->ComboBox2->activated(0);
    QTRY_COMPARE_WITH_TIMEOUT(countInPage(m_form->webShop, QStringLiteral(".item")), 40, Wait);
    // Both redraws use the cached page: still the single opening request, and the paging state is
    // unchanged.
    QCOMPARE(m_services->count(TbItems), 1);
    QVERIFY(!m_form->bsSkinButtonLabel1->isEnabled());
    QVERIFY(m_form->bsSkinButtonLabel2->isEnabled());
    QCOMPARE(m_form->ComboBox1->count(), 2);
}

void TestShopWindow::goodClick_convertsThePageOnce()
{
    QVERIFY(openSeller(FortyOneNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyOneNick)));
    // A reference into the slot, so after paging it shows the new page's goods.
    const SHOP_ITEM& shop = m_form->Shops[m_form->ShopIndex];

    clickInPage(m_form->webShop, QStringLiteral(".div_title > a"), 3);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, Wait);
    // The first click on a good converts the whole page in one request.
    QCOMPARE(m_services->count(Convert), 1);
    // The whole page's ids in one request, each followed by a comma.
    const std::string target = m_services->lastTarget(Convert);
    QVERIFY(target.find("num_iids=" + shop.Items[0].NumIid + "," + shop.Items[1].NumIid + ",") != std::string::npos);
    // The last id also gets its comma, just before the sign parameter.
    QVERIFY(target.find(shop.Items[39].NumIid + ",&sign=") != std::string::npos);
    QVERIFY(!shop.Items[3].ClickUrl.empty());
    QCOMPARE(m_opened[0].toString().toStdString(), shop.Items[3].ClickUrl);

    // A picture of another good: its own link, no second request.
    clickInPage(m_form->webShop, QStringLiteral(".div_pic a"), 7);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 2, Wait);
    QCOMPARE(m_opened[1].toString().toStdString(), shop.Items[7].ClickUrl);
    QCOMPARE(m_services->count(Convert), 1);

    // After paging the new page is converted on its first click.
    clickButton(m_form->bsSkinButtonLabel2);
    QVERIFY(shopShows(1, QString::fromStdString(FortyOneNick + " 好货 40")));
    clickInPage(m_form->webShop, QStringLiteral(".div_title > a"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 3, Wait);
    QCOMPARE(m_services->count(Convert), 2);
    // shop.Items[0] is now the only good of page 2.
    QVERIFY(m_services->lastTarget(Convert).find(shop.Items[0].NumIid) != std::string::npos);
    QCOMPARE(m_opened[2].toString().toStdString(), shop.Items[0].ClickUrl);
}

void TestShopWindow::goodClick_missingFromAnswer_opensTheShop()
{
    QVERIFY(openSeller(FortyNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyNick)));
    const SHOP_ITEM& shop = m_form->Shops[m_form->ShopIndex];
    // An answer for goods 1 and 39 only, the first good left out.
    const std::string answer = "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><taobaoke_items>"
                               "<taobaoke_item><num_iid>" + shop.Items[39].NumIid
        + "</num_iid><click_url>http://s.click.example/39</click_url></taobaoke_item>"
          "<taobaoke_item><num_iid>" + shop.Items[1].NumIid
        + "</num_iid><click_url>http://s.click.example/1</click_url></taobaoke_item>"
          "</taobaoke_items><total_results>2</total_results></r>";
    // Every conversion request gets this XML from here on.
    m_services->answerWith(Convert, [answer](const SeenRequest&) { return Reply::Xml(answer); });

    // Goods 0 and 2 are not in the answer and open the shop; 39 and 1 get their own links whatever
    // the answer's order.
    const struct {
        int good;
        std::string opens;
    } clicks[] = {{0, shop.ShopUrl}, {39, "http://s.click.example/39"}, {1, "http://s.click.example/1"}, {2, shop.ShopUrl}};
    for (const auto& c : clicks) {
        const int before = m_opened.size();
        clickInPage(m_form->webShop, QStringLiteral(".div_title > a"), c.good);
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), before + 1, Wait);
        QCOMPARE(m_opened.last().toString().toStdString(), c.opens);
    }
    // One request in all: a partial answer still marks the page converted.
    QCOMPARE(m_services->count(Convert), 1);
}

void TestShopWindow::goodClick_failedConversion_isTriedAgain()
{
    QVERIFY(openSeller(FortyNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyNick)));
    const SHOP_ITEM& shop = m_form->Shops[m_form->ShopIndex];
    m_services->answerWith(Convert, [](const SeenRequest&) { return Reply::Status(500, "down"); });

    // The conversion fails, so the click opens the shop URL.
    clickInPage(m_form->webShop, QStringLiteral(".div_title > a"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, Wait);
    QCOMPARE(m_opened[0].toString().toStdString(), shop.ShopUrl);
    QCOMPARE(m_services->count(Convert), 1);

    m_services->answerWith(Convert, {});
    // The failure left the page unconverted, so this click asks again.
    clickInPage(m_form->webShop, QStringLiteral(".div_title > a"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 2, Wait);
    QCOMPARE(m_services->count(Convert), 2);
    QVERIFY(!shop.Items[5].ClickUrl.empty());
    QCOMPARE(m_opened[1].toString().toStdString(), shop.Items[5].ClickUrl);
}

void TestShopWindow::keysInShopBrowser_reachThePage()
{
    QVERIFY(openSeller(FortyNick));
    QVERIFY(shopShows(40, QString::fromStdString(FortyNick)));
    // Records every key the page's document receives.
    runJs(m_form->webShop, QStringLiteral("window.keys = ''; document.addEventListener('keydown', e => window.keys += e.key);"));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->webShop->setFocus();
    // Keys go to webShop's focus proxy, the widget that takes input for the view.
    QWidget* target = m_form->webShop->focusProxy();
    QVERIFY(target);
    QTest::keyClicks(target, QStringLiteral("ab"));
    // Both keys reach the page, in order.
    QTRY_COMPARE_WITH_TIMEOUT(runJs(m_form->webShop, QStringLiteral("window.keys")).toString(), QStringLiteral("ab"), Wait);
}

void TestShopWindow::sidePages_areRequestedOnce()
{
    const std::string channel = "/taobao/III/pindao.html";
    const std::string events = "/taobao/III/huodong.html";
    QCOMPARE(m_services->count(channel), 0);
    // Visits the tabs in a mixed order, several of them more than once; processEvents lets each
    // switch take effect.
    for (int page : {2, 1, 2, 3, 0, 3, 2}) {
        m_form->bsSkinNotebook1->setActivePage(page);
        QCoreApplication::processEvents();
    }
    // web3 and web4 load their side pages.
    QTRY_VERIFY_WITH_TIMEOUT(m_form->web3->LocationURL().endsWith(QStringLiteral("taobao/III/pindao.html")), Wait);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->web4->LocationURL().endsWith(QStringLiteral("taobao/III/huodong.html")), Wait);
    QTRY_COMPARE_WITH_TIMEOUT(m_services->count(channel), 1, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(m_services->count(events), 1, Wait);
    // The side pages come through the front, so the counts below see them.
    QVERIFY(m_form->web3->LocationURL().startsWith(QString::fromStdString(m_services->baseUrl())));
    QTest::qWait(300); // room for a second request, which must not come
    QCOMPARE(m_services->count(channel), 1);
    QCOMPARE(m_services->count(events), 1);
}

void TestShopWindow::treePage_closesTheShopAndEnterSearchesAgain()
{
    // The seller tab, as in init.
    m_form->bsSkinNotebook1->setActivePage(1);
    QVERIFY(openSeller(FortyNick));
    QVERIFY(m_form->Button1->isHidden());

    // Enter while the shop is open starts nothing.
    m_form->bsSkinComboBox1->setEditText(QStringLiteral("好货"));
    const int searches = m_services->count(TbkItems);
    // Return goes to the form while the shop panel is open.
    QTest::keyClick(m_form.get(), Qt::Key_Return);
    // A short pause gives a search the chance to start, which it must not.
    QTest::qWait(200);
    QCOMPARE(m_services->count(TbkItems), searches);

    for (int page : {1, 2, 3}) {
        m_form->bsSkinNotebook1->setActivePage(page);
        QVERIFY2(m_form->Panel9->isVisible(), "only the tree page closes the shop");
    }
    // Only page 0 closes the panel and brings Button1 back.
    m_form->bsSkinNotebook1->setActivePage(0);
    QVERIFY(!m_form->Panel9->isVisible());
    QVERIFY(!m_form->Button1->isHidden());

    QTest::keyClick(m_form.get(), Qt::Key_Return);
    // With the panel closed, Return runs exactly one more search.
    QTRY_COMPARE_WITH_TIMEOUT(m_services->count(TbkItems), searches + 1, Wait);
}

int main(int argc, char** argv)
{
    // Called before the QApplication is built.
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    TestShopWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShopWindowTest.moc"
