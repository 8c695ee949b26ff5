// The demo service: an HTTP server on loopback that answers everything the
// program asks of its maker's server (signed scripts, software info, side
// and counter pages, pictures, update archive) from a generated catalog.
// It can be run in-process (tests) or as the program qingyou-demo-service.
#pragma once

#include "demo/Catalog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// What the service serves, each with its own fault mode.
enum class Script {
    Itemcats,      // taobao/tb_itemcats.php
    TbkItems,      // taobao/tbk_items.php
    TbItems,       // taobao/tb_items.php
    ItemsConvert,  // taobao/tbk_items_convert.php
    SoftInfo,      // taobao/III/OK/ok_list.php
    Channel,       // taobao/III/pindao.html
    Events,        // taobao/III/huodong.html
    Count,         // taobao/III/count.html
    Pictures,      // pics/…, newrank/…
    Archive,       // download/…
};

enum class Fault {
    None,
    Slow,          // the normal answer after slowMs
    Silent,        // nothing for silentMs (past the client's read time-out), then the answer
    NotFound,      // HTTP 404
    ServerError,   // HTTP 500
    Redirect,      // HTTP 302 to the service's home page
    Html,          // HTTP 200 with an HTML page (not XML)
    MalformedXml,  // the answer cut short (for the software info: bytes that are not UTF-8)
    ErrorAnswer,   // the open API's error answer (for the software info: the text "error")
};

enum class Listener { Primary, Fallback, Both };

// Names used on the command line and by the control endpoint:
// itemcats, tbk_items, tb_items, items_convert, ok_list, pindao, huodong,
// count, pictures, download; and none, slow, silent, 404, 500, redirect,
// html, malformed, error.
std::optional<Script> scriptByName(std::string_view name);
std::optional<Fault> faultByName(std::string_view name);
std::string_view scriptName(Script script);
std::string_view faultName(Fault fault);
// The path of a script under the base URL ("taobao/tbk_items.php"); the
// first path for pictures and the archive.
std::string_view scriptPath(Script script);

struct DemoServiceOptions {
    std::string host = "127.0.0.1";
    int port = 0;           // 0: any free port
    int fallbackPort = -1;  // -1: no fallback listener; 0: any free port
    // Listeners that refuse connections: the port is held but not listened on.
    bool refusePrimary = false;
    bool refuseFallback = false;

    // The software-info answer.
    std::string version = "20100805";
    std::string packageName = "qingyou";
    std::string downloadUrl;   // empty: the archive on this service
    std::string archivePath;   // file served as download/<its file name>

    std::vector<std::string> publisherIds;  // empty: the build's publisher id
    long long stampTolerance = 600;         // seconds either way
    std::function<long long()> stampClock;  // empty: the machine's clock

    std::map<Script, Fault> faults;          // on the primary listener
    std::map<Script, Fault> fallbackFaults;  // on the fallback listener
    int slowMs = 3000;
    int silentMs = 20000;

    std::uint64_t seed = 20100805;
    std::size_t goodsCount = 100000;
    std::shared_ptr<const Catalog> catalog;  // set: served instead of a generated one

    bool enableControl = true;  // the /control/… endpoint
    std::function<void(const std::string&)> log;  // one line per request; empty: quiet
};

class DemoService final {
public:
    explicit DemoService(DemoServiceOptions options = {});
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Builds the catalog and opens the listeners. False with a reason when a
    // port cannot be had or the given catalog is empty.
    bool start(std::string* error = nullptr);
    // Closes the listeners; requests held by slow or silent faults end at once.
    void stop();
    bool running() const;

    int port() const;          // the primary port, once started
    int fallbackPort() const;  // -1 without a fallback listener
    std::string baseUrl() const;          // "http://127.0.0.1:<port>/"
    std::string fallbackBaseUrl() const;  // empty without a fallback listener

    // Requests seen for a path under the base ("taobao/III/count.html").
    int hits(std::string_view path, Listener listener = Listener::Both) const;
    std::map<std::string, int> allHits(Listener listener = Listener::Both) const;
    void resetHits();

    void setFault(Script script, Fault fault, Listener listener = Listener::Both);
    // Closes a listener (connections are refused) or opens it again on the
    // same port. False when the port cannot be had again.
    bool setRefusing(Listener listener, bool refusing);

    const Catalog& catalog() const;
    const DemoServiceOptions& options() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace demo
