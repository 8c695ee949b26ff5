/*
 * Holds a port by binding an IPv4 stream socket and never calling listen on it. hold first
 * releases any socket it already holds, then reads host as a numeric IPv4 address, binds, and
 * reads the bound port back with getsockname. Any failed step closes the new socket and returns
 * false, so nothing is held afterwards. release closes the held socket and resets the sentinel,
 * which is -1 or all ones for a Windows SOCKET; the destructor calls release.
 */
#include "demo/PortHold.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace demo {

bool PortHold::hold(const std::string& host, int port, int& actualPort)
{
    release();
    const auto sock = ::socket(AF_INET, SOCK_STREAM, 0);
#ifdef _WIN32
    if (sock == INVALID_SOCKET)
        return false;
#else
    if (sock < 0)
        return false;
#endif
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    socklen_t length = sizeof address;
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
#ifdef _WIN32
        ::closesocket(sock);
#else
        ::close(sock);
#endif
        return false;
    }
    m_socket = sock;
    // With port 0 the system picks the port, so actualPort rather than port is the one to report.
    actualPort = ntohs(address.sin_port);
    return true;
}

void PortHold::release()
{
#ifdef _WIN32
    if (m_socket != ~0ULL)
        ::closesocket(static_cast<SOCKET>(m_socket));
    m_socket = ~0ULL;
#else
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
#endif
}

} // namespace demo
