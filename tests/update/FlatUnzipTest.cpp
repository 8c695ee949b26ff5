/*
 * Tests update::UnpackFlat and update::FlatName on zip archives that the testzip helpers write
 * into a fresh TempDir. Each test writes package.zip beside an empty "program" folder and unpacks
 * it into that folder. It then checks the folder listing, the file contents, the permission bits,
 * and the written and skipped counts in UnpackResult. An Answerer stands in for the replace
 * question: it gives one fixed answer and records each path it is asked about. nullptr is passed
 * where no existing file is in the way. The failure cases expect false, a non-empty error, and a
 * folder left empty.
 */
#include "update/FlatUnzip.h"

#include "TempDir.h"
#include "TestZip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// A set of bare names, so comparisons ignore directory order; a subfolder would show up too, which
// is how the first test proves no bin folder was made.
std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

fs::perms Mode(const std::string& path)
{
    // perms::mask keeps the setuid, setgid and sticky bits as well as rwx, so the setuid case
    // below really checks that 04000 is dropped.
    return fs::status(path).permissions() & fs::perms::mask;
}

// Answers every replace question the same way and keeps the questions.
struct Answerer {
    bool answer;
    std::vector<std::string> asked;
    // The returned callback captures this, so the Answerer must outlive the UnpackFlat call that
    // uses it; the tests keep it on the stack.
    update::ReplaceQuestion question()
    {
        return [this](const std::string& path) {
            asked.push_back(path);
            return answer;
        };
    }
};

class FlatUnzipTest : public ::testing::Test {
protected:
    TempDir tmp;
    fs::path dest = tmp.path() / "program";
    std::string archive = tmp.file("package.zip");
    // Each test gets a new, empty destination, so Listing(dest) starts empty.
    void SetUp() override { fs::create_directory(dest); }
    std::string destFile(const std::string& name) const { return (dest / name).string(); }
};

TEST_F(FlatUnzipTest, EveryFileLandsDirectlyInTheFolderUnderItsLastName)
{
    // Entries with a parent step, backslashes or an absolute root must still land directly in dest
    // under their last name. The bin/ folder entry yields no file, so five of the six entries are
    // written.
    testzip::Write(archive, {
                                {"top.exe", "top", 0100755},
                                {"bin/", "", std::nullopt, false, true},
                                {"bin/deep/inner.txt", "inner", 0100644},
                                {"../escape.txt", "escape", std::nullopt},
                                {"..\\win\\back.txt", "back", std::nullopt},
                                {"/abs/root.txt", "root", std::nullopt},
                            });
    update::UnpackResult result;
    ASSERT_TRUE(update::UnpackFlat(archive, dest.string(), nullptr, result)) << result.error;

    EXPECT_EQ(Listing(dest),
              (std::set<std::string>{"top.exe", "inner.txt", "escape.txt", "back.txt", "root.txt"}));
    // Nothing may appear beside the destination, which proves the ../ entry did not escape.
    EXPECT_EQ(Listing(tmp.path()), (std::set<std::string>{"program", "package.zip"}));
    EXPECT_EQ(testzip::ReadAll(destFile("inner.txt")), "inner");
    EXPECT_EQ(testzip::ReadAll(destFile("escape.txt")), "escape");
    // Five files are written; the folder entry is not counted as written or as skipped.
    EXPECT_EQ(result.written, 5);
    EXPECT_EQ(result.skipped, 0);
}

