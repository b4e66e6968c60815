// TCP sockets, a line splitter for text protocols and a thread-safe queue: what a two-player connection
// needs. Blocking calls are meant for a background thread; closing a socket from another thread wakes
// a blocked accept or read.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// First IPv4 address of a host name or dotted address, as text.
std::optional<std::string> resolve_ipv4(const std::string& host);
// Milliseconds from an arbitrary start, never going back.
uint64_t ticks_ms();

class TcpSocket {
  public:
    TcpSocket() = default;
    explicit TcpSocket(int fd) : fd_(fd) {}
    ~TcpSocket() { close(); }
    TcpSocket(TcpSocket&& o) noexcept : fd_(o.fd_.exchange(-1)) {}
    TcpSocket& operator=(TcpSocket&& o) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to an IPv4 address within the timeout; false on failure.
    bool connect(const std::string& ipv4, uint16_t port, int timeout_ms);
    bool is_open() const { return fd_ >= 0; }
    // Sends every byte (false when the peer is gone, or stopped reading for longer than the send timeout).
    bool send_all(std::string_view bytes);
    // A send that cannot hand its bytes to the kernel within this long fails instead of waiting for ever.
    void set_send_timeout(int ms);
    // Blocks until some bytes arrive: their count, 0 when the peer closed, -1 on error or close().
    long read_some(char* buf, size_t size);
    // True once bytes (or the peer's close) can be read without blocking, false past the timeout.
    bool wait_readable(int timeout_ms) const;
    // Safe from any thread; wakes a blocked read.
    void close();
    // Wakes a blocked read or send on another thread and makes later ones fail, leaving the descriptor
    // open: its owner thread closes it once done, so no call of that thread can land on a closed (and
    // perhaps reused) descriptor.
    void shutdown();

  private:
    std::atomic<int> fd_{-1};
};

class TcpListener {
  public:
    ~TcpListener() { close(); }
    // Listens on all IPv4 interfaces; port 0 picks a free one (see port()).
    bool listen(uint16_t port);
    uint16_t port() const { return port_; }
    // Blocks for the next connection; nullopt when closed or on error.
    std::optional<TcpSocket> accept();
    void close();
    // Wakes a waiting accept, which then fails; the accepting thread closes the listener (see
    // TcpSocket::shutdown).
    void shutdown();

  private:
    std::atomic<int> fd_{-1};
    std::atomic<bool> stopping_{false};
    uint16_t port_ = 0;
};

// Splits a byte stream into lines ended by "\n" (a "\r" before it is dropped). A line longer than the
// limit is discarded whole, so a hostile peer cannot make us hold unbounded memory.
class LineSplitter {
  public:
    explicit LineSplitter(size_t max_line = 1 << 20) : max_(max_line) {}
    // Appends bytes and returns the lines they completed.
    std::vector<std::string> feed(std::string_view bytes);
    int discarded() const { return discarded_; }
    // Bytes of a line begun and not ended yet (also while an overlong one is being skipped).
    bool in_line() const { return !pending_.empty() || skipping_; }

  private:
    size_t max_;
    std::string pending_;
    bool skipping_ = false;
    int discarded_ = 0;
};

template <class T> class ThreadSafeQueue {
  public:
    void push(T v) {
        std::lock_guard lock(m_);
        q_.push_back(std::move(v));
    }
    std::optional<T> try_pop() {
        std::lock_guard lock(m_);
        if (q_.empty()) {
            return std::nullopt;
        }
        T v = std::move(q_.front());
        q_.pop_front();
        return v;
    }
    std::deque<T> drain() {
        std::lock_guard lock(m_);
        return std::exchange(q_, {});
    }
    void clear() {
        std::lock_guard lock(m_);
        q_.clear();
    }
    size_t size() {
        std::lock_guard lock(m_);
        return q_.size();
    }

  private:
    std::mutex m_;
    std::deque<T> q_;
};

} // namespace eng
