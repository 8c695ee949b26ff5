// File paths travel as UTF-8 std::string; this makes a filesystem path of
// one that means the same characters on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace update {

inline std::filesystem::path Utf8Path(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string PathUtf8(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

} // namespace update
