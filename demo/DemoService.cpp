/*
 * Runs a local HTTP server with a primary and an optional fallback listener. They answer a fixed
 * set of script paths from a generated or supplied catalog, serve HTML pages and pictures, and
 * count hits for each path. Every GET goes through handle, which strips the leading slash, counts
 * the hit, maps the path to a Script and applies any fault set for that listener (delays, error
 * statuses, broken bodies); otherwise it passes to answer, and unmatched paths fall to pageAnswer.
 * Faults and hit counts are kept per listener under one mutex. A listener can be switched between
 * serving and holding its port through a PortHold, one change at a time. start opens the
 * listeners; stop wakes delayed requests, joins control threads and closes both listeners.
 */
#include "demo/DemoService.h"

#include "config/BuildSettings.h"
#include "demo/Answers.h"
#include "demo/Pages.h"
#include "demo/Pictures.h"
#include "demo/PortHold.h"
#include "demo/Signature.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace demo {
namespace {

// A path ending in '/' is matched by handle as a prefix; any other path must match exactly.
struct ScriptInfo {
    Script script;
    std::string_view name;
    std::string_view path;
};

// scriptName and scriptPath index this array by the enum value, so entries must stay in the same
// order as Script.
constexpr std::array<ScriptInfo, 10> Scripts = {{
    {Script::Itemcats, "itemcats", "taobao/tb_itemcats.php"},
    {Script::TbkItems, "tbk_items", "taobao/tbk_items.php"},
    {Script::TbItems, "tb_items", "taobao/tb_items.php"},
    {Script::ItemsConvert, "items_convert", "taobao/tbk_items_convert.php"},
    {Script::SoftInfo, "ok_list", "taobao/III/OK/ok_list.php"},
    {Script::Channel, "pindao", "taobao/III/pindao.html"},
    {Script::Events, "huodong", "taobao/III/huodong.html"},
    {Script::Count, "count", "taobao/III/count.html"},
    {Script::Pictures, "pictures", "pics/"},
    {Script::Archive, "download", "download/"},
}};

// faultName indexes this array by the enum value, so entries must stay in the same order as Fault.
constexpr std::array<std::pair<Fault, std::string_view>, 9> FaultNames = {{
    {Fault::None, "none"},
    {Fault::Slow, "slow"},
    {Fault::Silent, "silent"},
    {Fault::NotFound, "404"},
    {Fault::ServerError, "500"},
    {Fault::Redirect, "redirect"},
    {Fault::Html, "html"},
    {Fault::MalformedXml, "malformed"},
    {Fault::ErrorAnswer, "error"},
}};

// substr clamps to the text length, so a text shorter than prefix compares unequal instead of
// failing.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Cuts after the last '/' or '\\': "a/b.zip" gives "b.zip", and a path with neither is returned
// unchanged.
std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::string HtmlType = "text/html; charset=utf-8";

// An HTML page that is not well-formed XML, as a web server's maintenance
// page would be.
const std::string MaintenancePage =
    "<!DOCTYPE html><html><head><meta charset=utf-8><title>系统维护</title></head>"
    "<body><p>系统维护中，请稍后再试。<br></body></html>";

} // namespace

// Linear search on the short name; an unknown name gives nullopt, which control answers with 400.
std::optional<Script> scriptByName(std::string_view name)
{
    for (const ScriptInfo& info : Scripts) {
        if (info.name == name)
            return info.script;
    }
    return std::nullopt;
}

std::optional<Fault> faultByName(std::string_view name)
{
    for (const auto& [fault, faultText] : FaultNames) {
        if (faultText == name)
            return fault;
    }
    return std::nullopt;
}

std::string_view scriptName(Script script)
{
    return Scripts[static_cast<std::size_t>(script)].name;
}

std::string_view faultName(Fault fault)
{
    return FaultNames[static_cast<std::size_t>(fault)].second;
}

std::string_view scriptPath(Script script)
{
    return Scripts[static_cast<std::size_t>(script)].path;
}

struct DemoService::Impl {
    // server is null while the listener is refusing. hits is keyed by path without its leading
    // slash. base is the URL used in answers and as the redirect target.
    struct ListenerState {
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
        PortHold hold;
        int port = -1;
        bool open = false;  // started (listening or refusing)
        std::string base;
        std::map<Script, Fault> faults;
        std::map<std::string, int> hits;
    };

