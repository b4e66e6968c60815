// The built program started as a child process, headless, the way a tool or a person starts it: every
// static starts fresh, and the test sees the exit status and everything the program printed.
#pragma once

#include "engine/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace 测试 {

struct 程序结果 {
    int 状态 = -1;
    std::string 输出; // stdout and stderr together
};

// One shell word.
inline std::string 引号(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

// `输出文件` takes what the program prints and must be writable by whoever runs it; 环境 holds
// NAME=value settings of the environment for the program alone.
inline 程序结果 运行程序(const std::vector<std::string>& 参数, const std::string& 输出文件,
                         const std::vector<std::string>& 环境 = {}) {
    EXPECT_TRUE(eng::file_exists(PD_BINARY_DIR "/paperduel")) << "these tests start the built program";
    std::string 命令 = "SDL_AUDIODRIVER=dummy";
    for (const auto& e : 环境) {
        const size_t 等号 = e.find('=');
        命令 += " " + e.substr(0, 等号 + 1) + 引号(e.substr(等号 + 1));
    }
    命令 += " " + 引号(PD_BINARY_DIR "/paperduel") + " --headless";
    for (const auto& a : 参数) {
        命令 += " " + 引号(a);
    }
    const int rc = std::system((命令 + " >" + 引号(输出文件) + " 2>&1").c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, eng::read_file(输出文件).value_or("")};
}

} // namespace 测试