TEST_F(FlatUnzipTest, KeepsOnlyTheExecuteBitsOfTheStoredMode)
{
    // Each mode is a regular-file type (0100000) plus permissions. Any execute bit gives 0755 and
    // none gives 0644: 0700 becomes 0755, 04755 loses setuid and becomes 0755, and 0666 becomes
    // 0644.
    testzip::Write(archive, {
                                {"run.exe", "x", 0100755},
                                {"owner-only.sh", "x", 0100700},
                                {"setuid.bin", "x", 0104755},
                                {"private.txt", "x", 0100600},
                                {"world.txt", "x", 0100666},
                                {"dos.txt", "x", std::nullopt},
                            });
    update::UnpackResult result;
    ASSERT_TRUE(update::UnpackFlat(archive, dest.string(), nullptr, result)) << result.error;

    const struct {
        const char* name;
        fs::perms mode;
    } cases[] = {
        {"run.exe", fs::perms(0755)},     {"owner-only.sh", fs::perms(0755)},
        {"setuid.bin", fs::perms(0755)},  {"private.txt", fs::perms(0644)},
        {"world.txt", fs::perms(0644)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mode(destFile(c.name)), c.mode) << c.name;
    // An entry without Unix attributes is not executable.
    EXPECT_EQ(Mode(destFile("dos.txt")) & fs::perms(0111), fs::perms::none);
}

TEST_F(FlatUnzipTest, RefusesDangerousArchivesBeforeWritingAnything)
{
    const struct {
        const char* what;
        testzip::Entry bad;
    } cases[] = {
        {"symbolic link", {"link.exe", "/etc/passwd", 0120777}},
        {"device", {"dev.exe", "", 0020644}},
        {"encrypted", {"secret.exe", "data", 0100755, true}},
        {"name ending in ..", {"sub/..", "x", 0100644}},
        {"name ending in .", {"sub/.", "x", 0100644}},
        {"name with a colon", {"C:evil.exe", "x", 0100644}},
    };
    // The harmless first.txt comes first in every archive, so an empty folder afterwards shows the
    // whole archive is vetted before anything is written. The modes 0120777 and 0020644 carry the
    // symlink and character-device type bits.
    for (const auto& c : cases) {
        testzip::Write(archive, {{"first.txt", "first", 0100644}, c.bad});
        update::UnpackResult result;
        EXPECT_FALSE(update::UnpackFlat(archive, dest.string(), nullptr, result)) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_TRUE(Listing(dest).empty()) << c.what;
    }
}

TEST_F(FlatUnzipTest, FailsOnBrokenArchivesWithoutHalfWrittenFiles)
{
    // The 5000-byte content lies between the patched sizes 100 and 9000 used below, so one
    // declares too little and the other too much.
    const std::string data(5000, 'a');
    const struct {
        const char* what;
        // Captureless lambdas convert to plain function pointers, which lets the cases table hold
        // them.
        void (*spoil)(const std::string& path, const std::string& data);
    } cases[] = {
        {"not a zip", [](const std::string& path, const std::string&) {
             testzip::WriteAll(path, "this is not a zip archive at all");
         }},
        {"empty file", [](const std::string& path, const std::string&) { testzip::WriteAll(path, ""); }},
        {"cut short", [](const std::string& path, const std::string& d) {
             testzip::Write(path, {{"big.bin", d, 0100644}});
             const std::string zip = testzip::ReadAll(path);
             testzip::WriteAll(path, zip.substr(0, zip.size() / 2));
         }},
        {"declares fewer bytes than it holds", [](const std::string& path, const std::string& d) {
             testzip::Write(path, {{"big.bin", d, 0100644}});
             testzip::PatchDeclaredSize(path, 100);
         }},
        {"declares more bytes than it holds", [](const std::string& path, const std::string& d) {
             testzip::Write(path, {{"big.bin", d, 0100644}});
             testzip::PatchDeclaredSize(path, 9000);
         }},
        {"damaged data", [](const std::string& path, const std::string& d) {
             testzip::Write(path, {{"big.bin", d, 0100644}});
             std::string zip = testzip::ReadAll(path);
             zip[40] ^= 0x55; // inside the compressed data of the only entry
             testzip::WriteAll(path, zip);
         }},
    };
    // Each spoil overwrites the same archive; dest is shared across cases, so it stays empty only
    // if no earlier case left a file.
    for (const auto& c : cases) {
        c.spoil(archive, data);
        update::UnpackResult result;
        EXPECT_FALSE(update::UnpackFlat(archive, dest.string(), nullptr, result)) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_TRUE(Listing(dest).empty()) << c.what << ": " << *Listing(dest).begin();
    }
}

TEST_F(FlatUnzipTest, AsksBeforeReplacingAndNoKeepsTheOldFile)
{
    testzip::Write(archive, {{"app.exe", "new program", 0100755}, {"readme.txt", "new readme", 0100644}});
    // The same archive serves both answers. app.exe is reset to its old content and readme.txt
    // removed each round, so only app.exe exists beforehand.
    for (const bool answer : {false, true}) {
        testzip::WriteAll(destFile("app.exe"), "old program");
        fs::remove(destFile("readme.txt"));
        Answerer answerer{answer, {}};
        update::UnpackResult result;
        ASSERT_TRUE(update::UnpackFlat(archive, dest.string(), answerer.question(), result)) << result.error;

        // Only the file that exists is asked about, by its full path.
        ASSERT_EQ(answerer.asked, std::vector<std::string>{destFile("app.exe")});
        EXPECT_EQ(testzip::ReadAll(destFile("app.exe")), answer ? "new program" : "old program");
        EXPECT_EQ(testzip::ReadAll(destFile("readme.txt")), "new readme");
        // Answering no keeps app.exe (skipped 1, written 1, for readme only); answering yes writes
        // both (skipped 0, written 2).
        EXPECT_EQ(result.skipped, answer ? 0 : 1);
        EXPECT_EQ(result.written, answer ? 2 : 1);
        EXPECT_EQ(Listing(dest), (std::set<std::string>{"app.exe", "readme.txt"}));
    }
}

TEST_F(FlatUnzipTest, TwoEntriesWithTheSameLastNameAskForTheSecond)
{
    testzip::Write(archive, {{"a/same.txt", "first", 0100644}, {"b/same.txt", "second", 0100644}});
    Answerer answerer{true, {}};
    update::UnpackResult result;
    ASSERT_TRUE(update::UnpackFlat(archive, dest.string(), answerer.question(), result)) << result.error;
    // The second same.txt finds the file the first just wrote, so exactly one question is asked,
    // and answering yes lets the later entry win.
    EXPECT_EQ(answerer.asked.size(), 1u);
    EXPECT_EQ(testzip::ReadAll(destFile("same.txt")), "second");
}

TEST_F(FlatUnzipTest, AFolderThatCannotBeWrittenFails)
{
    testzip::Write(archive, {{"app.exe", "x", 0100755}});
    update::UnpackResult result;
    // A missing destination folder is not created; unpacking fails instead.
    EXPECT_FALSE(update::UnpackFlat(archive, (dest / "missing").string(), nullptr, result));
    EXPECT_FALSE(result.error.empty());
}

// Both slash kinds separate, even mixed. A trailing separator or an empty name gives "", the flat
// name of a folder entry.
TEST(FlatName, TakesThePartAfterTheLastSeparator)
{
    const struct {
        const char* name;
        const char* flat;
    } cases[] = {
        {"app.exe", "app.exe"}, {"a/b/app.exe", "app.exe"}, {"a\\b\\app.exe", "app.exe"},
        {"../app.exe", "app.exe"}, {"a\\b/c", "c"}, {"dir/", ""}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(update::FlatName(c.name), c.flat) << c.name;
}

} // namespace
