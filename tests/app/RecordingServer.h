// A loopback HTTP server for the window tests: answers the software-info
// script with a chosen text, every other path with a small page, and records
// the paths it was asked for. Binds 127.0.0.1 on a free port.
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RecordingServer final {
public:
  explicit RecordingServer(std::string softInfoAnswer) : softInfo_(std::move(softInfoAnswer)) {
    server_.set_read_timeout(5, 0);
    server_.set_write_timeout(5, 0);
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      {
        const std::lock_guard lock(mutex_);
        paths_.push_back(req.path);
      }
      if (req.path == "/taobao/III/OK/ok_list.php")
        res.set_content(softInfo_, "text/plain; charset=utf-8");
      else
        res.set_content("<html><body>ok</body></html>", "text/html; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only works on a running server; wait until it runs.
    while (!server_.is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RecordingServer() {
    server_.stop();
    thread_.join();
  }
  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  std::vector<std::string> paths() const {
    const std::lock_guard lock(mutex_);
    return paths_;
  }
  bool asked(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    for (const std::string& p : paths_)
      if (p == path)
        return true;
    return false;
  }

private:
  httplib::Server server_;
  std::string softInfo_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

// A loopback address where nothing listens: a port taken and let go again.
inline std::string DeadServerUrl() {
  httplib::Server probe;
  const int port = probe.bind_to_any_port("127.0.0.1");
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// A software-info answer naming a version; the archive lies on a dead server.
inline std::string SoftInfoAnswer(const std::string& version) {
  return "[soft]\nspare3=\nspare1=\npackage=qingyou.zip\nversion=" + version + "\nurl=" +
         DeadServerUrl() + "qingyou.zip\nspare2=\n";
}
