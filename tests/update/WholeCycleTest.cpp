// The whole update cycle with the real window against the demo service: a
// copy of this program runs as "qingyou" in a folder of its own, finds a new
// version named by the service, downloads a signed package of itself, starts
// the new file "qingyou2.exe" and closes; the old file is then gone.
//
// The same executable plays the program (when QINGYOU_CYCLE_BASE is set: the
// window against that service) and the test (otherwise).
#include "app/StartupServers.h"
#include "app/Unit1.h"
#include "browser/WebBrowser.h"
#include "demo/DemoService.h"
#include "platform/skin/Skin.h"
#include "service/Taobaoke_Items.h"

#include "TempDir.h"
#include "TestZip.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kBaseVariable = "QINGYOU_CYCLE_BASE";
const char* const kMarkVariable = "QINGYOU_CYCLE_MARK";

// The program's part: the window against the service named in the
// environment. The new program ("….exe") closes once it is shown and leaves
// its own path in the mark file, so the test knows it ran.
int RunProgram(int argc, char** argv)
{
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    skin::apply(app);
    ServerBaseUrl = std::getenv(kBaseVariable);
    StartupFallbackUrl() = ServerBaseUrl;
    const QString self = QCoreApplication::applicationFilePath();
    const bool isNewProgram = self.endsWith(QStringLiteral(".exe"));
    int rc = 0;
    {
        TForm1 form;
        form.show();
        if (isNewProgram)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        rc = QApplication::exec();
    }
    if (isNewProgram)
        testzip::WriteAll(std::getenv(kMarkVariable), self.toStdString());
    return rc;
}

// Starts program with the cycle's variables; returns its pid.
pid_t Launch(const std::string& program, const std::string& base, const std::string& mark)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kBaseVariable, base.c_str(), 1);
        ::setenv(kMarkVariable, mark.c_str(), 1);
        if (!std::getenv("DISPLAY"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (::geteuid() == 0)
            ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Waits up to the bound for the process to end; -1 if it did not (it is
// then killed) or did not exit normally.
int WaitExit(pid_t pid, std::chrono::seconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

bool WaitFor(const fs::path& file, std::chrono::seconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!fs::exists(file) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fs::exists(file);
}

TEST(WholeCycle, TheProgramReplacesItselfWithASignedPackage)
{
    const TempDir dir;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path programDir = dir.path() / "program";
    fs::create_directory(programDir);
    const fs::path oldProgram = programDir / "qingyou";
    fs::copy_file(self, oldProgram);
    fs::permissions(oldProgram, fs::perms(0755));

    // The package, made and signed as a publisher makes it in this tree.
    const std::string command = std::string("'") + QINGYOU_PACKAGE_SCRIPT + "' --program '" + self.string()
        + "' --key '" + QINGYOU_PACKAGE_KEY + "' --out '" + dir.file("out") + "' qingyou2 >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    demo::DemoServiceOptions options;
    options.version = "20991231";
    options.packageName = "qingyou2";
    options.archivePath = (dir.path() / "out" / "qingyou2.zip").string();
    options.goodsCount = 2000;
    demo::DemoService service(options);
    std::string error;
    ASSERT_TRUE(service.start(&error)) << error;

    const fs::path mark = dir.path() / "started-new-program";
    const pid_t pid = Launch(oldProgram.string(), service.baseUrl(), mark.string());
    ASSERT_GT(pid, 0);
    // WM_UPDATE_DONE ends the old program.
    EXPECT_EQ(WaitExit(pid, std::chrono::seconds(150)), 0);
    EXPECT_GE(service.hits("download/qingyou2.zip"), 1);

    const fs::path newProgram = programDir / "qingyou2.exe";
    EXPECT_FALSE(fs::exists(oldProgram));
    EXPECT_TRUE(fs::exists(newProgram));
    EXPECT_TRUE(fs::exists(programDir / "qingyou2.exe.sig"));
    // The new program was started by its full path and ran.
    ASSERT_TRUE(WaitFor(mark, std::chrono::seconds(150)));
    EXPECT_EQ(testzip::ReadAll(mark.string()), newProgram.string());
    // Nothing else was written beside the program.
    EXPECT_FALSE(fs::exists(programDir / "update.bat"));
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv(kBaseVariable))
        return RunProgram(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
