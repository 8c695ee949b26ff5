// The bound scroll bar: its clamping, the fit to a document's height and the
// wheel steps, against real documents in the engine.
#include "BrowserTestSupport.h"

#include "browser/MyScrollBar.h"

#include <QList>

using namespace browsertest;

namespace {

// A document of exactly `height` pixels with no margins.
QString PageOfHeight(int height)
{
    return QStringLiteral("<body style=\"margin:0\"><div style=\"height:%1px;background:#dfe8f6\">"
                          "top</div></body>")
        .arg(height);
}

int DocumentScrollY(TWebBrowser* browser)
{
    return EvalJs(browser, QStringLiteral("window.scrollY")).toInt();
}

} // namespace

class TestMyScrollBar final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsDisabledWithTheLayoutValues();
    void positionIsClamped_data();
    void positionIsClamped();
    void changeEventOnlyOnChange();
    void resetKeepsRangeAndPosition();
    void tallPageFitsAndWheelSteps();
    void pageExactlyAsTallDisablesTheBar();
    void newPageWhileScrolledStartsAtTheTop();

private:
    // One browser of 583 pixels for every case, its bar beside it.
    QWidget* m_window = nullptr;
    TWebBrowser* m_web = nullptr;
    TMyScrollBar* m_bar = nullptr;
};

void TestMyScrollBar::initTestCase()
{
    m_window = new QWidget;
    m_web = new TWebBrowser(m_window);
    m_web->setGeometry(0, 0, 400, 583);
    m_bar = new TMyScrollBar(m_window);
    m_bar->setGeometry(400, 0, TMyScrollBar::BarWidth, 583);
    m_bar->m_web = m_web;
    connect(m_web, &TWebBrowser::DocumentComplete, m_bar, &TMyScrollBar::SyncToDocument);
    m_window->resize(419, 583);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_web->height(), 583);
}

void TestMyScrollBar::cleanupTestCase()
{
    delete m_window;
}

void TestMyScrollBar::startsDisabledWithTheLayoutValues()
{
    TMyScrollBar bar;
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.Max(), 100);
    QCOMPARE(bar.Position(), 0);
    QCOMPARE(bar.PageSize(), 0);
    QCOMPARE(bar.SmallChange(), 1);
    QCOMPARE(bar.LargeChange(), 1);
    QCOMPARE(bar.width(), 19);
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    QCOMPARE(bar.orientation(), Qt::Vertical);
    QCOMPARE(bar.LastPos(), 0);
    QCOMPARE(bar.MaxPos(), 0);
    // Disabled: the wheel does nothing.
    bar.WheelDown();
    QCOMPARE(bar.Position(), 0);
}

void TestMyScrollBar::positionIsClamped_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside the range") << 1000 << 583 << 200 << 200;
    QTest::newRow("past the last page") << 1000 << 583 << 500 << 418;
    QTest::newRow("exactly the last page") << 1000 << 583 << 418 << 418;
    QTest::newRow("below zero") << 1000 << 583 << -80 << 0;
    QTest::newRow("no page size: up to Max") << 100 << 0 << 100 << 100;
    QTest::newRow("no page size, past Max") << 100 << 0 << 180 << 100;
    QTest::newRow("page larger than the range") << 100 << 300 << 50 << 0;
}

void TestMyScrollBar::positionIsClamped()
{
    QFETCH(int, max);
    QFETCH(int, pageSize);
    QFETCH(int, requested);
    QFETCH(int, expected);
    TMyScrollBar bar;
    bar.SetMax(max);
    bar.SetPageSize(pageSize);
    bar.SetPosition(requested);
    QCOMPARE(bar.Position(), expected);
    // The change event ran and recorded what was applied.
    QCOMPARE(bar.LastPos(), expected);
}

void TestMyScrollBar::changeEventOnlyOnChange()
{
    TMyScrollBar bar;
    bar.SetMax(1000);
    bar.SetPageSize(583);
    QSignalSpy changed(&bar, &QScrollBar::valueChanged);
    bar.SetPosition(418);
    bar.SetPosition(418);
    bar.SetPosition(900); // clamps to the same stored value
    QCOMPARE(changed.count(), 1);
    bar.SetPosition(0);
    QCOMPARE(changed.count(), 2);
}

