/*
 * Table tests for the check that a package name is a bare file name, and for the text of the batch
 * file that deletes the old program.
 */
#include "update/PackageName.h"
#include "update/UpdateBat.h"

#include <gtest/gtest.h>

namespace {

TEST(PackageName, OnlyABareFileNameIsAccepted)
{
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"qingyou2", true},
        {"青柚导购-20101001", true},
        {"v1.2", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../qingyou", false},
        {"sub/qingyou", false},
        {"sub\\qingyou", false},
        {"/tmp/qingyou", false},
        {"C:qingyou", false},
        {std::string("qing\0you", 8), false},
        {"qing\nyou", false},
    };
    // Path separators of either kind, a drive prefix, dot names, an embedded NUL (the 8-byte case)
    // and a line break are all refused.
    for (const auto& c : cases)
        EXPECT_EQ(update::IsBareFileName(c.name), c.ok) << c.name;
}

TEST(UpdateBat, NamesTheOldProgramWithItsFolder)
{
    // In the expected text each "%" is doubled and the path is quoted because it has spaces; del
    // repeats until the file is gone.
    EXPECT_EQ(update::UpdateBatText("C:\\Program Files\\青柚 100%\\qingyou.exe"),
              "@echo off\r\n"
              ":loop\r\n"
              "del \"C:\\Program Files\\青柚 100%%\\qingyou.exe\"\r\n"
              "if exist \"C:\\Program Files\\青柚 100%%\\qingyou.exe\" goto loop\r\n"
              "del update.bat\r\n");
}

} // namespace