    explicit Impl(DemoServiceOptions o) : options(std::move(o)) {}

    DemoServiceOptions options;
    std::shared_ptr<const Catalog> catalog;
    std::vector<std::string> publisherIds;
    std::array<ListenerState, 2> listeners;
    std::map<std::string, Picture> creditPictures;

    mutable std::mutex mutex;  // faults, hits, listener changes
    std::mutex listenerMutex;  // one listener change at a time
    // waitMutex guards stopping; waitCondition wakes requests delayed by Slow or Silent faults
    // when stop sets it.
    std::mutex waitMutex;
    std::condition_variable waitCondition;
    bool stopping = false;
    bool started = false;

    // Guards pictureCache and pictureBytes together, so checking, clearing and inserting happen as
    // one step.
    std::mutex pictureMutex;
    std::unordered_map<std::string, Picture> pictureCache;
    std::size_t pictureBytes = 0;

    std::mutex controlMutex;
    // Threads started by control/refuse; stop joins them before closing listeners.
    std::vector<std::thread> controlThreads;

    bool openListener(std::size_t which, int port, bool refusing, std::string* error);
    void closeListener(std::size_t which);
    void handle(std::size_t which, const httplib::Request& request, httplib::Response& response);
    Answer answer(std::size_t which, Script script, const std::string& path, const httplib::Request& request);
    Answer pageAnswer(std::size_t which, const std::string& path);
    Answer softInfo(std::size_t which, const httplib::Request& request) const;
    Answer control(const std::string& path, const httplib::Request& request);
    Fault faultFor(std::size_t which, Script script) const;
    bool wait(int ms);
    void countHit(std::size_t which, const std::string& path);
    void setFault(Script script, Fault fault, Listener listener);
    bool setRefusing(Listener listener, bool refusing);
};

