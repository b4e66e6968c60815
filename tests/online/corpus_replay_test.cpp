// The online fuzz corpus replayed through the fuzz entry on every test run.
#include "online/online_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// The build globs only the test folder; compiling the entry's own file here keeps one entry point.
#include "fuzz/online_fuzz.cpp"

TEST(OnlineCorpus, EveryFileRunsThroughTheFuzzEntry) {
    const std::filesystem::path 目录 = std::string(PD_SOURCE_DIR) + "/tests/online/corpus";
    int 文件数 = 0;
    for (const auto& 项 : std::filesystem::directory_iterator(目录)) {
        std::ifstream 文件(项.path(), std::ios::binary);
        const std::string 内容(std::istreambuf_iterator<char>(文件), {});
        SCOPED_TRACE(项.path().filename().string());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(内容.data()), 内容.size()), 0);
        ++文件数;
    }
    EXPECT_GE(文件数, 6) << "the seed corpus is missing";
    EXPECT_GE(背景::卡牌索引("普通僵尸"), 0) << "the entry knows the cards, or every ban would be refused";
    联机::恢复初值();
}
