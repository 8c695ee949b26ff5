// The skinned controls the window is built from: tab strip, notebook,
// picture combo box, spin edit, link label and picture button.
#include "platform/skin/ImageButton.h"
#include "platform/skin/LinkLabel.h"
#include "platform/skin/PictureComboBox.h"
#include "platform/skin/Pictures.h"
#include "platform/skin/Skin.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinSpinEdit.h"
#include "platform/skin/SkinTabControl.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace skin;

namespace {

// Test fixture: a tab control with count tabs named 标签0, 标签1 and so on. Its close handler records
// each index it is asked about and answers with allowClose.
struct Tabs
{
    SkinTabControl control;
    // Indices passed to the close handler, in the order it was called.
    std::vector<int> closeAsked;
    bool allowClose = true;

    explicit Tabs(int count)
    {
        control.resize(600, 300);
        for (int i = 0; i < count; ++i)
            control.addTab(QStringLiteral("标签%1").arg(i));
        // The handler captures this, so a Tabs object must stay where it was constructed. Copying
        // or moving it would leave the handler writing to the old object.
        control.setCloseHandler([this](int index, bool& canClose) {
            closeAsked.push_back(index);
            canClose = allowClose;
        });
        control.show();
    }

    QStringList captions() const
    {
        QStringList list;
        for (int i = 0; i < control.count(); ++i)
            list << control.tabText(i);
        return list;
    }

    // The centre of tab index in the tab bar's coordinates, used as a click point.
    QPoint tabCentre(int index) const
    {
        return control.tabBar()->tabRect(index).center();
    }

    // The right-side button of a tab, or nullptr when that tab has none.
    QToolButton* closeButtonOf(int index) const
    {
        return qobject_cast<QToolButton*>(control.tabBar()->tabButton(index, QTabBar::RightSide));
    }
};

} // namespace

class SkinControlsTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The controls are tested as the program shows them: in the stored skin.
        QVERIFY(skin::apply(*qApp));
    }

    // Setting the index in code and adding a tab do not emit tabChanged. Only a click does, and it
    // passes the clicked index as the first argument.
    void tabChanged_comesFromTheUserOnly()
    {
        Tabs tabs(3);
        QVERIFY(QTest::qWaitForWindowExposed(&tabs.control));
        QSignalSpy changed(&tabs.control, &SkinTabControl::tabChanged);
        tabs.control.setCurrentIndex(2);
        // Adding a tab does not move the selection away from index 2.
        tabs.control.addTab(QStringLiteral("新"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tabs.control.currentIndex(), 2);

        QTest::mouseClick(tabs.control.tabBar(), Qt::LeftButton, {}, tabs.tabCentre(0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QCOMPARE(tabs.control.currentIndex(), 0);
    }

    // The close button follows the selection: after each setCurrentIndex, exactly one tab, the
    // selected one, has a button.
    void onlyTheSelectedTab_carriesACloseButton()
    {
        Tabs tabs(3);
        tabs.control.setCurrentIndex(1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tabs.closeButtonOf(i) != nullptr, i == 1);
        tabs.control.setCurrentIndex(2);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tabs.closeButtonOf(i) != nullptr, i == 2);
    }

    // Each row gives the selected tab, the index to close (-1 means clicking the selected tab's
    // button), the handler's answer, and the captions expected to remain.
    void close_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("closeIndex"); // -1: the selected tab's button
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QStringList>("remaining");
        const QStringList all{QStringLiteral("标签0"), QStringLiteral("标签1"), QStringLiteral("标签2")};
        QTest::newRow("button closes the selected tab")
            << 1 << -1 << true << QStringList{all[0], all[2]};
        QTest::newRow("handler refuses, tab stays") << 1 << -1 << false << all;
        QTest::newRow("close by index, not the selected one")
            << 2 << 0 << true << QStringList{all[1], all[2]};
        QTest::newRow("first tab by button") << 0 << -1 << true << QStringList{all[1], all[2]};
    }

    // Both ways of closing must ask the handler exactly once, with the index being closed. The
    // button path clicks the real button, and the requestClose path returns the handler's answer.
    void close()
    {
        QFETCH(int, selected);
        QFETCH(int, closeIndex);
        QFETCH(bool, allow);
        QFETCH(QStringList, remaining);
        Tabs tabs(3);
        QVERIFY(QTest::qWaitForWindowExposed(&tabs.control));
        tabs.allowClose = allow;
        tabs.control.setCurrentIndex(selected);
        if (closeIndex < 0) {
            QTest::mouseClick(tabs.closeButtonOf(selected), Qt::LeftButton);
            QCOMPARE(tabs.closeAsked, std::vector<int>{selected});
        } else {
            QCOMPARE(tabs.control.requestClose(closeIndex), allow);
            QCOMPARE(tabs.closeAsked, std::vector<int>{closeIndex});
        }
        QCOMPARE(tabs.captions(), remaining);
        // Whatever was removed, the selected tab again has the close button.
        QVERIFY(tabs.closeButtonOf(tabs.control.currentIndex()) != nullptr);
    }

    // With two tabs, index 2 and index -1 are both out of range. requestClose returns false for
    // them without calling the handler and without removing anything.
    void closeOutOfRange_asksNothing()
    {
        Tabs tabs(2);
        QVERIFY(!tabs.control.requestClose(2));
        QVERIFY(!tabs.control.requestClose(-1));
        QVERIFY(tabs.closeAsked.empty());
        QCOMPARE(tabs.control.count(), 2);
    }

    // A right click first emits contextPopup with the position in tab bar coordinates while the
    // menu is still hidden. The menu then opens afterwards, so QTRY_VERIFY waits for it.
    void rightClick_reportsPositionThenOpensMenu()
    {
        Tabs tabs(3);
        QVERIFY(QTest::qWaitForWindowExposed(&tabs.control));
        QMenu menu;
        menu.addAction(QStringLiteral("激活"));
        menu.addAction(QStringLiteral("关闭"));
        tabs.control.setPopupMenu(&menu);
        // -2 marks that the signal has not arrived yet, which is different from tabAt's -1 for "no
        // tab".
        int tabUnderPointer = -2;
        bool menuOpenAtReport = true;
        connect(&tabs.control, &SkinTabControl::contextPopup, this, [&](const QPoint& pos) {
            tabUnderPointer = tabs.control.tabAt(pos);
            menuOpenAtReport = menu.isVisible();
        });
        const QPoint at = tabs.tabCentre(2);
        // The event carries the local point and the same point mapped to screen coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tabs.control.tabBar()->mapToGlobal(at));
        QApplication::sendEvent(tabs.control.tabBar(), &event);
        QCOMPARE(tabUnderPointer, 2);
        QVERIFY(!menuOpenAtReport);
        QTRY_VERIFY(menu.isVisible());
        menu.hide();

        // Beyond the last tab there is no tab.
        const QPoint empty(tabs.control.width() - 5, 5);
        QContextMenuEvent beyond(QContextMenuEvent::Mouse, empty, tabs.control.tabBar()->mapToGlobal(empty));
        QApplication::sendEvent(tabs.control.tabBar(), &beyond);
        QCOMPARE(tabUnderPointer, -1);
        // The menu is hidden again in case the second right click opened it too.
        menu.hide();
    }

    // Clicking a page button makes that page the active one and the only visible page, and checks
    // only its button.
    void notebook_switchesPagesByItsButtons()
    {
        SkinNotebook book;
        const QStringList captions{QStringLiteral("商品类目"), QStringLiteral("淘宝卖家"),
                                   QStringLiteral("淘宝频道"), QStringLiteral("热门活动")};
        for (int i = 0; i < captions.size(); ++i)
            book.addPage(captions[i], QIcon(Pictures::pageIcon(i)));
        book.resize(263, 400);
        book.show();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        QSignalSpy changed(&book, &SkinNotebook::pageChanged);
        QCOMPARE(book.activePage(), 0);
        QVERIFY(book.pageButton(0)->isChecked());

        QTest::mouseClick(book.pageButton(2), Qt::LeftButton);
        QCOMPARE(book.activePage(), 2);
        QVERIFY(book.page(2)->isVisible());
        QVERIFY(!book.page(0)->isVisible());
        QVERIFY(book.pageButton(2)->isChecked() && !book.pageButton(0)->isChecked());
        // Selecting the current page and selecting a page that does not exist both emit nothing,
        // so the count stays at the single click.
        book.setActivePage(2); // already there
        book.setActivePage(7); // no such page
        QCOMPARE(changed.count(), 1);
        book.setActivePage(1);
        QCOMPARE(changed.count(), 2);
        QVERIFY(book.pageButton(1)->isChecked());
    }

    // Twenty credit pictures give twenty entries with no text. The icon size is the pictures'
    // 88×22, and the box is not editable.
    void pictureComboBox_showsPicturesAtTheirSize()
    {
        PictureComboBox box;
        for (int i = 0; i < Pictures::CreditLevelCount; ++i)
            box.addPicture(Pictures::creditLevel(i));
        QCOMPARE(box.count(), 20);
        QCOMPARE(box.iconSize(), QSize(88, 22));
        QVERIFY(box.itemText(5).isEmpty());
        QVERIFY(!box.itemIcon(19).isNull());
        QVERIFY(!box.isEditable());
    }

    // With at most six visible lines, the list is no taller than seven rows. The extra row allows
    // for the frame and margins, and each row must be at least the 22-pixel picture height.
    void pictureList_showsAtMostItsVisibleLines()
    {
        PictureComboBox box;
        for (int i = 0; i < Pictures::CreditLevelCount; ++i)
            box.addPicture(Pictures::creditLevel(i));
        box.setMaxVisibleItems(6);
        box.resize(133, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        const int rowHeight = box.view()->sizeHintForRow(0);
        QVERIFY(rowHeight >= 22);
        QVERIFY(box.view()->height() <= rowHeight * 7);
        box.hidePopup();
    }

    void spinEdit_takesAtMostNineDigits()
    {
        SkinSpinEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.selectAll();
        // Eleven digits are typed, and the edit keeps only the first nine. interpretText then
        // commits the typed text as the value, 123456789.
        QTest::keyClicks(&edit, QStringLiteral("12345678901"));
        edit.interpretText();
        QCOMPARE(edit.value(), 123456789);
        edit.setValue(999999999);
        QCOMPARE(edit.text(), QStringLiteral("999999999"));
        // Negative values are clamped up to 0.
        edit.setValue(-5);
        QCOMPARE(edit.value(), 0);
    }

    // Entering the label makes it active and puts the active colour in its style sheet. Leaving it
    // restores the normal colour. Only the left button emits clicked, so two clicks give one
    // signal.
    void linkLabel_clickAndActiveColour()
    {
        LinkLabel link(QStringLiteral("当前版本:20100805"));
        link.setColors(QColor(0, 0, 255), QColor(245, 33, 10));
        link.resize(121, 15);
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QSignalSpy clicked(&link, &LinkLabel::clicked);
        // The enter event is built and sent directly rather than produced by moving the mouse.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&link, &enter);
        QVERIFY(link.isActive());
        QVERIFY(link.styleSheet().contains(QColor(245, 33, 10).name()));
        QTest::mouseClick(&link, Qt::LeftButton);
        QTest::mouseClick(&link, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&link, &leave);
        QVERIFY(!link.isActive());
        QVERIFY(link.styleSheet().contains(QColor(0, 0, 255).name()));
    }

    void imageButton_reportsPressReleaseAndClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left inside clicks") << int(Qt::LeftButton) << QPoint(10, 10) << 1;
        // A release outside the button still reports mouseUp but does not count as a click.
        QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(200, 200) << 0;
        QTest::newRow("right never clicks") << int(Qt::RightButton) << QPoint(10, 10) << 0;
    }

    void imageButton_reportsPressReleaseAndClick()
    {
        QFETCH(int, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);
        ImageButton image(Pictures::calculator());
        // The button takes the size of its picture, 25×25 for the calculator.
        QCOMPARE(image.size(), QSize(25, 25));
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        QSignalSpy down(&image, &ImageButton::mouseDown);
        QSignalSpy up(&image, &ImageButton::mouseUp);
        QSignalSpy clicked(&image, &ImageButton::clicked);
        const auto mouseButton = Qt::MouseButton(button);
        QTest::mousePress(&image, mouseButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&image, mouseButton, {}, releaseAt);
        // Press and release are each reported exactly once for every button. The press carries the
        // mouse button that was used.
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), mouseButton);
        QCOMPARE(up.count(), 1);
        QCOMPARE(clicked.count(), clicks);
    }
};

QTEST_MAIN(SkinControlsTest)
#include "SkinControlsTest.moc"
