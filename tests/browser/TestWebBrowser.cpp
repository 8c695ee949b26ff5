// The browser control with the real engine: what navigation handlers see of
// clicks in written documents, writes into browsers without a document, and
// where new windows go.
#include "BrowserTestSupport.h"

#include "support/LoopbackServer.h"

#include <QStringList>
#include <QWebEngineHistory>

using namespace browsertest;

class TestWebBrowser final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowLinksReachBeforeNavigate2_data();
    void rowLinksReachBeforeNavigate2();
    void uncancelledRowLinkLeavesTheDocument();
    void blankDocumentPassesAnNkOnlyHandler();
    void loadHtmlWithoutDocumentDoesNothing();
    void writtenPagesLeaveNoWayBack();
    void prepareBrowsersWritesBlankPagesAndAsksForTheCounter();
    void newWindowsGoToTheDefaultBrowser_data();
    void newWindowsGoToTheDefaultBrowser();
    void chinesePageRenders();

private:
    // One browser for all cases: a new one costs a renderer start each time.
    TWebBrowser* m_web = nullptr;
    // Context of the handlers a case connects; deleted after the case.
    QObject* m_case = nullptr;
    QStringList m_opened;
};

void TestWebBrowser::initTestCase()
{
    SetNewWindowHandler([this](const QUrl& url) { m_opened << url.toString(); });
    m_web = new TWebBrowser;
    m_web->resize(400, 300);
    m_web->show();
}

void TestWebBrowser::cleanupTestCase()
{
    delete m_web;
    SetNewWindowHandler({});
}

void TestWebBrowser::init()
{
    m_opened.clear();
    m_case = new QObject(this);
}

void TestWebBrowser::cleanup()
{
    delete m_case;
}

void TestWebBrowser::rowLinksReachBeforeNavigate2_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("ending");
    QTest::newRow("seller row anchor") << "#07" << "07";
    QTest::newRow("shop good, relative") << "07" << "07";
    QTest::newRow("last row anchor") << "#39" << "39";
    QTest::newRow("first good") << "00" << "00";
}

// A handler that cancels keeps the written page: the second link is clicked in
// the same document after the first was refused.
void TestWebBrowser::rowLinksReachBeforeNavigate2()
{
    QFETCH(QString, href);
    QFETCH(QString, ending);
    QStringList seen;
    connect(m_web, &TWebBrowser::BeforeNavigate2, m_case, [&](const QString& URL, bool& Cancel) {
        seen << URL;
        Cancel = !URL.endsWith(QLatin1String("nk"));
    });
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<head></head><body><a id=\"row\" href=\"%1\">row</a>"
                                               "<a id=\"other\" href=\"12\">other</a>"
                                               "<script>var marker='kept';</script></body>")
                                    .arg(href)));
    seen.clear();

    EvalJs(m_web, QStringLiteral("document.getElementById('row').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, WaitMs);
    QVERIFY2(seen.at(0).endsWith(ending), qPrintable(seen.at(0)));

    EvalJs(m_web, QStringLiteral("document.getElementById('other').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, WaitMs);
    QVERIFY2(seen.at(1).endsWith(QLatin1String("12")), qPrintable(seen.at(1)));
    QCOMPARE(EvalJs(m_web, QStringLiteral("marker")).toString(), QStringLiteral("kept"));
    QCOMPARE(m_web->LocationURL(), BlankDocumentUrl().toString());
}

// The counterpart: without Cancel the browser really goes to the row address,
// so the kept page above is the handler's doing.
void TestWebBrowser::uncancelledRowLinkLeavesTheDocument()
{
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body><a id=\"row\" href=\"#07\">row</a></body>")));
    EvalJs(m_web, QStringLiteral("document.getElementById('row').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(m_web->LocationURL() != BlankDocumentUrl().toString(), WaitMs);
    QVERIFY2(m_web->LocationURL().endsWith(QLatin1String("07")), qPrintable(m_web->LocationURL()));
}

// The seller list and the shop view pass only addresses ending in "nk"; their
// start-up documents and every later write must still arrive.
void TestWebBrowser::blankDocumentPassesAnNkOnlyHandler()
{
    QStringList seen;
    QStringList completed;
    connect(m_web, &TWebBrowser::BeforeNavigate2, m_case, [&](const QString& URL, bool& Cancel) {
        seen << URL;
        Cancel = !URL.endsWith(QLatin1String("nk"));
    });
    connect(m_web, &TWebBrowser::DocumentComplete, m_case,
            [&](const QString& URL) { completed << URL; });

    PrepareBrowsers(nullptr, m_web, nullptr, nullptr, QString());
    QTRY_VERIFY_WITH_TIMEOUT(completed.contains(BlankDocumentUrl().toString()), WaitMs);
    QVERIFY(EvalJs(m_web, QStringLiteral("document.body.getAttribute('scroll')")).toString()
            == QLatin1String("no"));

    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body><p id=\"p\">second page</p></body>")));
    QCOMPARE(EvalJs(m_web, QStringLiteral("document.getElementById('p').textContent")).toString(),
             QStringLiteral("second page"));
    for (const QString& url : std::as_const(seen))
        QVERIFY2(url.endsWith(QLatin1String("nk")), qPrintable(url));
    for (const QString& url : std::as_const(completed))
        QVERIFY2(url.endsWith(QLatin1String("nk")), qPrintable(url));
}

