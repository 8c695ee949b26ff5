// Time from a click on a seller row to the shop page loaded in webShop, with
// the demo service on loopback, split into the goods request, the program's
// own part (the row handler without its request: reading the answer, building
// the page, handing it over, the paging bar) and the browser engine's load of
// the page with its pictures. Each round empties the slot's goods first so
// that the click fetches them; the request alone is then timed with the same
// conditions on a client of its own. A click on a seller whose page is kept
// (no request) is timed too. Run under Xvfb: xvfb-run -a shop_open_bench
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "demo/DemoService.h"
#include "platform/skin/SkinNotebook.h"
#include "service/Taobao_Items.h"
#include "service/Taobaoke_Items.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 30;

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

struct ClickTimes {
    double handled = 0; // click until the row handler has returned
    double loaded = 0;  // click until webShop reports its document complete
};

// Clicks row `row` of the seller list and waits for webShop's document.
ClickTimes clickRowAndWait(TForm1& form, int row)
{
    QEventLoop loop;
    QElapsedTimer timer;
    ClickTimes times;
    // Connected after the window's own handler, so it runs once that returned.
    const auto handled = QObject::connect(form.web2, &TWebBrowser::BeforeNavigate2, &loop,
                                          [&](const QString&, bool&) { times.handled = timer.nsecsElapsed() / 1e6; });
    const auto done = QObject::connect(form.webShop, &TWebBrowser::DocumentComplete, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    timer.start();
    form.web2->page()->runJavaScript(QStringLiteral("document.querySelectorAll('a')[%1].click()").arg(row));
    loop.exec();
    times.loaded = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(done);
    QObject::disconnect(handled);
    return times;
}

double requestAlone(const SHOP_ITEM& shop)
{
    TTaobao_Items client;
    Tb_Items_Cond cond;
    cond.pid = PublisherId;
    cond.script_url = ServerBaseUrl + "taobao/tb_items.php";
    cond.nicks = shop.Nick;
    cond.page_no = std::to_string(shop.PageNo);
    cond.order_by = "volume";
    Tb_Items_Info names;
    names.desc = "no";
    const ATb_Items_Info* items = nullptr;
    QElapsedTimer timer;
    timer.start();
    client.GetItems(cond, names, items);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareBrowserEngine();
    QApplication app(argc, argv);

    demo::DemoServiceOptions options;
    options.goodsCount = 20000;
    demo::DemoService service(options);
    std::string error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "demo service: %s\n", error.c_str());
        return 1;
    }
    ServerBaseUrl = service.baseUrl();
    StartupFallbackUrl() = service.baseUrl();

    TForm1 form;
    form.show();
    form.bsSkinNotebook1->setActivePage(1);
    if (!QTest::qWaitFor([&] { return !form.Shops[0].Nick.empty(); }, 60000)) {
        std::fprintf(stderr, "no seller list\n");
        return 1;
    }
    QTest::qWait(1000); // the list page settles in web2
    int sellers = 0;
    while (sellers < 40 && !form.Shops[sellers].Nick.empty())
        ++sellers;

    const auto measure = [&](const char* title) {
        Figures total, handled, request, own, cached;
        for (int round = 0; round < Rounds; ++round) {
            const int row = round % sellers;
            form.Shops[row].Items[0].Title.clear(); // forces the fetch
            const ClickTimes t = clickRowAndWait(form, row);
            const double r = requestAlone(form.Shops[row]);
            total.add(t.loaded);
            handled.add(t.handled);
            request.add(r);
            own.add(std::max(0.0, t.handled - r));
            cached.add(clickRowAndWait(form, row).loaded); // the same seller again: its page is kept
        }
        std::printf("%s, %d rounds over %d sellers (ms)   median      max\n", title, Rounds, sellers);
        std::printf("  click to shop page loaded                 %8.1f %8.1f\n", total.median(), total.max());
        std::printf("  click to row handler done                 %8.1f %8.1f\n", handled.median(), handled.max());
        std::printf("    of which the goods request              %8.1f %8.1f\n", request.median(), request.max());
        std::printf("    program's own part (handler - request)  %8.1f %8.1f\n", own.median(), own.max());
        std::printf("  browser engine: handler done to loaded    %8.1f        -\n", total.median() - handled.median());
        std::printf("  kept page, no request: click to loaded    %8.1f %8.1f\n", cached.median(), cached.max());
    };
    // What the engine takes for any written page: an empty one.
    Figures floor;
    for (int round = 0; round < Rounds; ++round) {
        QEventLoop loop;
        QObject::connect(form.webShop, &TWebBrowser::DocumentComplete, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        form.LoadHtml(form.webShop, QStringLiteral("<head></head><body></body>"));
        loop.exec();
        floor.add(timer.nsecsElapsed() / 1e6);
    }
    std::printf("empty page written to webShop until loaded (ms): median %.1f, max %.1f\n", floor.median(),
                floor.max());
    measure("with pictures");
    // The same without picture traffic: the engine's part is then the page
    // itself.
    service.setFault(demo::Script::Pictures, demo::Fault::NotFound);
    measure("pictures answered 404");
    return 0;
}