void TestMyScrollBar::resetKeepsRangeAndPosition()
{
    TMyScrollBar bar;
    bar.setEnabled(true);
    bar.SetMax(1000);
    bar.SetPageSize(583);
    bar.SetPosition(240);
    bar.Reset();
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.Max(), 1000);
    QCOMPARE(bar.PageSize(), 583);
    QCOMPARE(bar.Position(), 240);
    bar.WheelUp();
    QCOMPARE(bar.Position(), 240);
}

// The 1000-pixel page in the 583-pixel browser: the fit, six steps down to
// the last position and one beyond, six steps up to the top and one beyond,
// and the document following the bar.
void TestMyScrollBar::tallPageFitsAndWheelSteps()
{
    QVERIFY(WriteAndWait(m_web, PageOfHeight(1000)));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->isEnabled(), WaitMs);
    QCOMPARE(m_bar->Max(), 1000);
    QCOMPARE(m_bar->PageSize(), 583);
    QCOMPARE(m_bar->MaxPos(), 418);
    QCOMPARE(m_bar->SmallChange(), 80);
    QCOMPARE(m_bar->LargeChange(), 583);
    QCOMPARE(m_bar->Position(), 0);

    const QList<int> down{80, 160, 240, 320, 400, 418, 418};
    for (int expected : down) {
        m_bar->WheelDown();
        QCOMPARE(m_bar->Position(), expected);
        QCOMPARE(m_bar->LastPos(), expected);
    }
    // The document can move 1000 - 583 = 417 pixels at most.
    QCOMPARE(DocumentScrollY(m_web), 417);

    const QList<int> up{338, 258, 178, 98, 18, 0, 0};
    for (int expected : up) {
        m_bar->WheelUp();
        QCOMPARE(m_bar->Position(), expected);
    }
    QCOMPARE(DocumentScrollY(m_web), 0);

    m_bar->WheelDown();
    m_bar->WheelDown();
    QCOMPARE(DocumentScrollY(m_web), 160);
    m_bar->SetPosition(0);
    QCOMPARE(DocumentScrollY(m_web), 0);
}

void TestMyScrollBar::pageExactlyAsTallDisablesTheBar()
{
    // From an enabled bar, so the fit has something to switch off.
    QVERIFY(WriteAndWait(m_web, PageOfHeight(1000)));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->isEnabled() && m_bar->Max() == 1000, WaitMs);

    QVERIFY(WriteAndWait(m_web, PageOfHeight(583)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_bar->isEnabled(), WaitMs);
    // The range stays as the taller page left it.
    QCOMPARE(m_bar->Max(), 1000);
    m_bar->WheelDown();
    QCOMPARE(m_bar->Position(), 0);
    QCOMPARE(DocumentScrollY(m_web), 0);
}

// The bar goes back to 0 and applies the difference to the new document as
// an upward scroll, which leaves it at its top.
void TestMyScrollBar::newPageWhileScrolledStartsAtTheTop()
{
    QVERIFY(WriteAndWait(m_web, PageOfHeight(1000)));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->isEnabled() && m_bar->Max() == 1000, WaitMs);
    for (int i = 0; i < 3; ++i)
        m_bar->WheelDown();
    QCOMPARE(DocumentScrollY(m_web), 240);

    QVERIFY(WriteAndWait(m_web, PageOfHeight(2000)));
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->Max(), 2000, WaitMs);
    QCOMPARE(m_bar->Position(), 0);
    QCOMPARE(m_bar->LastPos(), 0);
    QCOMPARE(m_bar->MaxPos(), 2000 - 583 + 1);
    QCOMPARE(DocumentScrollY(m_web), 0);
    m_bar->WheelDown();
    QCOMPARE(DocumentScrollY(m_web), 80);
}

BROWSER_TEST_MAIN(TestMyScrollBar)
#include "TestMyScrollBar.moc"
