// The fuzz corpus replayed through the fuzz entry on every test run, and inputs long enough that any
// quadratic step in the parser stalls the run past the time bound ctest gives that test (CMakeLists.txt).
#include "core/text_tools.h"
#include "effects/effect_validator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// The build globs only the test folder; compiling the entry's own file here keeps one entry point.
#include "fuzz/effects_fuzz.cpp"

namespace {
std::string 读入(const std::filesystem::path& 路径) {
    std::ifstream 文件(路径, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(文件), {});
}

std::string 重复(std::string_view 片, size_t 次) {
    std::string 文;
    文.reserve(片.size() * 次);
    for (size_t i = 0; i < 次; ++i) {
        文 += 片;
    }
    return 文;
}
} // namespace

TEST(EffectCorpus, EveryFileRunsThroughTheFuzzEntry) {
    const std::filesystem::path 目录 = std::string(PD_SOURCE_DIR) + "/tests/effects/corpus";
    int 文件数 = 0;
    for (const auto& 项 : std::filesystem::directory_iterator(目录)) {
        const std::string 内容 = 读入(项.path());
        SCOPED_TRACE(项.path().filename().string());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(内容.data()), 内容.size()), 0);
        ++文件数;
    }
    EXPECT_GE(文件数, 20) << "the seed corpus is missing";
}

TEST(EffectCorpus, LongInputsStayLinear) {
    // Each shape drives one loop over and over: segments, words, target runs, conditions, signs, "如果 "
    // removal, lines. The counts make even a copy of the rest of the text per step (the cheapest quadratic)
    // cost a minute under the sanitizers, against a few seconds for the whole table done linearly.
    const std::pair<std::string, const char*> 表[] = {
        {重复("抽牌，", 50000), "正确：效果格式通过"},
        {"发现" + 重复(" 甲", 70000), "正确：效果格式通过"},
        {"如果 " + 重复("+-", 100000) + "1 大于 0 那么 抽牌", "正确：效果格式通过"},
        {"如果 " + 重复("如果 ", 100000) + "1 大于 0 那么 抽牌", "正确：效果格式通过"},
        {"如果 1" + 重复(" ", 150000) + "那么 抽牌",
         "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {重复("打出：抽牌\n", 36000), "正确：效果格式通过"},
        {"造成伤害" + 重复(" 敌方", 55000) + " 1", "正确：效果格式通过"},
        {"抽牌 " + 重复("\u3000", 85000) + "1", "正确：效果格式通过"},
        {"如果 1 大于 0" + 重复(" 那么 否则", 40000), "错误：未知的动作名：否则"},
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(验证语法(输入), 期望) << 输入.substr(0, 40);
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(输入.data()), 输入.size()), 0);
    }
}
