// Holds a TCP port without listening on it, so that connections to it are
// refused rather than left waiting: the "refused connection" fault.
#pragma once

#include <string>

namespace demo {

class PortHold final {
public:
    PortHold() = default;
    ~PortHold() { release(); }
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

    // Binds host:port (0: any free port); the bound port in actualPort.
    bool hold(const std::string& host, int port, int& actualPort);
    void release();

private:
#ifdef _WIN32
    unsigned long long m_socket = ~0ULL;
#else
    int m_socket = -1;
#endif
};

} // namespace demo
