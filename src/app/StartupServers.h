// The server start-up switches to when the software info cannot be read from
// ServerBaseUrl. It is FallbackServerUrl; tests point it at a server of their
// own before they construct the window.
#pragma once

#include <string>

std::string& StartupFallbackUrl();
