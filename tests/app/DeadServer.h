// Addresses on 127.0.0.1 where nothing listens, for the window tests.
#pragma once

#include "support/LoopbackServer.h"

#include <string>

inline std::string DeadServerUrl() {
  return "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/";
}
