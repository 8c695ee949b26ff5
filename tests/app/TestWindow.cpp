// The main window under Xvfb with the real browser engine: start-up against
// the demo service (fallback, both down, update decision), the window menu
// across minimise and restore, placement, docking, the hidden default button,
// the pressed look and the posted update-failed event.
#include "DeadServer.h"

#include "demo/DemoService.h"
#include "app/Messages.h"
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "browser/MyScrollBar.h"
#include "browser/WebBrowser.h"
#include "platform/skin/CaptionBar.h"
#include "platform/skin/ImageButton.h"
#include "platform/skin/SkinForm.h"
#include "platform/skin/SkinNotebook.h"
#include "platform/skin/SkinTabControl.h"
#include "service/Taobaoke_Items.h"

#include "platform/skin/SkinMessage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QScrollBar>

#include <memory>

namespace {

const QString Caption = QStringLiteral("青柚导购");
const QString UpdatingCaption = QStringLiteral("正在更新软件。。。");

// Start-up asks the software info of ServerBaseUrl and falls back to the
// fallback URL; both are set before the window is made.
std::unique_ptr<TForm1> makeWindow(const std::string& primary, const std::string& fallback) {
  ServerBaseUrl = primary;
  StartupFallbackUrl() = fallback;
  // A start-up search that finds nothing ends in the no-result box: it is
  // answered here so that it does not wait for a click.
  skin::SkinMessage::setNextAnswer(skin::SkinMessage::Answer::Ok);
  return std::make_unique<TForm1>();
}

const char* const SoftInfoPath = "taobao/III/OK/ok_list.php";

// The demo service on free loopback ports, with a small catalog.
demo::DemoServiceOptions DemoOptions() {
  demo::DemoServiceOptions options;
  options.port = 0;
  options.fallbackPort = 0;
  options.goodsCount = 2000;
  return options;
}

}  // namespace

class TestWindow final : public QObject {
  Q_OBJECT

private slots:
  void startup_primaryFails_usesFallbackForTheWholeRun_data();
  void startup_primaryFails_usesFallbackForTheWholeRun();
  void startup_bothServersDown_stillShowsTheWindow();
  void startup_versionDecidesTheUpdateCaption_data();
  void startup_versionDecidesTheUpdateCaption();
  void placement_formula_data();
  void placement_formula();
  void placement_windowIsCentredByTheFormula();
  void layout_panelsAreDockedAsAligned();
  void tree_skinnedScrollBarsShowOnlyWhenNeeded();
  void windowMenu_mirrorsMinimiseAndRestore();
  void windowMenu_popsAtTheCursorForTheTaskbar();
  void enterKey_searchesThroughTheHiddenDefaultButton();
  void pictureButtons_moveWhilePressed_data();
  void pictureButtons_moveWhilePressed();
  void updateFailed_restoresTheCaption();
};

void TestWindow::startup_primaryFails_usesFallbackForTheWholeRun_data() {
  QTest::addColumn<int>("primaryFault");  // -1: connections refused
  QTest::newRow("primary unreachable") << -1;
  QTest::newRow("primary answers error") << int(demo::Fault::ErrorAnswer);
  QTest::newRow("primary fails with 500") << int(demo::Fault::ServerError);
}

void TestWindow::startup_primaryFails_usesFallbackForTheWholeRun() {
  QFETCH(int, primaryFault);
  demo::DemoServiceOptions options = DemoOptions();
  if (primaryFault < 0)
    options.refusePrimary = true;
  else
    options.faults[demo::Script::SoftInfo] = demo::Fault(primaryFault);
  demo::DemoService service(options);
  QVERIFY(service.start());

  auto form = makeWindow(service.baseUrl(), service.fallbackBaseUrl());

  QCOMPARE(ServerBaseUrl, service.fallbackBaseUrl());
  QCOMPARE(service.hits(SoftInfoPath, demo::Listener::Fallback), 1);
  QCOMPARE(form->windowTitle(), Caption);
  // The counter page comes from the server in use.
  QTRY_COMPARE_WITH_TIMEOUT(service.hits("taobao/III/count.html", demo::Listener::Fallback), 1,
                            30000);
  QTRY_COMPARE_WITH_TIMEOUT(
      form->webCount->LocationURL(),
      QString::fromStdString(service.fallbackBaseUrl() + "taobao/III/count.html"), 30000);
  // Whatever start-up asked after the software info went to the fallback:
  // the primary saw the software-info request and nothing else.
  const auto primaryHits = service.allHits(demo::Listener::Primary);
  for (const auto& [path, count] : primaryHits) {
    QCOMPARE(path, std::string(SoftInfoPath));
    QCOMPARE(count, primaryFault < 0 ? 0 : 1);
  }
}

