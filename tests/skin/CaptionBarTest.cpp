// The caption bar and the frame around a window: buttons, dragging, the
// window menu, the caption and the minimise/restore reports.
#include "platform/skin/CaptionBar.h"
#include "platform/skin/SkinForm.h"

#include <QMainWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using skin::CaptionBar;
using skin::SkinForm;

namespace {

// Mouse events carry screen positions; the bar works from those alone.
void sendMouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button,
                      held, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the window's position can be checked right
    // after the last call without running an event loop.
    QApplication::sendEvent(target, &event);
}

// A shown frameless window whose fixed 300 by 200 client sits under the caption bar; tests that
// need it on screen still wait for exposure themselves.
struct FramedWindow
{
    QWidget window;
    // Created without a parent and handed to SkinForm together with the window; the struct never
    // deletes it itself.
    QWidget* client = new QWidget;
    SkinForm* form = nullptr;

    FramedWindow()
    {
        client->setFixedSize(300, 200);
        // The title is set before the form exists, so caption_followsTheWindowTitle covers both a
        // title present at construction and a later change.
        window.setWindowTitle(QStringLiteral("青柚导购"));
        // Built after the client has its fixed size, which frame_putsTheBarAboveTheFixedClient
        // shows makes the whole window fixed.
        form = new SkinForm(&window, client);
        window.move(100, 100);
        window.show();
    }
};

} // namespace