// In refusing mode the port goes to the PortHold and no server exists. Otherwise a server is
// bound, and its loop runs on its own thread, sending every GET to handle with this listener's
// index. On failure, error is set if given, false is returned, and open is left unchanged.
bool DemoService::Impl::openListener(std::size_t which, int port, bool refusing, std::string* error)
{
    ListenerState& state = listeners[which];
    auto fail = [&](const std::string& text) {
        if (error)
            *error = text;
        return false;
    };
    if (refusing) {
        int held = -1;
        if (!state.hold.hold(options.host, port, held))
            return fail("cannot hold port " + std::to_string(port) + " on " + options.host);
        state.port = held;
    } else {
        auto server = std::make_unique<httplib::Server>();
        server->set_keep_alive_timeout(1);
        server->Get(R"(/.*)", [this, which](const httplib::Request& request, httplib::Response& response) {
            handle(which, request, response);
        });
        // Port 0 asks for any free port, which bind_to_any_port returns. bind_to_port returns only
        // success, so it is turned into the port or −1.
        const int bound = port == 0 ? server->bind_to_any_port(options.host)
                                    : (server->bind_to_port(options.host, port) ? port : -1);
        if (bound <= 0)
            return fail("cannot listen on " + options.host + ":" + std::to_string(port));
        state.port = bound;
        // The raw pointer is taken before the move, because the thread needs the server and state
        // owns it until closeListener.
        httplib::Server* raw = server.get();
        state.server = std::move(server);
        state.thread = std::thread([raw] { raw->listen_after_bind(); });
        // stop() only works on a running server: wait until the loop runs.
        for (int i = 0; i < 2000 && !raw->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.base = "http://" + options.host + ":" + std::to_string(state.port) + "/";
    state.open = true;
    return true;
}

// Stops the server and joins its thread before reset, so the loop never runs on a destroyed
// server. The hold is released in both modes. open is not cleared here; callers do that.
void DemoService::Impl::closeListener(std::size_t which)
{
    ListenerState& state = listeners[which];
    if (state.server) {
        state.server->stop();
        if (state.thread.joinable())
            state.thread.join();
        state.server.reset();
    }
    state.hold.release();
}

// Returns true when the full delay passed, and false when stop set stopping first, because
// wait_for with a predicate returns the predicate's value.
bool DemoService::Impl::wait(int ms)
{
    std::unique_lock lock(waitMutex);
    return !waitCondition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
}

// A script with no fault set for this listener gets Fault::None.
Fault DemoService::Impl::faultFor(std::size_t which, Script script) const
{
    std::lock_guard lock(mutex);
    const auto& faults = listeners[which].faults;
    auto it = faults.find(script);
    return it == faults.end() ? Fault::None : it->second;
}

void DemoService::Impl::countHit(std::size_t which, const std::string& path)
{
    std::lock_guard lock(mutex);
    ++listeners[which].hits[path];
}

// Primary and Fallback are compared with the listener index through their numeric values, so they
// must equal 0 and 1.
void DemoService::Impl::setFault(Script script, Fault fault, Listener listener)
{
    std::lock_guard lock(mutex);
    for (std::size_t which = 0; which < 2; ++which) {
        if (listener == Listener::Both || static_cast<std::size_t>(listener) == which)
            listeners[which].faults[script] = fault;
    }
}

// Skips listeners that are not open, already in the wanted mode, or being stopped. A changed
// listener is closed and reopened on the same port, so it is briefly unbound. Returns false if any
// reopen failed.
bool DemoService::Impl::setRefusing(Listener listener, bool refusing)
{
    std::lock_guard change(listenerMutex);
    bool ok = true;
    for (std::size_t which = 0; which < 2; ++which) {
        if (listener != Listener::Both && static_cast<std::size_t>(listener) != which)
            continue;
        ListenerState& state = listeners[which];
        if (!state.open || stopping)
            continue;
        const bool isRefusing = !state.server;
        if (isRefusing == refusing)
            continue;
        const int port = state.port;
        closeListener(which);
        ok = openListener(which, port, refusing, nullptr) && ok;
    }
    return ok;
}

Answer DemoService::Impl::softInfo(std::size_t which, const httplib::Request& request) const
{
    Answer answer;
    answer.contentType = "text/plain; charset=utf-8";
    const std::string pid = request.get_param_value("pid");
    if (std::find(publisherIds.begin(), publisherIds.end(), pid) == publisherIds.end()) {
        answer.body = "error";
        answer.outcome = "unknown publisher";
        return answer;
    }
    const std::string& base = listeners[which].base;
    std::string download = options.downloadUrl;
    if (download.empty())
        download = base + "download/" + (options.archivePath.empty() ? options.packageName + ".zip"
                                                                      : fileNameOf(options.archivePath));
    // First line free; then the values in the order the program reads them.
    answer.body = "青柚导购软件信息\r\n"
                  "notice=欢迎使用青柚导购\r\n"
                  "homepage=" + base + "\r\n"
                  "name=" + options.packageName + "\r\n"
                  "ver=" + options.version + "\r\n"
                  "url=" + download + "\r\n"
                  "extra=\r\n";
    answer.outcome = "version " + options.version;
    return answer;
}

// Serves the home page, item pages and shop pages; anything else gets a 404 page.
Answer DemoService::Impl::pageAnswer(std::size_t which, const std::string& path)
{
    const std::string& base = listeners[which].base;
    Answer answer;
    answer.contentType = HtmlType;
    // Accepts prefix, 1 to 19 digits, then ".html": "item/42.html" gives 42, and "item/.html" is
    // rejected by the length check. Nineteen digits always fit in 64 bits, so stoull cannot
    // overflow.
    auto idOf = [&](std::string_view prefix) -> std::optional<std::uint64_t> {
        if (!startsWith(path, prefix) || path.size() <= prefix.size() + 5 || path.substr(path.size() - 5) != ".html")
            return std::nullopt;
        const std::string digits = path.substr(prefix.size(), path.size() - prefix.size() - 5);
        if (digits.empty() || digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoull(digits);
    };
    if (path.empty() || path == "index.html") {
        answer.body = homePage(base);
    } else if (auto id = idOf("item/"); id && catalog->findGood(*id)) {
        answer.body = itemPage(*catalog, *catalog->findGood(*id), base);
    } else if (auto seller = idOf("shop/"); seller && *seller < catalog->sellers().size()) {
        answer.body = shopPage(*catalog, static_cast<std::uint32_t>(*seller), base);
    } else {
        answer.status = 404;
        answer.body = notFoundPage(path);
        answer.outcome = "not found";
        return answer;
    }
    answer.outcome = "page";
    return answer;
}

Answer DemoService::Impl::answer(std::size_t which, Script script, const std::string& path,
                                 const httplib::Request& request)
{
    // Built for each request, so a stampClock from the options replaces currentStamp on every
    // call.
    const ScriptContext context{*catalog, listeners[which].base, publisherIds,
                                options.stampClock ? options.stampClock() : currentStamp(), options.stampTolerance};
    Answer answer;
    switch (script) {
    case Script::Itemcats: return answerItemcats(context, request.params);
    case Script::TbkItems: return answerTbkItems(context, request.params);
    case Script::TbItems: return answerTbItems(context, request.params);
    case Script::ItemsConvert: return answerItemsConvert(context, request.params);
    case Script::SoftInfo: return softInfo(which, request);
    case Script::Channel:
        answer.contentType = HtmlType;
        answer.body = channelPage(*catalog, context.baseUrl);
        answer.outcome = "page";
        return answer;
    case Script::Events:
        answer.contentType = HtmlType;
        answer.body = eventsPage(*catalog, context.baseUrl);
        answer.outcome = "page";
        return answer;
    // Sums this path's hits over both listeners. handle counts before answering, so the total
    // includes the current request.
    case Script::Count: {
        long long seen = 0;
        {
            std::lock_guard lock(mutex);
            for (const auto& listener : listeners) {
                auto it = listener.hits.find(path);
                seen += it == listener.hits.end() ? 0 : it->second;
            }
        }
        answer.contentType = HtmlType;
        answer.body = countPage(seen);
        answer.outcome = "counted " + std::to_string(seen);
        return answer;
    }
    case Script::Pictures: {
        Picture picture;
        // "newrank/" is eight characters, so the rest is looked up among the credit pictures
        // prepared by start.
        if (startsWith(path, "newrank/")) {
            auto it = creditPictures.find(path.substr(8));
            if (it != creditPictures.end())
                picture = it->second;
        } else {
            // pics/<id>.jpg, with _sum.jpg (80) or _160x160.jpg (160) appended.
            static const std::pair<std::string_view, int> sizes[] = {
                {".jpg_sum.jpg", 80}, {".jpg_160x160.jpg", 160}, {".jpg", 310}};
            for (const auto& [suffix, side] : sizes) {
                // The length check needs at least one digit after "pics/", which handle's prefix
                // match guarantees.
                if (path.size() <= 5 + suffix.size() || path.substr(path.size() - suffix.size()) != suffix)
                    continue;
                const std::string digits = path.substr(5, path.size() - 5 - suffix.size());
                // break rather than continue: once a suffix fits but the id is bad, shorter
                // suffixes are not tried.
                if (digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
                    break;
                const Good* good = catalog->findGood(std::stoull(digits));
                if (!good)
                    break;
                std::lock_guard lock(pictureMutex);
                // Keyed by the full path, so each size of a good is cached separately.
                auto cached = pictureCache.find(path);
                if (cached != pictureCache.end()) {
                    picture = cached->second;
                    break;
                }
                picture = goodPicture(*catalog, *good, side);
                // Bounded: the cache is emptied when it grows past 64 MB.
                if (pictureBytes > (64u << 20)) {
                    pictureCache.clear();
                    pictureBytes = 0;
                }
                pictureBytes += picture.bytes.size();
                pictureCache.emplace(path, picture);
                break;
            }
        }
        // A missing or unknown picture falls through to pageAnswer, which gives the 404 page.
        if (picture.bytes.empty())
            return pageAnswer(which, path);
        answer.contentType = picture.contentType;
        answer.body = std::move(picture.bytes);
        answer.outcome = "picture";
        return answer;
    }
    case Script::Archive: {
        // Only the archive's exact file name is served, and the whole file is read into memory.
        if (!options.archivePath.empty() && path == "download/" + fileNameOf(options.archivePath)) {
            std::ifstream file(options.archivePath, std::ios::binary);
            if (file) {
                std::ostringstream bytes;
                bytes << file.rdbuf();
                answer.contentType = "application/zip";
                answer.body = bytes.str();
                answer.outcome = "archive " + std::to_string(answer.body.size()) + " bytes";
                return answer;
            }
        }
        return pageAnswer(which, path);
    }
    }
    // Reached only if script matches no case above.
    return pageAnswer(which, path);
}

// The port parameter picks primary, fallback or both; an empty or missing value means both. Every
// answer is plain text with an outcome of "control" and its status.
Answer DemoService::Impl::control(const std::string& path, const httplib::Request& request)
{
    Answer answer;
    answer.contentType = "text/plain; charset=utf-8";
    auto listenerOf = [&](const std::string& name) -> std::optional<Listener> {
        if (name.empty() || name == "both") return Listener::Both;
        if (name == "primary") return Listener::Primary;
        if (name == "fallback") return Listener::Fallback;
        return std::nullopt;
    };
    const auto listener = listenerOf(request.get_param_value("port"));
    if (!listener) {
        answer.status = 400;
        answer.body = "port must be primary, fallback or both\n";
    } else if (path == "control/fault") {
        const auto script = scriptByName(request.get_param_value("script"));
        const auto fault = faultByName(request.get_param_value("mode"));
        if (!script || !fault) {
            answer.status = 400;
            answer.body = "unknown script or mode\n";
        } else {
            setFault(*script, *fault, *listener);
            answer.body = "ok\n";
        }
    } else if (path == "control/refuse") {
        // Any value other than "0" turns refusing on.
        const bool refusing = request.get_param_value("on") != "0";
        // Closing a listener waits for its requests, this one included, so
        // the change runs on a thread of its own after the answer.
        std::lock_guard lock(controlMutex);
        controlThreads.emplace_back([this, l = *listener, refusing] {
            // The delay lets this answer be sent before setRefusing closes the listener carrying
            // it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            setRefusing(l, refusing);
        });
        answer.body = "ok\n";
    } else if (path == "control/hits") {
        // wanted must be written without the leading slash, as hits stores paths.
        const std::string wanted = request.get_param_value("path");
        int count = 0;
        std::lock_guard lock(mutex);
        for (std::size_t which = 0; which < 2; ++which) {
            if (*listener != Listener::Both && static_cast<std::size_t>(*listener) != which)
                continue;
            auto it = listeners[which].hits.find(wanted);
            count += it == listeners[which].hits.end() ? 0 : it->second;
        }
        answer.body = std::to_string(count) + "\n";
    } else if (path == "control/reset") {
        std::lock_guard lock(mutex);
        for (auto& state : listeners) {
            state.hits.clear();
            state.faults.clear();
        }
        answer.body = "ok\n";
    } else {
        answer.status = 404;
        answer.body = "unknown control\n";
    }
    answer.outcome = "control " + std::to_string(answer.status);
    return answer;
}

void DemoService::Impl::handle(std::size_t which, const httplib::Request& request, httplib::Response& response)
{
    const auto started = std::chrono::steady_clock::now();
    // The path is used without its leading '/', for example "/item/5.html" becomes "item/5.html".
    const std::string path = request.path.substr(request.path.empty() ? 0 : 1);
    // Counted before faults and routing, so delayed, failed and control requests are all counted.
    countHit(which, path);

    std::optional<Script> script;
    // The loop does not stop at the first match, so a later matching entry would win.
    for (const ScriptInfo& info : Scripts) {
        const bool prefix = info.path.back() == '/';
        if (prefix ? startsWith(path, info.path) : path == info.path)
            script = info.script;
    }
    if (startsWith(path, "newrank/"))
        script = Script::Pictures;

    Answer result;
    // Only paths that map to a script can get a fault; pages and control paths always get None.
    const Fault fault = script ? faultFor(which, *script) : Fault::None;
    bool stopped = false;
    // Both delays end early only when stop is called, which gives the 503 below. After the delay
    // the request is answered normally.
    if (fault == Fault::Slow)
        stopped = !wait(options.slowMs);
    else if (fault == Fault::Silent)
        stopped = !wait(options.silentMs);

    if (stopped) {
        result.status = 503;
        result.contentType = HtmlType;
        result.body = MaintenancePage;
        result.outcome = "stopped";
    } else if (startsWith(path, "control/")) {
        // With control disabled, control paths are treated as ordinary pages and get a 404.
        if (options.enableControl)
            result = control(path, request);
        else
            result = pageAnswer(which, path);
    } else if (!script) {
        result = pageAnswer(which, path);
    } else {
        switch (fault) {
        case Fault::NotFound:
            result.status = 404;
            result.contentType = HtmlType;
            result.body = notFoundPage(path);
            break;
        case Fault::ServerError:
            result.status = 500;
            result.contentType = HtmlType;
            result.body = "<html><body><h1>500 Internal Server Error</h1></body></html>";
            break;
        case Fault::Redirect:
            result.status = 302;
            result.contentType = HtmlType;
            // The body stays empty; the Location header is set to the listener base below.
            break;
        case Fault::Html:
            result.contentType = HtmlType;
            result.body = MaintenancePage;
            break;
        case Fault::ErrorAnswer:
            if (*script == Script::SoftInfo) {
                result.contentType = "text/plain; charset=utf-8";
                result.body = "error";
            } else {
                // A script other than the plain-text SoftInfo gets the error answer built by
                // errorAnswer.
                result = errorAnswer(7, "App Call Limited");
            }
            break;
        case Fault::MalformedXml:
            if (*script == Script::SoftInfo) {
                result.contentType = "text/plain; charset=utf-8";
                // SoftInfo is plain text, so its malformed form is a fixed byte body rather than
                // cut XML.
                result.body = "\xC7\xE0\xD3\xC8\r\nver=\xFF\xFE\r\n";
            } else {
                result = answer(which, *script, path, request);
                // Cut inside the root element, so the document never closes.
                result.body.resize(result.body.size() / 2);
                result.body += "<unclosed";
            }
            break;
        case Fault::None:
        case Fault::Slow:
        case Fault::Silent:
            result = answer(which, *script, path, request);
            break;
        }
        // Injected faults replace the outcome, so the log shows for example "fault 404" instead of
        // the script's own outcome.
        if (fault != Fault::None && fault != Fault::Slow && fault != Fault::Silent)
            result.outcome = std::string("fault ") + std::string(faultName(fault));
    }

    response.status = result.status;
    // The redirect goes to this listener's base URL, with no body.
    if (result.status == 302)
        response.set_redirect(listeners[which].base, 302);
    else
        response.set_content(std::move(result.body), result.contentType.c_str());
    if (script == Script::Pictures)
        response.set_header("Cache-Control", "max-age=3600");

    // A log line looks like ":8080 GET /count.html 200 counted 3 12.5 ms", with "(fault slow)"
    // added for delayed requests.
    if (options.log) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(1);
        line << ":" << listeners[which].port << " " << request.method << " /" << path << " " << result.status;
        if (!result.outcome.empty())
            line << " " << result.outcome;
        if (fault == Fault::Slow || fault == Fault::Silent)
            line << " (fault " << faultName(fault) << ")";
        line << " " << ms << " ms";
        options.log(line.str());
    }
}

DemoService::DemoService(DemoServiceOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

DemoService::~DemoService()
{
    // Stopping in the destructor closes the listeners and joins their threads before Impl, which
    // their handlers use, is destroyed.
    stop();
}

// Fails if already started. Uses the supplied catalog or generates one from seed and goodsCount,
// and adds a default publisher id when none are given. Prepares 4 × 5 credit pictures named like
// "b_red_1.gif", copies the start-up faults, then opens the primary and, if fallbackPort ≥ 0, the
// fallback.
bool DemoService::start(std::string* error)
{
    Impl& d = *m_impl;
    if (d.started) {
        if (error)
            *error = "already started";
        return false;
    }
    d.catalog = d.options.catalog;
    if (!d.catalog)
        d.catalog = std::make_shared<const Catalog>(generateCatalog(d.options.seed, d.options.goodsCount));
    d.publisherIds = d.options.publisherIds;
    if (d.publisherIds.empty())
        d.publisherIds.push_back(QINGYOU_PUBLISHER_ID);
    for (const char* kind : {"b_red_", "s_blue_", "s_cap_", "s_crown_"}) {
        for (int n = 1; n <= 5; ++n) {
            const std::string name = kind + std::to_string(n) + ".gif";
            d.creditPictures[name] = creditPicture(name);
        }
    }
    d.listeners[0].faults = d.options.faults;
    d.listeners[1].faults = d.options.fallbackFaults;
    {
        // Clears a flag left by an earlier stop; otherwise delayed requests would end at once with
        // 503.
        std::lock_guard lock(d.waitMutex);
        d.stopping = false;
    }
    std::lock_guard change(d.listenerMutex);
    if (!d.openListener(0, d.options.port, d.options.refusePrimary, error))
        return false;
    if (d.options.fallbackPort >= 0 &&
        !d.openListener(1, d.options.fallbackPort, d.options.refuseFallback, error)) {
        // A failed fallback also closes the primary, so start either opens both listeners or
        // leaves both closed.
        d.closeListener(0);
        d.listeners[0].open = false;
        return false;
    }
    d.started = true;
    return true;
}

// Sets stopping and wakes delayed requests first, so their handlers return and closing a server
// does not wait out the delay. Control threads are joined next, before listenerMutex is taken,
// because setRefusing takes that mutex. On a service that was never started, only empty listeners
// are closed.
void DemoService::stop()
{
    Impl& d = *m_impl;
    {
        std::lock_guard lock(d.waitMutex);
        d.stopping = true;
    }
    d.waitCondition.notify_all();
    {
        std::lock_guard lock(d.controlMutex);
        for (auto& thread : d.controlThreads) {
            if (thread.joinable())
                thread.join();
        }
        d.controlThreads.clear();
    }
    std::lock_guard change(d.listenerMutex);
    for (std::size_t which = 0; which < 2; ++which) {
        d.closeListener(which);
        d.listeners[which].open = false;
    }
    d.started = false;
}

// Set only by a successful start and cleared by stop.
bool DemoService::running() const
{
    return m_impl->started;
}

int DemoService::port() const
{
    // −1 before the first start; the last port used remains after stop.
    return m_impl->listeners[0].port;
}

int DemoService::fallbackPort() const
{
    // −1 unless the fallback listener is open.
    return m_impl->listeners[1].open ? m_impl->listeners[1].port : -1;
}

std::string DemoService::baseUrl() const
{
    return m_impl->listeners[0].base;
}

std::string DemoService::fallbackBaseUrl() const
{
    // An empty string unless the fallback listener is open.
    return m_impl->listeners[1].open ? m_impl->listeners[1].base : std::string();
}

// Exact match on the path without its leading slash, summed over the listeners chosen.
int DemoService::hits(std::string_view path, Listener listener) const
{
    int count = 0;
    for (const auto& [name, n] : allHits(listener)) {
        if (name == path)
            count += n;
    }
    return count;
}

// With Listener::Both, counts for the same path on both listeners are added together.
std::map<std::string, int> DemoService::allHits(Listener listener) const
{
    std::lock_guard lock(m_impl->mutex);
    std::map<std::string, int> out;
    for (std::size_t which = 0; which < 2; ++which) {
        if (listener != Listener::Both && static_cast<std::size_t>(listener) != which)
            continue;
        for (const auto& [path, n] : m_impl->listeners[which].hits)
            out[path] += n;
    }
    return out;
}

// Clears hit counts only; faults stay set.
void DemoService::resetHits()
{
    std::lock_guard lock(m_impl->mutex);
    for (auto& state : m_impl->listeners)
        state.hits.clear();
}

void DemoService::setFault(Script script, Fault fault, Listener listener)
{
    m_impl->setFault(script, fault, listener);
}

// Returns false if a listener could not be reopened in the new mode.
bool DemoService::setRefusing(Listener listener, bool refusing)
{
    return m_impl->setRefusing(listener, refusing);
}

const Catalog& DemoService::catalog() const
{
    // The catalog exists only once start has run.
    return *m_impl->catalog;
}

const DemoServiceOptions& DemoService::options() const
{
    return m_impl->options;
}

} // namespace demo
