// scripts/make-update-package against this build tree's key: what it makes
// is what the updater compiled in this tree accepts.
#include "update/FlatUnzip.h"
#include "update/Signature.h"

#include "config/BuildSettings.h"
#include "TempDir.h"
#include "TestZip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Builds one shell command that runs the package script on dir's "built" file with this tree's
// key, writing into dir's "out" folder. Each argument sits in single quotes and all output is
// discarded, so only std::system's status tells the outcome, 0 meaning success.
int RunScript(const TempDir& dir, const std::string& name)
{
    const std::string command = std::string("'") + QINGYOU_PACKAGE_SCRIPT + "' --program '" + dir.file("built")
        + "' --key '" + QINGYOU_PACKAGE_KEY + "' --out '" + dir.file("out") + "' '" + name + "' >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(PackageScript, MakesAPackageTheBuildAccepts)
{
    const TempDir dir;
    // The 21 bytes include a NUL and a 0xff, so the exact comparison below shows the script
    // carries binary content through unchanged.
    testzip::WriteAll(dir.file("built"), std::string("\x7f" "ELF program bytes\0\xff", 21));
    ASSERT_EQ(RunScript(dir, "qingyou2"), 0);

    const fs::path dest = dir.path() / "program";
    fs::create_directory(dest);
    update::UnpackResult result;
    ASSERT_TRUE(update::UnpackFlat((dir.path() / "out" / "qingyou2.zip").string(), dest.string(), nullptr, result))
        << result.error;
    // Two files come out of the package: the program and its ".sig".
    EXPECT_EQ(result.written, 2);
    const std::string program = (dest / "qingyou2.exe").string();
    EXPECT_EQ(testzip::ReadAll(program), testzip::ReadAll(dir.file("built")));
    // The unpacked program must carry mode 0755 whatever mode "built" had.
    EXPECT_EQ(fs::status(program).permissions() & fs::perms::mask, fs::perms(0755));
    std::string error;
    EXPECT_TRUE(update::VerifyFileSignature(program, program + ".sig", QINGYOU_UPDATE_PUBLIC_KEY, &error)) << error;
}

TEST(PackageScript, RefusesANameThatIsNoPlainFileName)
{
    const TempDir dir;
    testzip::WriteAll(dir.file("built"), "program");
    for (const char* name : {"../qingyou2", "sub/qingyou2", ".."}) {
        EXPECT_NE(RunScript(dir, name), 0) << name;
        // A refused name must leave no "out" folder behind.
        EXPECT_FALSE(fs::exists(dir.path() / "out")) << name;
    }
}

} // namespace
