// The package name from the software info becomes a file name in the
// temporary folder and in the program's folder, so it must name a file there
// and nothing else.
#pragma once

#include <string_view>

namespace update {

// True for a plain file name: not empty, not "." or "..", no "/" or "\",
// no ":" (a drive or stream on Windows) and no control character.
bool IsBareFileName(std::string_view name);

} // namespace update