class CaptionBarTest final : public QObject
{
    Q_OBJECT

private slots:
    // Row values index the buttons array built in the test: 0 system menu, 1 minimise, 2 maximise,
    // 3 close, the same order as the list of spy counts.
    void eachButton_emitsOnlyItsOwnSignal_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("system menu") << 0;
        QTest::newRow("minimise") << 1;
        QTest::newRow("maximise") << 2;
        QTest::newRow("close") << 3;
    }

    void eachButton_emitsOnlyItsOwnSignal()
    {
        QFETCH(int, button);
        CaptionBar bar;
        // The bar is tested alone, without a SkinForm, at 300 wide and exactly its own height.
        bar.resize(300, CaptionBar::Height);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy menu(&bar, &CaptionBar::systemMenuClicked);
        QSignalSpy min(&bar, &CaptionBar::minimizeClicked);
        QSignalSpy max(&bar, &CaptionBar::maximizeClicked);
        QSignalSpy close(&bar, &CaptionBar::closeClicked);
        QToolButton* buttons[] = {bar.systemMenuButton(), bar.minimizeButton(),
                                  bar.maximizeButton(), bar.closeButton()};
        QTest::mouseClick(buttons[button], Qt::LeftButton);
        // Counts are listed in the same order as the buttons, so index i pairs with button i; for
        // the maximise row (2) the expected list is 0, 0, 1, 0.
        const QList<int> counts{int(menu.count()), int(min.count()), int(max.count()),
                                int(close.count())};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(counts[i], i == button ? 1 : 0);
    }

    void drag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("expectedShift");
        // The pointer ends 50,30 from the grab point, so the window must end 50,30 from its start;
        // adding each move's offset from the press, 20,10 plus 50,30, would give 70,40 instead.
        QTest::newRow("left button moves the window") << int(Qt::LeftButton) << QPoint(50, 30);
        // With the right button the whole press, move and release sequence must leave the window
        // where it was.
        QTest::newRow("right button leaves it") << int(Qt::RightButton) << QPoint(0, 0);
    }

    void drag()
    {
        QFETCH(int, button);
        QFETCH(QPoint, expectedShift);
        FramedWindow framed;
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        CaptionBar* bar = framed.form->captionBar();
        const QPoint start = framed.window.pos();
        // The row's int is turned back into the button enum; it serves as both the event's button
        // and the held set.
        const auto mouseButton = Qt::MouseButton(button);

        // Grab the caption text area, move in two steps, release.
        const QPoint grab = bar->mapToGlobal(QPoint(60, 10));
        // Press and moves report the button as held, while the moves carry NoButton as their own
        // button, as real move events do.
        sendMouse(bar, QEvent::MouseButtonPress, grab, mouseButton, mouseButton);
        sendMouse(bar, QEvent::MouseMove, grab + QPoint(20, 10), Qt::NoButton, mouseButton);
        sendMouse(bar, QEvent::MouseMove, grab + QPoint(50, 30), Qt::NoButton, mouseButton);
        // The release names the button and reports nothing held, which must end the drag before
        // the next move.
        sendMouse(bar, QEvent::MouseButtonRelease, grab + QPoint(50, 30), mouseButton, Qt::NoButton);
        // After the release the pointer moves on without moving the window.
        sendMouse(bar, QEvent::MouseMove, grab + QPoint(90, 60), Qt::NoButton, Qt::NoButton);

        // Compared as a difference, so wherever the window manager placed the window at the start
        // does not matter.
        QCOMPARE(framed.window.pos() - start, expectedShift);
    }

    void frame_putsTheBarAboveTheFixedClient_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain widget") << 0;
        QTest::newRow("main window") << 1;
        QTest::newRow("widget with a column layout") << 2;
    }

    // Kind 0 is a plain widget, 1 a main window, 2 a widget that already has a layout; the form
    // must frame the client the same way in each.
    void frame_putsTheBarAboveTheFixedClient()
    {
        QFETCH(int, kind);
        std::unique_ptr<QWidget> window;
        if (kind == 1)
            window = std::make_unique<QMainWindow>();
        else
            window = std::make_unique<QWidget>();
        if (kind == 2) {
            // Zero margins and spacing mean any offset seen below comes from the form, not from
            // this layout.
            auto* column = new QVBoxLayout(window.get());
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
        }
        auto* client = new QWidget;
        client->setFixedSize(300, 200);
        SkinForm form(window.get(), client);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The window is the client plus the bar on top; if Height were 30 the window would be 300
        // by 230.
        QCOMPARE(window->size(), QSize(300, 200 + CaptionBar::Height));
        // Equal minimum and maximum sizes mean the window cannot be resized, following its fixed
        // client.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // The bar starts at the window's top-left corner and the client begins directly under it,
        // with no gap.
        QCOMPARE(form.captionBar()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(client->mapTo(window.get(), QPoint(0, 0)), QPoint(0, CaptionBar::Height));
        QCOMPARE(form.captionBar()->width(), 300);
    }

    void maximise_data()
    {
        QTest::addColumn<bool>("fixedClient");
        QTest::addColumn<bool>("maximisedAfter");
        // A fixed client makes the window fixed, so the maximise button must leave it as it is; in
        // both rows the second click ends unmaximised.
        QTest::newRow("fixed window stays as it is") << true << false;
        QTest::newRow("sizable window maximises") << false << true;
    }

    void maximise()
    {
        QFETCH(bool, fixedClient);
        QFETCH(bool, maximisedAfter);
        QWidget window;
        auto* client = new QWidget;
        if (fixedClient)
            client->setFixedSize(300, 200);
        SkinForm form(&window, client);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(form.captionBar()->maximizeButton(), Qt::LeftButton);
        QCOMPARE(window.isMaximized(), maximisedAfter);
        // The second click restores the sizable window and still leaves the fixed one alone.
        QTest::mouseClick(form.captionBar()->maximizeButton(), Qt::LeftButton);
        QVERIFY(!window.isMaximized());
    }

    void caption_followsTheWindowTitle()
    {
        FramedWindow framed;
        QCOMPARE(framed.form->captionBar()->caption(), QStringLiteral("青柚导购"));
        // No event loop runs between setting and reading, so the caption must change as soon as
        // the title does.
        framed.window.setWindowTitle(QStringLiteral("正在更新软件。。。"));
        QCOMPARE(framed.form->captionBar()->caption(), QStringLiteral("正在更新软件。。。"));
    }

    void minimiseAndRestore_areReportedOncePerChange()
    {
        FramedWindow framed;
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        QSignalSpy minimized(framed.form, &SkinForm::minimized);
        QSignalSpy restored(framed.form, &SkinForm::restored);

        QTest::mouseClick(framed.form->captionBar()->minimizeButton(), Qt::LeftButton);
        // One click on minimise gives exactly one minimised report and no restored one.
        QCOMPARE(minimized.count(), 1);
        QCOMPARE(restored.count(), 0);
        framed.window.setWindowState(Qt::WindowMinimized); // no change, no report
        QCOMPARE(minimized.count(), 1);
        // Leaving the minimised state gives one restored report and no extra minimised one.
        framed.window.setWindowState(Qt::WindowNoState);
        QCOMPARE(restored.count(), 1);
        QCOMPARE(minimized.count(), 1);
    }

    void closeButton_asksTheOwnerAndKeepsTheWindow()
    {
        FramedWindow framed;
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        // The close button only emits closeRequested; the window stays visible until whoever
        // listens decides.
        QSignalSpy close(framed.form, &SkinForm::closeRequested);
        QTest::mouseClick(framed.form->captionBar()->closeButton(), Qt::LeftButton);
        QCOMPARE(close.count(), 1);
        QVERIFY(framed.window.isVisible());
    }

    void systemMenuButton_opensTheWindowMenuUnderIt()
    {
        FramedWindow framed;
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        QMenu menu;
        menu.addAction(QStringLiteral("还原"));
        menu.addAction(QStringLiteral("最小化"));
        // The menu is passed by pointer and stays owned by this function.
        framed.form->setWindowMenu(&menu);
        QToolButton* button = framed.form->captionBar()->systemMenuButton();
        QTest::mouseClick(button, Qt::LeftButton);
        // QTRY_VERIFY polls, since the menu may appear only once the event loop runs after the
        // click.
        QTRY_VERIFY(menu.isVisible());
        // The menu's top-left corner lies at the button's bottom-left corner in screen
        // coordinates.
        QCOMPARE(menu.pos(), button->mapToGlobal(QPoint(0, button->height())));
        menu.hide();
    }

    void systemMenuButton_withoutMenu_doesNothing()
    {
        FramedWindow framed;
        QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
        QTest::mouseClick(framed.form->captionBar()->systemMenuButton(), Qt::LeftButton);
        // Without a window menu the click must open no popup at all.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

// QTEST_MAIN creates the application the widgets need and runs each private slot, feeding each
// _data slot's rows to the slot of the same name.
QTEST_MAIN(CaptionBarTest)
#include "CaptionBarTest.moc"
