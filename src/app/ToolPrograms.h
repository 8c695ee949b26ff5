// The two tool pictures of the search bar start the desktop's calculator and
// the user's browser at its start page. Each is the first program of a short
// list that is found on this machine.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ToolCommand {
  QString program;  // full path of the program to start
  QStringList arguments;
};

// Finds an executable by name, giving its full path or an empty string.
using ProgramFinder = std::function<QString(const QString& name)>;

// The names tried, in order.
QStringList CalculatorCandidates();
QStringList BrowserCandidates();

// The first candidate that finder knows; nothing when none is found.
std::optional<ToolCommand> FirstFoundProgram(const QStringList& candidates,
                                             const ProgramFinder& finder);

// Searches the PATH (QStandardPaths::findExecutable).
QString FindOnPath(const QString& name);

// Starts a tool detached from this process; errors are ignored. Tests put
// their own launcher here; an empty one restores the default.
using ToolLauncher = std::function<void(const ToolCommand&)>;
void SetToolLauncher(ToolLauncher launcher);
void LaunchTool(const ToolCommand& command);
