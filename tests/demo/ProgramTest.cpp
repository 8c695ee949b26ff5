// The program qingyou-demo-service: starts with one command, answers on the
// port it prints, and stops cleanly on SIGINT and SIGTERM.
#include "config/BuildSettings.h"
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pid of -1 with a null stream means the pipe could not be made; output reads the child's
// standard output.
struct Running {
    pid_t pid = -1;
    FILE* output = nullptr;
};

// The child points its standard output at the pipe and runs the built program with its path as
// argv[0] followed by args; exit code 127 remains only when execv fails. The parent closes its
// write end so the stream reaches end of file once the child exits.
Running launch(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        std::string program = QINGYOU_DEMO_SERVICE_PROGRAM;
        argv.push_back(program.data());
        // args is copied because execv needs non-const char pointers into strings that live until
        // the call.
        std::vector<std::string> copies = args;
        for (std::string& arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, ::fdopen(pipeFds[0], "r")};
}

// The base URL the program prints once it is ready; empty if it ends first.
std::string readBaseUrl(FILE* output)
{
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        const std::string text = line;
        const auto at = text.find("primary  ");
        if (at != std::string::npos)
            return text.substr(at + 9, text.find_first_of(" \n", at + 9) - at - 9);
    }
    // fgets gives null at end of file, which comes once the child exits because the parent holds
    // no write end.
    return {};
}

int waitExit(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by the signal itself gives -1, so 0 shows the program caught the signal and
    // exited normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DemoProgram, servesUntilSignalled)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Port 0 with --no-fallback starts one listener; the version given must come back as ver=
        // in the ok_list answer.
        Running running = launch({"--port", "0", "--no-fallback", "--goods", "2000", "--version", "20991231"});
        ASSERT_GT(running.pid, 0);
        const std::string base = readBaseUrl(running.output);
        ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;

        platform::HttpClient http;
        std::string body;
        EXPECT_TRUE(http.get(base + "taobao/III/OK/ok_list.php?pid=" QINGYOU_PUBLISHER_ID, body));
        EXPECT_NE(body.find("\r\nver=20991231\r\n"), std::string::npos) << body;

        // One log line for the request.
        char line[512];
        ASSERT_TRUE(std::fgets(line, sizeof line, running.output));
        // Lines printed before the request are skipped, and each further read must succeed.
        while (std::string(line).find("ok_list") == std::string::npos)
            ASSERT_TRUE(std::fgets(line, sizeof line, running.output));
        EXPECT_NE(std::string(line).find("GET /taobao/III/OK/ok_list.php 200"), std::string::npos) << line;

        ::kill(running.pid, signal);
        EXPECT_EQ(waitExit(running.pid), 0);
        std::fclose(running.output);
    }
}

TEST(DemoProgram, refusesUnknownOptions)
{
    // An unsupported --fault value, a port above 65535 and an unknown option must each end the
    // program with exit code 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--fault", "tbk_items=sometimes"},
                                                 std::vector<std::string>{"--port", "70000"},
                                                 std::vector<std::string>{"--colour"}}) {
        Running running = launch(args);
        ASSERT_GT(running.pid, 0);
        EXPECT_EQ(waitExit(running.pid), 2) << args[0];
        std::fclose(running.output);
    }
}

} // namespace
#endif
