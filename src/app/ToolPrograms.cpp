/*
 * Picks the program for each tool picture by walking a per-platform list of executable names and
 * taking the first that the finder turns into a path. The program is then started detached, unless
 * a replacement launcher has been set. Both the finder and the launcher are std::function values,
 * so the lookup and the start can be swapped without spawning a process.
 */
#include "app/ToolPrograms.h"

#include <QProcess>
#include <QStandardPaths>

QStringList CalculatorCandidates() {
#ifdef Q_OS_WIN
  return {QStringLiteral("calc.exe")};
#else
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
          QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
          QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
#endif
}

QStringList BrowserCandidates() {
#ifdef Q_OS_WIN
  return {QStringLiteral("iexplore.exe"), QStringLiteral("msedge.exe")};
#else
  // Debian's choice of the user's browser first, then the usual browsers.
  return {QStringLiteral("x-www-browser"), QStringLiteral("sensible-browser"),
          QStringLiteral("firefox"),       QStringLiteral("firefox-esr"),
          QStringLiteral("chromium"),      QStringLiteral("google-chrome")};
#endif
}

std::optional<ToolCommand> FirstFoundProgram(const QStringList& candidates,
                                             const ProgramFinder& finder) {
  // Candidates are tried in list order, and the first non-empty path wins with no arguments. For
  // example, if gnome-calculator is not found but kcalc is, the result is kcalc's path. An empty
  // list, or no hits at all, gives nullopt.
  for (const QString& name : candidates) {
    const QString path = finder(name);
    if (!path.isEmpty())
      return ToolCommand{path, {}};
  }
  return std::nullopt;
}

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

namespace {
ToolLauncher& launcher() {
  // A single launcher for the process, built on first use and empty until SetToolLauncher fills
  // it.
  static ToolLauncher current;
  return current;
}
}  // namespace

void SetToolLauncher(ToolLauncher l) { launcher() = std::move(l); }

void LaunchTool(const ToolCommand& command) {
  // A non-empty launcher replaces the real start entirely.
  if (launcher()) {
    launcher()(command);
    return;
  }
  // Whether the start succeeded is not checked.
  QProcess::startDetached(command.program, command.arguments);
}
