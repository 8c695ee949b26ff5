// Helpers for tests that drive the real browser engine.
#pragma once

#include "browser/BrowserDocuments.h"
#include "browser/WebBrowser.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

namespace browsertest {

// Generous: the engine starts its processes on first use on a loaded machine.
constexpr int WaitMs = 20000;

// Runs script in the page's own world and waits for its result.
inline QVariant EvalJs(TWebBrowser* browser, const QString& script)
{
    bool done = false;
    QVariant result;
    browser->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, WaitMs))
        return {};
    return result;
}

// Gives the browser a document if it has none, writes html into it and waits
// until the written document reports completion.
inline bool WriteAndWait(TWebBrowser* browser, const QString& html)
{
    QSignalSpy complete(browser, &TWebBrowser::DocumentComplete);
    if (!browser->HasDocument())
        browser->Navigate(QStringLiteral("about:blank"));
    LoadHtml(browser, html);
    const QString blank = BlankDocumentUrl().toString();
    return QTest::qWaitFor([&] {
        for (const QList<QVariant>& call : complete)
            if (call.at(0).toString() == blank)
                return true;
        return false;
    }, WaitMs);

}

} // namespace browsertest

// The scheme must be registered before the application object exists.
#define BROWSER_TEST_MAIN(TestClass)                  \
    int main(int argc, char** argv)                   \
    {                                                 \
        PrepareBrowserEngine();                       \
        QApplication app(argc, argv);                 \
        TestClass test;                               \
        return QTest::qExec(&test, argc, argv);       \
    }
