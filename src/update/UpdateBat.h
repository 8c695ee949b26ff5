// On Windows a running program's file cannot be deleted, so after an update
// the old program leaves behind "update.bat", which deletes the old file as
// soon as the old process has let go of it and then deletes itself.
#pragma once

#include <string>

namespace update {

// The five lines of update.bat, each ended by CR LF. programPath is the old
// program file with its folder (native separators), so the batch file finds
// it from any working folder; "%" is doubled so that cmd reads it as it is.
std::string UpdateBatText(const std::string& programPath);

} // namespace update
