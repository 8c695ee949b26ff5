// Input routing with the real engine: keys and right clicks never reach a
// filtered browser but do reach the unfiltered one, and the wheel moves the
// scroll bar of the browser under it by one step.
#include "BrowserTestSupport.h"

#include "browser/BrowserInputFilter.h"
#include "browser/MyScrollBar.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

using namespace browsertest;

namespace {

// Counts what arrives at a widget after the application filter had its say.
class Probe final : public QObject {
public:
    int keys = 0;
    int rightPresses = 0;
    int wheels = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            ++keys;
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                ++rightPresses;
            break;
        case QEvent::Wheel:
            ++wheels;
            break;
        default:
            break;
        }
        return false;
    }
};

// A tall page with a text field that has the focus.
const QString TallPageWithField = QStringLiteral(
    "<body style=\"margin:0\"><input id=\"field\" autofocus>"
    "<div style=\"height:2000px\"></div></body>");

void SendWheel(QWidget* target, int angle)
{
    const QPointF at(20, 20);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

QPoint CentreInWindow(QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

// Through the top-level window, which finds the widget under the point.
void SendWheelThroughWindow(QWidget* over, int angle)
{
    const QPointF at = CentreInWindow(over);
    QWidget* top = over->window();
    QWheelEvent wheel(at, top->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(top->windowHandle(), &wheel);
}

} // namespace

class TestBrowserInputFilter final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keysReachOnlyTheUnfilteredBrowser();
    void rightPressesReachOnlyTheUnfilteredBrowser();
    void wheelMovesTheBarOfTheBrowserUnderIt_data();
    void wheelMovesTheBarOfTheBrowserUnderIt();
    void wheelAtTheViewItselfMatchesNoBrowser();
    void enteringABarFocusesItsBrowser();

private:
    // "web2" is filtered, "webShop" is not, as in the window.
    QWidget* m_window = nullptr;
    TWebBrowser* m_web2 = nullptr;
    TWebBrowser* m_webShop = nullptr;
    TMyScrollBar* m_bar2 = nullptr;
    TMyScrollBar* m_barShop = nullptr;
    TBrowserInputFilter* m_filter = nullptr;
};

void TestBrowserInputFilter::initTestCase()
{
    m_window = new QWidget;
    auto* layout = new QHBoxLayout(m_window);
    m_web2 = new TWebBrowser;
    m_bar2 = new TMyScrollBar;
    m_webShop = new TWebBrowser;
    m_barShop = new TMyScrollBar;
    for (QWidget* w : {static_cast<QWidget*>(m_web2), static_cast<QWidget*>(m_bar2),
                       static_cast<QWidget*>(m_webShop), static_cast<QWidget*>(m_barShop)})
        layout->addWidget(w);
    m_bar2->m_web = m_web2;
    m_barShop->m_web = m_webShop;
    for (TMyScrollBar* bar : {m_bar2, m_barShop}) {
        connect(bar->m_web, &TWebBrowser::DocumentComplete, bar, &TMyScrollBar::SyncToDocument);
        connect(bar, &TMyScrollBar::MouseEnter, bar, &ScrollBarMouseEnter);
    }
    m_window->resize(800, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    m_filter = new TBrowserInputFilter(m_window);
    m_filter->Register(m_webShop, m_barShop, false);
    m_filter->Register(m_web2, m_bar2, true);
    qApp->installEventFilter(m_filter);

    QVERIFY(WriteAndWait(m_web2, TallPageWithField));
    QVERIFY(WriteAndWait(m_webShop, TallPageWithField));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar2->isEnabled() && m_barShop->isEnabled(), WaitMs);
    QVERIFY(m_web2->focusProxy() && m_webShop->focusProxy());
}

void TestBrowserInputFilter::cleanupTestCase()
{
    qApp->removeEventFilter(m_filter);
    delete m_window;
}

void TestBrowserInputFilter::init()
{
    // A menu left open by a failed case would take every later event.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_bar2->SetPosition(0);
    m_barShop->SetPosition(0);
}

// The shop's field fills with the typed text; web2's stays empty although
// the same keys were sent to it first.
void TestBrowserInputFilter::keysReachOnlyTheUnfilteredBrowser()
{
    Probe probe2;
    Probe probeShop;
    m_web2->focusProxy()->installEventFilter(&probe2);
    m_webShop->focusProxy()->installEventFilter(&probeShop);
    const QString field = QStringLiteral("document.getElementById('field').value");

    // Through the window, as the window system delivers them.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QWindow* window = m_window->windowHandle();
    m_web2->setFocus();
    QTest::keyClick(window, 'a');
    QTest::keyClick(window, 'b');
    QTest::keyClick(window, Qt::Key_F5);
    m_webShop->setFocus();
    QTest::keyClick(window, 'a');
    QTest::keyClick(window, 'b');

    QTRY_COMPARE_WITH_TIMEOUT(EvalJs(m_webShop, field).toString(), QStringLiteral("ab"), WaitMs);
    QCOMPARE(EvalJs(m_web2, field).toString(), QString());
    QCOMPARE(probe2.keys, 0);
    QCOMPARE(probeShop.keys, 2);
    // F5 would have reloaded the page; it is still the written document.
    QCOMPARE(m_web2->LocationURL(), BlankDocumentUrl().toString());
}

// The shop's right click opens the page's context menu; web2's opens none.
void TestBrowserInputFilter::rightPressesReachOnlyTheUnfilteredBrowser()
{
    Probe probe2;
    Probe probeShop;
    m_web2->focusProxy()->installEventFilter(&probe2);
    m_webShop->focusProxy()->installEventFilter(&probeShop);
    QWindow* window = m_window->windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, CentreInWindow(m_web2));
    QTest::mouseClick(window, Qt::RightButton, {}, CentreInWindow(m_webShop));
    QCOMPARE(probe2.rightPresses, 0);
    QCOMPARE(probeShop.rightPresses, 1);

    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), WaitMs);
    QWidget* menu = QApplication::activePopupWidget();
    QWidget* owner = menu->parentWidget();
    menu->close();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), WaitMs);
    QVERIFY(owner == m_webShop || m_webShop->isAncestorOf(owner));
}

