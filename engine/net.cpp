/*
 * Wraps blocking IPv4 TCP sockets and cuts a byte stream into lines. Each socket object keeps its
 * descriptor in an atomic that is -1 while closed; calls work on a copy of it, and closing swaps
 * it out. The listener hands an accepted connection over as a TcpSocket, while the line splitter
 * touches no socket and keeps an unfinished line between feeds.
 */
#include "engine/net.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace eng {

std::optional<std::string> resolve_ipv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res) {
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    // The AF_INET hint makes this a sockaddr_in, so the cast holds. It points into the result
    // list, so the text must be made before freeaddrinfo.
    const auto* addr = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
    inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text);
    freeaddrinfo(res);
    return std::string(text);
}

uint64_t ticks_ms() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
void close_fd(std::atomic<int>& fd) {
    // The swap gives the old descriptor to just one of several concurrent callers, so it is closed
    // once. The shutdown goes first because close alone need not wake a thread blocked on the
    // socket.
    const int old = fd.exchange(-1);
    if (old >= 0) {
        ::shutdown(old, SHUT_RDWR);
        ::close(old);
    }
}
} // namespace

TcpSocket& TcpSocket::operator=(TcpSocket&& o) noexcept {
    if (this != &o) {
        close();
        fd_ = o.fd_.exchange(-1);
    }
    return *this;
}

bool TcpSocket::connect(const std::string& ipv4, uint16_t port, int timeout_ms) {
    close();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (inet_pton(AF_INET, ipv4.c_str(), &addr.sin_addr) != 1) {
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Non-blocking connect, so the timeout holds even for an address that never answers.
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // Writable only means the attempt has ended: a refused connection also ends the poll, and
        // SO_ERROR tells the two apart. A timeout returns 0 and becomes -1.
        rc = ::poll(&p, 1, timeout_ms) == 1 ? 0 : -1;
        int err = 0;
        socklen_t len = sizeof err;
        if (rc == 0 && (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0)) {
            rc = -1;
        }
    }
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    // Back to blocking mode, which send_all and read_some rely on.
    fcntl(fd, F_SETFL, flags);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fd_ = fd;
    return true;
}

bool TcpSocket::send_all(std::string_view bytes) {
    const int fd = fd_;
    while (fd >= 0 && !bytes.empty()) {
        // The kernel may take only part: if 600 of 1000 bytes go, the loop continues with the
        // other 400. MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return fd >= 0;
}

void TcpSocket::set_send_timeout(int ms) {
    // 2500 ms becomes 2 s and 500000 us. A value of 0 means no timeout at all.
    const timeval t{ms / 1000, (ms % 1000) * 1000};
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
}

long TcpSocket::read_some(char* buf, size_t size) {
    for (;;) {
        const int fd = fd_;
        if (fd < 0) {
            return -1;
        }
        const ssize_t n = ::recv(fd, buf, size, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A close() from another thread can make recv return 0, which would look like the peer
        // closing; the second look at fd_ reports -1 instead.
        return fd_ < 0 ? -1 : long(n);
    }
}

void TcpSocket::close() {
    close_fd(fd_);
}

void TcpSocket::shutdown() {
    if (const int fd = fd_; fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

bool TcpSocket::wait_readable(int timeout_ms) const {
    const int fd = fd_;
    if (fd < 0) {
        return false;
    }
    pollfd p{fd, POLLIN, 0};
    // poll takes a negative timeout as "wait for ever", so it is raised to 0, an immediate check.
    return ::poll(&p, 1, std::max(timeout_ms, 0)) == 1;
}

bool TcpListener::listen(uint16_t port) {
    close();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1) != 0) {
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Cleared before fd_ is set, so an accept that sees the new descriptor is not stopped by an
    // earlier shutdown().
    stopping_ = false;
    fd_ = fd;
    return true;
}

std::optional<TcpSocket> TcpListener::accept() {
    for (;;) {
        const int fd = fd_;
        if (fd < 0 || stopping_) {
            return std::nullopt;
        }
        // Poll in slices so that close() or shutdown() from another thread is noticed promptly.
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 100);
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            continue;
        }
        if (ready < 0 || fd_ < 0 || stopping_) {
            return std::nullopt;
        }
        const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) {
            const int one = 1;
            setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return TcpSocket(c);
        }
        // A client that gave up before being accepted is no reason to stop listening.
        if (errno != EINTR && errno != ECONNABORTED) {
            return std::nullopt;
        }
    }
}

void TcpListener::close() {
    close_fd(fd_);
}

void TcpListener::shutdown() {
    stopping_ = true;
    if (const int fd = fd_; fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

std::vector<std::string> LineSplitter::feed(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const size_t nl = bytes.find('\n');
        const std::string_view part = bytes.substr(0, nl);
        if (!skipping_) {
            pending_.append(part);
            // Checked before the newline is handled, so a "\r" counts towards the limit. With a
            // limit of 4, "abcde" is dropped and skipping_ swallows the rest up to the next
            // newline.
            if (pending_.size() > max_) {
                pending_.clear();
                skipping_ = true;
                ++discarded_;
            }
        }
        if (nl == std::string_view::npos) {
            break;
        }
        if (!skipping_) {
            // Done only once the newline is here, so "ab\r" in one feed and "\n" in the next still
            // give "ab".
            if (!pending_.empty() && pending_.back() == '\r') {
                pending_.pop_back();
            }
            lines.push_back(std::move(pending_));
        }
        pending_.clear();
        skipping_ = false;
        bytes.remove_prefix(nl + 1);
    }
    return lines;
}

} // namespace eng
