// Unpacks an update archive flat: every file entry is written directly into
// one folder under the last part of its name, whatever folders the archive
// stores. Archives that could write anything else are refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace update {

// The last part of an entry name, after the last "/" or "\".
std::string_view FlatName(std::string_view entryName);

// Asked before an existing file is replaced (UTF-8 path of that file); false
// skips the entry. Without a question existing files are kept.
using ReplaceQuestion = std::function<bool(const std::string& targetPath)>;

struct UnpackResult {
    int written = 0;
    int skipped = 0;
    std::string error; // set when UnpackFlat returns false
};

// Opens the archive with consistency checks and refuses it, before writing
// anything, if an entry is a symbolic link or other special file, is
// encrypted, or has a last name part that is empty, ".", ".." or holds a ":".
// Folder entries are passed over. Each file is read up to its declared size
// only, written beside its target and renamed into place, so a failed entry
// leaves no half-written file; files unpacked before a failure stay. The
// stored mode keeps only its execute bits: 0755 or 0644.
bool UnpackFlat(const std::string& archivePath, const std::string& destFolder,
                const ReplaceQuestion& askReplace, UnpackResult& result);

} // namespace update