void TestWindow::startup_bothServersDown_stillShowsTheWindow() {
  demo::DemoServiceOptions options = DemoOptions();
  options.refusePrimary = true;
  options.refuseFallback = true;
  demo::DemoService service(options);
  QVERIFY(service.start());

  auto form = makeWindow(service.baseUrl(), service.fallbackBaseUrl());

  QCOMPARE(form->windowTitle(), Caption);
  QCOMPARE(ServerBaseUrl, service.fallbackBaseUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  // The start-up search shows its own caption until it has failed.
  QTRY_COMPARE_WITH_TIMEOUT(form->bsBusinessSkinForm1->captionBar()->caption(), Caption, 20000);
}

void TestWindow::startup_versionDecidesTheUpdateCaption_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<bool>("updating");
  QTest::newRow("same version") << QStringLiteral("20100805") << false;
  QTest::newRow("no version") << QString() << false;
  QTest::newRow("newer version") << QStringLiteral("20100901") << true;
  QTest::newRow("older version") << QStringLiteral("20090101") << true;
}

void TestWindow::startup_versionDecidesTheUpdateCaption() {
  QFETCH(QString, version);
  QFETCH(bool, updating);
  demo::DemoServiceOptions options = DemoOptions();
  options.version = version.toStdString();
  // The archive lies on a dead server: the update fails in the background.
  options.downloadUrl = DeadServerUrl() + "qingyou.zip";
  demo::DemoService service(options);
  QVERIFY(service.start());

  auto form = makeWindow(service.baseUrl(), service.fallbackBaseUrl());

  QCOMPARE(ServerBaseUrl, service.baseUrl());
  QCOMPARE(form->windowTitle(), updating ? UpdatingCaption : Caption);
  if (updating) {
    // Only the caption changes back when the update fails.
    QTRY_COMPARE_WITH_TIMEOUT(form->windowTitle(), Caption, 30000);
  }
}

void TestWindow::placement_formula_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("larger screen") << QSize(1280, 1024) << QSize(944, 700) << QPoint(158, 147);
  QTest::newRow("odd difference") << QSize(1281, 1025) << QSize(944, 700) << QPoint(158, 147);
  QTest::newRow("same size") << QSize(944, 700) << QSize(944, 700) << QPoint(-10, -15);
  QTest::newRow("smaller screen") << QSize(800, 600) << QSize(944, 700) << QPoint(-82, -65);
  // Halves of negative odd differences are truncated toward zero.
  QTest::newRow("smaller, odd") << QSize(801, 601) << QSize(944, 700) << QPoint(-81, -64);
}

void TestWindow::placement_formula() {
  QFETCH(QSize, screen);
  QFETCH(QSize, window);
  QFETCH(QPoint, expected);
  QCOMPARE(CenteredWindowPosition(screen, window), expected);
}

void TestWindow::placement_windowIsCentredByTheFormula() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  const QSize outer = form->frameGeometry().size();
  QCOMPARE(outer, QSize(944, 673 + skin::CaptionBar::Height));
  QCOMPARE(form->pos(),
           CenteredWindowPosition(QGuiApplication::primaryScreen()->size(), outer));
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QCOMPARE(form->ClientArea->size(), QSize(944, 673));
}

void TestWindow::layout_panelsAreDockedAsAligned() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  const auto rectIn = [&form](QWidget* w) {
    return QRect(w->mapTo(form->ClientArea, QPoint(0, 0)), w->size());
  };
  // Margins of 3 round the client area, the notebook 263 wide after the left
  // margin, a gap of 3, and the result area filling the rest.
  QCOMPARE(rectIn(form->bsSkinNotebook1), QRect(3, 3, 263, 667));
  QCOMPARE(rectIn(form->Panel1), QRect(269, 3, 672, 667));
  QCOMPARE(rectIn(form->bsSkinPanel1), QRect(269, 3, 672, 59));
  // The spacer is the bottom-most strip, the paging bar above it.
  QCOMPARE(rectIn(form->Panel8), QRect(269, 668, 672, 2));
  QCOMPARE(rectIn(form->Panel7), QRect(269, 647, 672, 21));
  QCOMPARE(rectIn(form->bsSkinTabControl1), QRect(269, 62, 672, 585));
  // The result browser leaves 19 pixels on its right to its scroll bar.
  const QRect page = rectIn(form->bsSkinTabControl1->page());
  QCOMPARE(rectIn(form->web), QRect(page.topLeft(), QSize(page.width() - 19, page.height())));
  QCOMPARE(rectIn(form->ScrollBar), QRect(page.right() - 18, page.top(), 19, page.height()));
  // The shop view is hidden and, once shown, covers the result area exactly.
  QVERIFY(form->Panel9->isHidden());
  form->Panel9->show();
  QTRY_COMPARE(rectIn(form->Panel9), rectIn(form->Panel1));
  QCOMPARE(form->webCount->size(), QSize(0, 0));
}

