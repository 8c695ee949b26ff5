// Loopback servers for the window's start-up: a software-info answer naming
// a version, and addresses where nothing listens.
#pragma once

#include "support/LoopbackServer.h"

#include <algorithm>
#include <string>

// An address on 127.0.0.1 where connections are refused.
inline std::string DeadServerUrl() {
  return "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/";
}

// A software-info answer naming a version; its archive lies on a dead server.
inline std::string SoftInfoAnswer(const std::string& version) {
  return "[soft]\nspare3=\nspare1=\npackage=qingyou.zip\nversion=" + version + "\nurl=" +
         DeadServerUrl() + "qingyou.zip\nspare2=\n";
}

// A server answering the software-info script with softInfo and every other
// path with a small page.
inline void ServeStartup(testsupport::LoopbackServer& server, const std::string& softInfo) {
  server.setReply(testsupport::Reply::Status(200, "<html><body>ok</body></html>",
                                             "text/html; charset=utf-8"));
  server.setReply("/taobao/III/OK/ok_list.php", testsupport::Reply::Text(softInfo));
}

inline bool Asked(const testsupport::LoopbackServer& server, const std::string& path) {
  const auto seen = server.requests();
  return std::any_of(seen.begin(), seen.end(),
                     [&path](const testsupport::SeenRequest& r) { return r.path == path; });
}
