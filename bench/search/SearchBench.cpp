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
#include "platform/skin/SkinMessage.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"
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
    qint64 handledAt = -1; // the message's handler has returned

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == WM_SEARCH_DONE || event->type() == WM_SEARCH_EMPTY) {
            doneAt = clock->nsecsElapsed();
            // Runs once the handler (page built and handed over) is through.
            QTimer::singleShot(0, this, [this] { handledAt = clock->nsecsElapsed(); });
        }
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
    if (!QTest::qWaitFor([&] { return form.bsSkinTabControl1->count() > 0 && SearchIdle; }, 30000)) {
        std::fprintf(stderr, "the start-up search showed no tab\n");
        return 1;
    }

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
    // The same split by phase: waiting for the answer, handling it, the
    // browser loading the page.
    qint64 stallRequest = 0, stallHandler = 0, stallLoad = 0;
    bool measuring = false;
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, &form, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring) {
            const qint64 gap = now - lastTick;
            longestStall = std::max(longestStall, gap);
            qint64& phase = watch.doneAt < 0 ? stallRequest : watch.handledAt < 0 ? stallHandler : stallLoad;
            phase = std::max(phase, gap);
        }
        lastTick = now;
    });
    ticker.start();

    std::vector<double> total, request, own, handler;
    for (int i = 0; i < rounds; ++i) {
        // Another highest price each round: a new search over the same goods.
        form.bsSkinSpinEdit2->setValue(999999999 - 1 - i);
        skin::SkinMessage::setNextAnswer(skin::SkinMessage::Answer::Ok);
        watch.doneAt = -1;
        watch.handledAt = -1;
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
        if (!QTest::qWaitFor([] { return SearchIdle.load(); }, 5000))
            std::fprintf(stderr, "round %d: worker still running\n", i);
        total.push_back(Ms(loadedAt - start));
        request.push_back(Ms(watch.doneAt - start));
        own.push_back(Ms(loadedAt - watch.doneAt));
        handler.push_back(Ms(watch.handledAt - watch.doneAt));
    }
    std::printf("searches: %zu of %d, 40 goods a page\n", total.size(), rounds);
    std::printf("Enter to page loaded: median %.1f ms, max %.1f ms\n", Median(total),
                total.empty() ? 0 : *std::max_element(total.begin(), total.end()));
    std::printf("  request (Enter to answer message): median %.1f ms\n", Median(request));
    std::printf("  own part (answer to page loaded): median %.1f ms, max %.1f ms\n", Median(own),
                own.empty() ? 0 : *std::max_element(own.begin(), own.end()));
    std::printf("    of it the result handler (tab, page built and handed over, sellers): median %.1f ms, max %.1f ms\n",
                Median(handler), handler.empty() ? 0 : *std::max_element(handler.begin(), handler.end()));
    std::printf("longest interface stall during searches: %.1f ms\n", Ms(longestStall));
    std::printf("  while waiting for the answer %.1f ms, handling it %.1f ms, loading the page %.1f ms\n",
                Ms(stallRequest), Ms(stallHandler), Ms(stallLoad));
    return 0;
}