void TestWebBrowser::loadHtmlWithoutDocumentDoesNothing()
{
    TWebBrowser fresh;
    QSignalSpy started(fresh.page(), &QWebEnginePage::loadStarted);
    QSignalSpy complete(&fresh, &TWebBrowser::DocumentComplete);
    LoadHtml(&fresh, QStringLiteral("<body>dropped</body>"));
    LoadHtml(nullptr, QStringLiteral("<body>dropped</body>"));

    // Another browser's full load is the barrier for anything the write began.
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body>barrier</body>")));
    QVERIFY(!fresh.HasDocument());
    QVERIFY(fresh.LocationURL().isEmpty());
    QCOMPARE(started.count(), 0);
    QCOMPARE(complete.count(), 0);
}

// Going back must not bring an earlier written page over the current one.
void TestWebBrowser::writtenPagesLeaveNoWayBack()
{
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body><p id=\"p\">first</p></body>")));
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body><p id=\"p\">second</p></body>")));
    QVERIFY(!m_web->history()->canGoBack());
    m_web->triggerPageAction(QWebEnginePage::Back);
    EvalJs(m_web, QStringLiteral("history.back()"));
    QTest::qWait(200);
    QCOMPARE(EvalJs(m_web, QStringLiteral("document.getElementById('p').textContent")).toString(),
             QStringLiteral("second"));
}

// The three content browsers get the blank body under the blank address; the
// hidden one asks the server in use for the counter page and for nothing else.
void TestWebBrowser::prepareBrowsersWritesBlankPagesAndAsksForTheCounter()
{
    testsupport::LoopbackServer server;
    server.setReply("/taobao/III/count.html",
                    testsupport::Reply::Status(200, "<html><body>count</body></html>", "text/html"));
    const QString base = QString::fromStdString(server.baseUrl());
    TWebBrowser web;
    TWebBrowser web2;
    TWebBrowser webShop;
    TWebBrowser webCount;
    QStringList navigations;
    QStringList completed;
    for (TWebBrowser* browser : {&web, &web2, &webShop, &webCount}) {
        connect(browser, &TWebBrowser::BeforeNavigate2, m_case,
                [&navigations, browser](const QString& URL, bool&) {
                    navigations << browser->objectName() + URL;
                });
        connect(browser, &TWebBrowser::DocumentComplete, m_case,
                [&completed, browser](const QString& URL) {
                    if (URL == BlankDocumentUrl().toString() || URL.endsWith(QLatin1String("count.html")))
                        completed << browser->objectName() + URL;
                });
    }
    web.setObjectName(QStringLiteral("web "));
    web2.setObjectName(QStringLiteral("web2 "));
    webShop.setObjectName(QStringLiteral("webShop "));
    webCount.setObjectName(QStringLiteral("webCount "));

    PrepareBrowsers(&web, &web2, &webShop, &webCount, base);
    const QString blank = BlankDocumentUrl().toString();
    const QString counter = base + QStringLiteral("taobao/III/count.html");
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 4, WaitMs);
    completed.sort();
    QCOMPARE(completed, (QStringList{"web " + blank, "web2 " + blank, "webCount " + counter,
                                     "webShop " + blank}));
    for (TWebBrowser* browser : {&web, &web2, &webShop})
        QCOMPARE(EvalJs(browser, QStringLiteral("document.body.outerHTML")).toString(),
                 QStringLiteral("<body leftmargin=\"0\" topmargin=\"0\" scroll=\"no\" "
                                "style=\";width:100%; border-width=0;\">\n</body>"));
    QCOMPARE(EvalJs(&webCount, QStringLiteral("document.body.textContent")).toString(),
             QStringLiteral("count"));

    // The start-up address "about:blank" may or may not be reported before the
    // write replaces it; the counter page is.
    QVERIFY(navigations.removeAll("webCount " + counter) == 1);
    for (const QString& url : std::as_const(navigations))
        QVERIFY2(url.endsWith(QLatin1String(" about:blank")), qPrintable(url));
    QStringList targets;
    for (const testsupport::SeenRequest& seen : server.requests())
        targets << QString::fromStdString(seen.target);
    QCOMPARE(targets, QStringList{"/taobao/III/count.html"});
}

