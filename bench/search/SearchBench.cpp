// Time from Enter in the search bar to the result page loaded in `web`, split
// into the request (until the answer's message arrives) and the program's own
// part (from there to the loaded page), and the longest stall of the
// interface thread while searches run. Runs against the demo service on
// loopback, in process.
#include "app/Messages.h"
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "demo/DemoService.h"
#include "search/SearchWorker.h"
#include "service/Taobaoke_Items.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes when the window receives the search's result message.
class DoneWatch final : public QObject {
public:
    QElapsedTimer* clock = nullptr;
    qint64 doneAt = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == WM_SEARCH_DONE || event->type() == WM_SEARCH_EMPTY)
            doneAt = clock->nsecsElapsed();
        return false;
    }
};

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    demo::DemoService service;
    std::string error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "demo service: %s\n", error.c_str());
        return 1;
    }
    ServerBaseUrl = service.baseUrl();
    StartupFallbackUrl() = service.baseUrl();

    TForm1 form;
    form.show();
    // Start-up search first.
    QTest::qWaitFor([&] { return form.bsSkinTabControl1->count() > 0 && SearchIdle; }, 30000);

    QElapsedTimer clock;
    clock.start();
    DoneWatch watch;
    watch.clock = &clock;
    form.installEventFilter(&watch);
    qint64 loadedAt = -1;
    QObject::connect(form.web, &TWebBrowser::DocumentComplete, &form, [&] { loadedAt = clock.nsecsElapsed(); });

    // The interface thread's longest gap between timer ticks while searching.
    qint64 lastTick = clock.nsecsElapsed();
    qint64 longestStall = 0;
    bool measuring = false;
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, &form, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring)
            longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticker.start();

    const char* const keywords[] = {"连衣裙", "T恤", "手机", "男鞋", "女包", "耳机", "手表", "相机"};
    std::vector<double> total, request, own;
    for (int i = 0; i < rounds; ++i) {
        form.bsSkinComboBox1->setEditText(QString::fromUtf8(keywords[i % 8]) + QString::number(i / 8 + 1));
        watch.doneAt = -1;
        loadedAt = -1;
        QTest::qWait(50);
        lastTick = clock.nsecsElapsed();
        measuring = true;
        const qint64 start = clock.nsecsElapsed();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
        const bool ok = QTest::qWaitFor([&] { return loadedAt > 0 && watch.doneAt > 0 && loadedAt > watch.doneAt; }, 30000);
        measuring = false;
        if (!ok) {
            std::fprintf(stderr, "round %d: no page\n", i);
            continue;
        }
        QTest::qWaitFor([] { return SearchIdle.load(); }, 5000);
        total.push_back(Ms(loadedAt - start));
        request.push_back(Ms(watch.doneAt - start));
        own.push_back(Ms(loadedAt - watch.doneAt));
    }
    std::printf("searches: %zu of %d, 40 goods a page\n", total.size(), rounds);
    std::printf("Enter to page loaded: median %.1f ms, max %.1f ms\n", Median(total),
                total.empty() ? 0 : *std::max_element(total.begin(), total.end()));
    std::printf("  request (Enter to answer message): median %.1f ms\n", Median(request));
    std::printf("  own part (answer to page loaded): median %.1f ms, max %.1f ms\n", Median(own),
                own.empty() ? 0 : *std::max_element(own.begin(), own.end()));
    std::printf("longest interface stall during searches: %.1f ms\n", Ms(longestStall));
    return 0;
}
