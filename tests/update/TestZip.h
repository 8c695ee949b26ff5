// Real zip archives written with libzip for the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testzip {

struct Entry {
    std::string name;
    std::string data;
    // Unix mode with its file type (0100644, 0100755, 0120777, 040755);
    // none keeps libzip's default attributes.
    std::optional<std::uint32_t> unixMode;
    bool encrypted = false;
    bool folder = false; // a folder entry (name ends in "/")
};

// Writes the archive; throws on failure.
void Write(const std::string& path, const std::vector<Entry>& entries);

// Changes the uncompressed size that the single entry of an archive declares,
// in its local header and in the central directory alike.
void PatchDeclaredSize(const std::string& path, std::uint32_t size);

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& data);

} // namespace testzip