void TestWebBrowser::newWindowsGoToTheDefaultBrowser_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("target blank link")
        << "<a id=\"go\" href=\"http://127.0.0.1:9/item?id=1\" target=\"_blank\">go</a>"
        << QStringList{"http://127.0.0.1:9/item?id=1"};
    QTest::newRow("window.open from a picture click")
        << "<div id=\"go\" onclick=\"window.open('https://127.0.0.1:9/click')\">pic</div>"
        << QStringList{"https://127.0.0.1:9/click"};
    QTest::newRow("open() of the second click_url anchor")
        << "<script>function OnPic(index){open(click_url[index].href);}</script>"
           "<a id=\"click_url\" href=\"http://127.0.0.1:9/a\" target=\"_blank\">a</a>"
           "<a id=\"click_url\" href=\"http://127.0.0.1:9/b\" target=\"_blank\">b</a>"
           "<div id=\"go\" onclick=\"OnPic(1)\">p</div>"
        << QStringList{"http://127.0.0.1:9/b"};
    QTest::newRow("local file is not handed on")
        << "<div id=\"go\" onclick=\"window.open('file:///etc/hostname')\">f</div>" << QStringList{};
}

// Each page ends with a second http link clicked after the case's own: its
// arrival shows the first click has been dealt with.
void TestWebBrowser::newWindowsGoToTheDefaultBrowser()
{
    QFETCH(QString, body);
    QFETCH(QStringList, expected);
    int navigations = 0;

    QVERIFY(WriteAndWait(m_web, QStringLiteral("<body>%1<a id=\"last\" href=\"http://127.0.0.1:9/last\" "
                                               "target=\"_blank\">last</a></body>")
                                    .arg(body)));
    connect(m_web, &TWebBrowser::BeforeNavigate2, m_case,
            [&](const QString&, bool&) { ++navigations; });

    EvalJs(m_web, QStringLiteral("document.getElementById('go').click()"));
    EvalJs(m_web, QStringLiteral("document.getElementById('last').click()"));
    expected << QStringLiteral("http://127.0.0.1:9/last");
    QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), expected.size(), WaitMs);
    QCOMPARE(m_opened, expected);
    QCOMPARE(navigations, 0);
    QCOMPARE(m_web->LocationURL(), BlankDocumentUrl().toString());
}

// Written pages arrive as Unicode whatever their head declares.
void TestWebBrowser::chinesePageRenders()
{
    const QString text = QStringLiteral("青柚导购 淘宝卖家");
    QVERIFY(WriteAndWait(m_web, QStringLiteral("<head><meta http-equiv=\"Content-Type\" "
                                               "content=\"text/html;charset=gb2312\" /></head>"
                                               "<body style=\"font-size:28px\"><p id=\"t\">%1</p></body>")
                                    .arg(text)));
    QCOMPARE(EvalJs(m_web, QStringLiteral("document.getElementById('t').textContent")).toString(), text);
    const QString shot = qEnvironmentVariable("BROWSER_TEST_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTest::qWait(500);
        m_web->grab().save(shot);
    }
}

BROWSER_TEST_MAIN(TestWebBrowser)
#include "TestWebBrowser.moc"
