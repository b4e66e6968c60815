#include "engine/log.h"
#include "engine/platform.h"
#include "engine/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;
namespace fs = std::filesystem;

namespace {} // namespace

TEST(Preferences, RoundTripKeepsTypesLineFeedsAndUnicode) {
    TempDir d;
    {
        Preferences p(d.path);
        p.set_int("进度", 101);
        p.set_int("负数", -7);
        p.set_string("DIY卡牌", "名字：小鸟\n费用：3\n效果：抽1张牌，\"引号\"\\");
        p.set_string("空", "");
        p.set_string("删掉", "x");
        p.remove("删掉");
        ASSERT_TRUE(p.save());
    }
    Preferences q(d.path);
    EXPECT_EQ(q.get_int("进度"), 101);
    EXPECT_EQ(q.get_int("负数"), -7);
    EXPECT_EQ(q.get_string("DIY卡牌"), "名字：小鸟\n费用：3\n效果：抽1张牌，\"引号\"\\");
    EXPECT_TRUE(q.has("空"));
    EXPECT_FALSE(q.has("删掉"));
    EXPECT_EQ(q.get_int("DIY卡牌", 9), 9) << "a string read as an int gives the fallback";
    EXPECT_FALSE(fs::exists(d.file("prefs.json.tmp")));
}

TEST(Preferences, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("prefs.json"), "{\"进度\": 101, oops"));
    std::vector<std::string> errors;
    const int sink = add_log_sink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) {
            errors.emplace_back(m);
        }
    });
    Preferences p(d.path);
    remove_log_sink(sink);
    EXPECT_FALSE(p.has("进度"));
    ASSERT_EQ(errors.size(), 1u);
    int broken = 0;
    for (auto& e : fs::directory_iterator(d.path)) {
        if (e.path().filename().string().starts_with("prefs.json.broken-")) {
            ++broken;
            EXPECT_EQ(*read_file(e.path().string()), "{\"进度\": 101, oops");
        }
    }
    EXPECT_EQ(broken, 1);
    p.set_int("进度", 102);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(Preferences(d.path).get_int("进度"), 102);
}

TEST(Preferences, RemoveAllEmptiesTheSavedFile) {
    TempDir d;
    Preferences p(d.path);
    p.set_int("a", 1);
    p.save();
    p.remove_all();
    p.save();
    EXPECT_EQ(*read_file(d.file("prefs.json")), "{}");
}