void TestBrowserInputFilter::wheelMovesTheBarOfTheBrowserUnderIt_data()
{
    QTest::addColumn<bool>("overShop");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("filtered browser, toward the user") << false << true << -120 << 80;
    QTest::newRow("shop browser, toward the user") << true << true << -120 << 80;
    QTest::newRow("a long turn is still one step") << false << false << -600 << 80;
    QTest::newRow("a fine turn is a whole step") << true << false << -15 << 80;
    QTest::newRow("away from the user at the top") << true << true << 120 << 0;
}

// Only the bar of the browser under the wheel moves, and the page moves with
// the bar alone: its own wheel scrolling never runs.
void TestBrowserInputFilter::wheelMovesTheBarOfTheBrowserUnderIt()
{
    QFETCH(bool, overShop);
    QFETCH(bool, throughWindow);
    QFETCH(int, angle);
    QFETCH(int, expected);
    TWebBrowser* web = overShop ? m_webShop : m_web2;
    TMyScrollBar* bar = overShop ? m_barShop : m_bar2;
    TMyScrollBar* other = overShop ? m_bar2 : m_barShop;
    Probe probe;
    web->focusProxy()->installEventFilter(&probe);

    if (throughWindow)
        SendWheelThroughWindow(web, angle);
    else
        SendWheel(web->focusProxy(), angle);
    QCOMPARE(bar->Position(), expected);
    QCOMPARE(other->Position(), 0);
    QCOMPARE(probe.wheels, 0);
    QCOMPARE(EvalJs(web, QStringLiteral("window.scrollY")).toInt(), expected);
}

void TestBrowserInputFilter::wheelAtTheViewItselfMatchesNoBrowser()
{
    SendWheel(m_web2, -120);
    QCOMPARE(m_bar2->Position(), 0);
    SendWheel(m_web2->focusProxy(), -120);
    SendWheel(m_web2->focusProxy(), 120);
    SendWheel(m_web2->focusProxy(), -120);
    QCOMPARE(m_bar2->Position(), 80);
}

void TestBrowserInputFilter::enteringABarFocusesItsBrowser()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (TMyScrollBar* bar : {m_barShop, m_bar2}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(bar, &enter);
        QTRY_VERIFY_WITH_TIMEOUT(bar->m_web->focusProxy()->hasFocus(), WaitMs);
        QVERIFY(!bar->hasFocus());
    }
}

BROWSER_TEST_MAIN(TestBrowserInputFilter)
#include "TestBrowserInputFilter.moc"