void TestWindow::tree_skinnedScrollBarsShowOnlyWhenNeeded() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QTreeWidget* tree = form->bsSkinTreeView1;
  QCOMPARE(tree->verticalScrollBar(), static_cast<QScrollBar*>(form->bsSkinScrollBar1));
  QCOMPARE(tree->horizontalScrollBar(), static_cast<QScrollBar*>(form->bsSkinScrollBar2));
  // Both servers down: the root row alone fits, no bar shows.
  QTRY_VERIFY(tree->topLevelItemCount() <= 1);
  QVERIFY(!form->bsSkinScrollBar1->isVisible());
  // More rows than fit: the vertical bar shows.
  for (int i = 0; i < 80; ++i)
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("类目%1").arg(i))));
  QTRY_VERIFY(form->bsSkinScrollBar1->isVisible());
  QVERIFY(!form->bsSkinScrollBar2->isVisible());
}

void TestWindow::windowMenu_mirrorsMinimiseAndRestore() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  const auto states = [&form] { return qMakePair(form->N2->isEnabled(), form->N3->isEnabled()); };
  QCOMPARE(states(), qMakePair(false, true));

  form->N3->trigger();  // "最小化"
  QVERIFY(form->isMinimized());
  QCOMPARE(states(), qMakePair(true, false));
  form->N2->trigger();  // "还原"
  QVERIFY(!form->isMinimized());
  QCOMPARE(states(), qMakePair(false, true));

  // Minimising and restoring by other means (the frame's buttons, the
  // desktop) is mirrored as well.
  form->showMinimized();
  QTRY_COMPARE(states(), qMakePair(true, false));
  form->showNormal();
  QTRY_COMPARE(states(), qMakePair(false, true));
}

void TestWindow::windowMenu_popsAtTheCursorForTheTaskbar() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  const QPoint at(200, 150);
  QCursor::setPos(at);
  QTRY_COMPARE(QCursor::pos(), at);
  form->WMTaskbarMenu();
  QTRY_VERIFY(form->bsSkinPopupMenu2->isVisible());
  QCOMPARE(form->bsSkinPopupMenu2->geometry().topLeft(), at);
  form->bsSkinPopupMenu2->hide();
}

void TestWindow::enterKey_searchesThroughTheHiddenDefaultButton() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QSignalSpy clicks(form->Button1, &QPushButton::clicked);
  QVERIFY(!form->Button1->isVisibleTo(form.get()) || form->Button1->size().isEmpty());

  for (QWidget* field : {static_cast<QWidget*>(form->bsSkinComboBox1),
                         static_cast<QWidget*>(form->bsSkinComboBox3)}) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
  }
  QCOMPARE(clicks.count(), 2);
  // The keyword typed stays out of the history: the search keeps that.
  QCOMPARE(form->bsSkinComboBox1->count(), 0);

  // While the shop view hides the button, Enter starts nothing.
  form->Button1->hide();
  form->bsSkinComboBox1->setFocus();
  QTest::keyClick(form->bsSkinComboBox1, Qt::Key_Return);
  QCOMPARE(clicks.count(), 2);
}

void TestWindow::pictureButtons_moveWhilePressed_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("button");
  QTest::newRow("search, left") << QStringLiteral("bsSkinLinkImage1") << int(Qt::LeftButton);
  QTest::newRow("calculator, left") << QStringLiteral("Image1") << int(Qt::LeftButton);
  QTest::newRow("browser, right") << QStringLiteral("Image2") << int(Qt::RightButton);
}

void TestWindow::pictureButtons_moveWhilePressed() {
  QFETCH(QString, name);
  QFETCH(int, button);
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  auto* picture = form->findChild<skin::ImageButton*>(name);
  QVERIFY(picture);
  // The search picture is disabled while the start-up search runs.
  QTRY_VERIFY_WITH_TIMEOUT(picture->isEnabled(), 20000);
  const QPoint home = picture->pos();
  // Pressing a mouse button outside the picture's use (right button) must not
  // start a tool; clicks are not wanted here, only the look.
  QTest::mousePress(picture, Qt::MouseButton(button), {}, QPoint(5, 5));
  QCOMPARE(picture->pos(), home + QPoint(1, 1));
  QTest::mouseRelease(picture, Qt::MouseButton(button), {}, QPoint(50, 50));
  QCOMPARE(picture->pos(), home);
}

void TestWindow::updateFailed_restoresTheCaption() {
  auto form = makeWindow(DeadServerUrl(), DeadServerUrl());
  form->setWindowTitle(UpdatingCaption);
  QCoreApplication::postEvent(form.get(), new QEvent(WM_UPDATE_FAILED));
  QTRY_COMPARE(form->windowTitle(), Caption);
  QCOMPARE(form->bsBusinessSkinForm1->captionBar()->caption(), Caption);
}

int main(int argc, char* argv[]) {
  PrepareBrowserEngine();
  QApplication app(argc, argv);
  TestWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "TestWindow.moc"
