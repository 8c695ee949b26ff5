// qingyou-demo-service: runs the demo service on 127.0.0.1 until SIGINT or
// SIGTERM.
#include "demo/DemoService.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>

#ifdef QINGYOU_DEMO_QT_GUI
#include <QGuiApplication>
#endif

namespace {

// Atomic because the signal handler writes it while the main loop reads it.
std::atomic<bool> stopRequested{false};

// C linkage for use with std::signal. It only sets the flag; the main loop does the stopping.
extern "C" void onSignal(int)
{
    stopRequested = true;
}

const char* const Usage =
    "usage: qingyou-demo-service [options]\n"
    "  --port N               primary port (default 17170, 0: any free port)\n"
    "  --fallback-port M      fallback port serving the same (default 17171)\n"
    "  --no-fallback          no fallback port\n"
    "  --version V            version the software info names (default 20100805)\n"
    "  --package NAME         package name the software info names (default qingyou)\n"
    "  --download-url URL     update archive URL the software info names\n"
    "                         (default: the archive on this service)\n"
    "  --archive FILE         file served as the update archive, at download/<file name>\n"
    "  --fault SCRIPT=MODE    fault on the primary port (repeatable)\n"
    "  --fallback-fault SCRIPT=MODE  fault on the fallback port (repeatable)\n"
    "                         SCRIPT: itemcats tbk_items tb_items items_convert ok_list\n"
    "                                 pindao huodong count pictures download\n"
    "                         MODE:   none slow silent 404 500 redirect html malformed error\n"
    "  --slow-ms N            delay of the slow fault (default 3000)\n"
    "  --silent-ms N          silence of the silent fault (default 20000)\n"
    "  --refuse-primary       refuse connections on the primary port\n"
    "  --refuse-fallback      refuse connections on the fallback port\n"
    "  --publisher-id ID      accepted publisher id (repeatable; default the build's)\n"
    "  --goods N              number of generated goods (default 100000)\n"
    "  --seed S               catalog seed (default 20100805)\n"
    "  --quiet                no request log\n";

// Splits at the first '=', as in "tb_items=slow". An unknown script or mode fails, and a later
// fault for the same script replaces the earlier one.
bool parseFault(const std::string& text, std::map<demo::Script, demo::Fault>& faults)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    const auto script = demo::scriptByName(text.substr(0, equals));
    const auto fault = demo::faultByName(text.substr(equals + 1));
    if (!script || !fault)
        return false;
    faults[*script] = *fault;
    return true;
}

// Accepts only a complete non-negative decimal number: "" fails, "12ms" fails on the leftover
// text, and "-1" fails the sign check.
bool parseNumber(const std::string& text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef QINGYOU_DEMO_QT_GUI
    // The pictures' text needs a GUI application; the service shows no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so it neither reads nor removes the service's options.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
#endif
    demo::DemoServiceOptions options;
    // The defaults are set before parsing so that any option can override them.
    options.port = 17170;
    options.fallbackPort = 17171;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it; fails when the option
        // is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        // Starts as true so that options without a value pass.
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else if (arg == "--port") {
            // The port must be 0 to 65535. On failure the stored number is never used, because the
            // program then exits.
            ok = value(text) && parseNumber(text, number) && number <= 65535;
            options.port = static_cast<int>(number);
        } else if (arg == "--fallback-port") {
            ok = value(text) && parseNumber(text, number) && number <= 65535;
            options.fallbackPort = static_cast<int>(number);
        } else if (arg == "--no-fallback") {
            // -1 marks "no fallback", and the startup report checks for it.
            options.fallbackPort = -1;
        } else if (arg == "--version") {
            ok = value(options.version);
        } else if (arg == "--package") {
            ok = value(options.packageName);
        } else if (arg == "--download-url") {
            ok = value(options.downloadUrl);
        } else if (arg == "--archive") {
            ok = value(options.archivePath);
        } else if (arg == "--fault") {
            ok = value(text) && parseFault(text, options.faults);
        } else if (arg == "--fallback-fault") {
            ok = value(text) && parseFault(text, options.fallbackFaults);
        } else if (arg == "--slow-ms") {
            ok = value(text) && parseNumber(text, number);
            options.slowMs = static_cast<int>(number);
        } else if (arg == "--silent-ms") {
            ok = value(text) && parseNumber(text, number);
            options.silentMs = static_cast<int>(number);
        } else if (arg == "--refuse-primary") {
            options.refusePrimary = true;
        } else if (arg == "--refuse-fallback") {
            options.refuseFallback = true;
        } else if (arg == "--publisher-id") {
            ok = value(text);
            // Each occurrence adds one more accepted id.
            options.publisherIds.push_back(text);
        } else if (arg == "--goods") {
            ok = value(text) && parseNumber(text, number) && number > 0;
            options.goodsCount = static_cast<std::size_t>(number);
        } else if (arg == "--seed") {
            ok = value(text) && parseNumber(text, number);
            options.seed = static_cast<std::uint64_t>(number);
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            ok = false;
        }
        // Bad options exit with 2, a failed start with 1, and --help with 0.
        if (!ok) {
            std::cerr << "qingyou-demo-service: bad option " << arg << "\n" << Usage;
            return 2;
        }
    }

    std::mutex logMutex;
    // With --quiet, options.log stays unset.
    if (!quiet) {
        options.log = [&logMutex](const std::string& line) {
            const std::time_t now = std::time(nullptr);
            char stamp[16];
            // HH:MM:SS is eight characters plus the terminator, well within 16.
            std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&now));
            // The lock keeps lines from concurrent callers from mixing; the time formatting before
            // it runs outside the lock.
            std::lock_guard lock(logMutex);
            std::cout << stamp << " " << line << std::endl;
        };
    }

    // The handlers are installed before start, so a signal during startup only sets the flag, and
    // the loop below ends at once after start.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // The measured time covers constructing the service and starting it.
    const auto begin = std::chrono::steady_clock::now();
    demo::DemoService service(options);
    std::string error;
    if (!service.start(&error)) {
        std::cerr << "qingyou-demo-service: " << error << "\n";
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::cout << "qingyou-demo-service: " << service.catalog().goods().size() << " goods, "
              << service.catalog().sellers().size() << " sellers, ready in " << static_cast<int>(ms) << " ms\n"
              << "  primary  " << service.baseUrl() << (options.refusePrimary ? " (refusing)" : "") << "\n";
    if (service.fallbackPort() >= 0)
        std::cout << "  fallback " << service.fallbackBaseUrl() << (options.refuseFallback ? " (refusing)" : "")
                  << "\n";
    std::cout << "Stop with Ctrl+C." << std::endl;

    // Polls every 100 ms, so stop runs here on the main thread, not in the handler.
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::cout << "qingyou-demo-service: stopping" << std::endl;
    service.stop();
    return 0;
}
