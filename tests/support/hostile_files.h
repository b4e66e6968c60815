// Files that are not what the game expects, for the tests of everything that reads the data folder: a
// FIFO whose reader must never wait, and permission failures that root (as the tests run in CI) would
// never meet.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace 测试 {

inline void 建管道(const std::string& 路径) {
    ASSERT_EQ(::mkfifo(路径.c_str(), 0644), 0) << 路径;
}

// Runs `做` on another thread and fails the test when it is still waiting after a few seconds, instead of
// hanging: whoever is stuck opening the FIFO is then set free by opening it for reading and writing, which
// Linux lets through at once and which is the other end for a reader and a writer alike. That end stays
// open until `做` is done, so a freed writer never writes into a pipe without a reader.
template <class F> auto 限时(const std::string& 管道, F 做) {
    auto 结果 = std::async(std::launch::async, std::move(做));
    if (结果.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "opening " << 管道 << " waits for the other end";
        const int 两端 = ::open(管道.c_str(), O_RDWR | O_NONBLOCK);
        结果.wait();
        if (两端 >= 0) {
            ::close(两端);
        }
    }
    return 结果.get();
}

inline constexpr uid_t 普通用户 = 65534; // nobody

// Runs `做` in a child process that has given up root when the tests run as root: root reads and writes
// past every permission bit, so a refused open or a read-only folder shows only without it. `做` answers
// "" when all went as expected, else what did not; gtest's checks would not reach the parent.
inline std::string 以普通用户运行(const std::function<std::string()>& 做) {
    int 管[2];
    if (::pipe(管) != 0) {
        return "no pipe";
    }
    const pid_t 子 = ::fork();
    if (子 == 0) {
        ::close(管[0]);
        std::string 答 = "could not give up root";
        if (::geteuid() != 0 ||
            (::setgroups(0, nullptr) == 0 && ::setgid(普通用户) == 0 && ::setuid(普通用户) == 0)) {
            答 = 做();
        }
        const ssize_t 写了 = ::write(管[1], 答.data(), 答.size());
        ::_exit(写了 == ssize_t(答.size()) ? 0 : 1);
    }
    ::close(管[1]);
    std::string 答;
    char 块[256];
    for (ssize_t n; (n = ::read(管[0], 块, sizeof 块)) > 0;) {
        答.append(块, size_t(n));
    }
    ::close(管[0]);
    int 状态 = 0;
    ::waitpid(子, &状态, 0);
    if (!WIFEXITED(状态) || WEXITSTATUS(状态) != 0) {
        答 += " (the child process failed)";
    }
    return 答;
}

// Lets the unprivileged child of 以普通用户运行 write in a folder the tests made as root.
inline void 交给普通用户(const std::string& 文件夹) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(文件夹.c_str(), 普通用户, 普通用户), 0) << 文件夹;
    }
}

} // namespace 测试
