// Pieces of the window that need no window of their own: the docking
// layout and the choice of the tool programs.
#include "app/ToolPrograms.h"
#include "app/widgets/DockLayout.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

class TestWindowParts final : public QObject {
  Q_OBJECT

private slots:
  void dockLayout_cutsStripsInAlignOrder_data();
  void dockLayout_cutsStripsInAlignOrder();
  void toolPrograms_firstFoundCandidateWins_data();
  void toolPrograms_firstFoundCandidateWins();
};

// One child for the layout: the side it docks to, the strip thickness passed to addDocked, and
// whether it is hidden once added.
struct DockCase {
  Dock dock;
  int extent;
  bool hidden;
};
// These declarations let QTest data columns and QFETCH carry the vectors of cases and rectangles.
Q_DECLARE_METATYPE(std::vector<DockCase>)
Q_DECLARE_METATYPE(std::vector<QRect>)

void TestWindowParts::dockLayout_cutsStripsInAlignOrder_data() {
  QTest::addColumn<std::vector<DockCase>>("children");
  QTest::addColumn<std::vector<QRect>>("expected");  // hidden children: ignored
  // A 100 x 80 parent. Strips are cut top, bottom, left, right, then the
  // client takes the rest, whatever order the children were added in.
  QTest::newRow("client added first")
      << std::vector<DockCase>{{Dock::Client, 0, false}, {Dock::Top, 10, false},
                               {Dock::Left, 20, false}}
      << std::vector<QRect>{QRect(20, 10, 80, 70), QRect(0, 0, 100, 10), QRect(0, 10, 20, 70)};
  // Worked through: the first bottom of 2 takes y 78 to 80, the second of 21 sits above it at y
  // 57, and the client keeps the 57 rows from the top.
  QTest::newRow("two bottoms: the first is the bottom-most")
      << std::vector<DockCase>{{Dock::Bottom, 2, false}, {Dock::Bottom, 21, false},
                               {Dock::Client, 0, false}}
      << std::vector<QRect>{QRect(0, 78, 100, 2), QRect(0, 57, 100, 21), QRect(0, 0, 100, 57)};
  // The lefts take x 0 and 3, the rights x 97 and 97 - 19 = 78, and the client fills x 53 to 78, a
  // width of 25.
  QTest::newRow("lefts stack from the left, rights from the right")
      << std::vector<DockCase>{{Dock::Left, 3, false}, {Dock::Left, 50, false},
                               {Dock::Right, 3, false}, {Dock::Right, 19, false},
                               {Dock::Client, 0, false}}
      << std::vector<QRect>{QRect(0, 0, 3, 80), QRect(3, 0, 50, 80), QRect(97, 0, 3, 80),
                            QRect(78, 0, 19, 80), QRect(53, 0, 25, 80)};
  // The hidden top's expected rectangle is never compared; the client getting all 100 x 80 shows
  // the strip took no room.
  QTest::newRow("a hidden strip gives its room away")
      << std::vector<DockCase>{{Dock::Top, 30, true}, {Dock::Client, 0, false}}
      << std::vector<QRect>{QRect(), QRect(0, 0, 100, 80)};
}

void TestWindowParts::dockLayout_cutsStripsInAlignOrder() {
  QFETCH(std::vector<DockCase>, children);
  QFETCH(std::vector<QRect>, expected);
  QWidget parent;
  parent.setFixedSize(100, 80);
  auto* layout = new DockLayout(&parent);
  std::vector<QWidget*> widgets;
  for (const DockCase& c : children) {
    auto* w = new QWidget(&parent);
    layout->addDocked(w, c.dock, c.extent);
    // Hiding after addDocked means the layout must check visibility when it places children, not
    // when they are added.
    if (c.hidden)
      w->hide();
    widgets.push_back(w);
  }
  // Calling setGeometry directly lays the children out without showing the parent or running an
  // event loop.
  layout->setGeometry(QRect(0, 0, 100, 80));
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    // Expected entries for hidden children are skipped, so only visible widgets are checked.
    if (!children[i].hidden)
      QCOMPARE(widgets[i]->geometry(), expected[i]);
  }
}

void TestWindowParts::toolPrograms_firstFoundCandidateWins_data() {
  QTest::addColumn<QStringList>("installed");
  QTest::addColumn<QString>("expected");  // empty: nothing to start
  QTest::newRow("first of several") << QStringList{"b", "c"} << QStringLiteral("/usr/bin/b");
  QTest::newRow("only the last") << QStringList{"c"} << QStringLiteral("/usr/bin/c");
  QTest::newRow("none installed") << QStringList{} << QString();
  QTest::newRow("others only") << QStringList{"z"} << QString();
}

void TestWindowParts::toolPrograms_firstFoundCandidateWins() {
  QFETCH(QStringList, installed);
  QFETCH(QString, expected);
  // This finder replaces a path lookup: an installed name maps to a path under /usr/bin, anything
  // else to an empty string, which counts as not found.
  const auto finder = [&installed](const QString& name) {
    return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
  };
  // Candidates are tried in the order a, b, c, and no row installs "a", so the "first of several"
  // row picks b over c.
  const auto command = FirstFoundProgram({"a", "b", "c"}, finder);
  // An empty expected path means no command should be chosen at all.
  QCOMPARE(command.has_value(), !expected.isEmpty());
  if (command) {
    QCOMPARE(command->program, expected);
    QVERIFY(command->arguments.isEmpty());
  }
}

QTEST_MAIN(TestWindowParts)
#include "TestWindowParts.moc"
