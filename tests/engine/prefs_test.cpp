/*
 * Exercises a store of integers and strings kept as JSON in prefs.json inside a given folder. The
 * constructor reads the file, so each test prepares the disk and any log sink first, then builds
 * the store and looks at its values, its log lines and the files left behind. A broken file is
 * moved aside and saving goes on; a file that can be neither read nor moved stays where it is, and
 * save then refuses. Checks that rest on permission bits go through 以普通用户运行, since root is not
 * bound by them.
 */
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/prefs.h"

#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Records log lines from its construction to the end of its scope. The sink holds this object's
// address, so an instance must not be copied or moved, and it has to be declared before the store
// whose constructor it listens to.
struct LogLines {
    // Declared before the sink because members are built in order: the callback may append as soon
    // as it is registered.
    std::vector<std::pair<LogLevel, std::string>> lines;
    int sink = add_log_sink([this](LogLevel l, std::string_view m) { lines.emplace_back(l, m); });
    ~LogLines() { remove_log_sink(sink); }
    int count(LogLevel level) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.first == level; }));
    }
    // Level and text must match in the same line; a warning with the right words does not count as
    // an error.
    bool has(LogLevel level, std::string_view piece) const {
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) {
            return l.first == level && l.second.find(piece) != std::string::npos;
        });
    }
};

// Full paths of the backups, sorted because a directory walk has no fixed order.
std::vector<std::string> backups(const TempDir& d) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(d.path)) {
        if (e.path().filename().string().starts_with("prefs.json.broken-")) {
            names.push_back(e.path().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whole seconds since the epoch, the number that backup names end in.
long long now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

TEST(Preferences, RoundTripKeepsTypesLineFeedsAndUnicode) {
    TempDir d;
    {
        // The inner scope ends the first store before the second is built, so the values below
        // come from the disk.
        Preferences p(d.path);
        p.set_int("进度", 101);
        p.set_int("负数", -7);
        // Line feeds, quotes and backslashes need escaping in JSON and must come back unchanged.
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
    // An empty string is a stored value, not a missing key.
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
    // Removed right after construction, so only errors from loading are counted.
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
    // With the broken file out of the way, the store may save under the original name again.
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
    // An emptied store is written as an empty object; the file is not deleted.
    EXPECT_EQ(*read_file(d.file("prefs.json")), "{}");
}

TEST(Preferences, AFileThatCannotBeReadIsNeverSavedOver) {
    // Root reads past the permission bits, so a refused open is tried without root (see 以普通用户运行);
    // a folder and a FIFO fail the read for anyone.
    TempDir d;
    const std::string file = d.file("prefs.json");
    // Returns the first broken expectation as text, or an empty string when all hold, so that the
    // same check can run directly or be handed to 限时 and 以普通用户运行.
    auto unreadable_store = [&]() -> std::string {
        LogLines log;
        Preferences p(d.path);
        p.set_int("进度", 102);
        // save comes last: it is tried only once the store has reported that it read nothing and
        // kept the file.
        if (p.has("音量") || !p.file_kept() || p.save()) {
            return "the store was read or saved";
        }
        if (!log.has(LogLevel::Error, "设置文件无法读取，本次以空设置启动且不会保存：" + file)) {
            return "no error line names the file";
        }
        return "";
    };

    fs::create_directory(file);
    EXPECT_EQ(unreadable_store(), "") << "a folder";
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);

    测试::建管道(file);
    // Opening a FIFO that has no writer can block forever, hence the call through 限时.
    EXPECT_EQ(测试::限时(file, unreadable_store), "") << "a FIFO";
    EXPECT_TRUE(fs::is_fifo(file)) << "never renamed over";
    fs::remove(file);

    ASSERT_TRUE(write_file_atomic(file, "{\"音量\": 3}"));
    fs::permissions(file, fs::perms::none);
    测试::交给普通用户(d.path);
    EXPECT_EQ(测试::以普通用户运行(unreadable_store), "") << "no permission to read";
    // The bits are restored so that the test itself can read the file back without being root.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(*read_file(file), "{\"音量\": 3}");
}

TEST(Preferences, BrokenFilesNeverOverwriteEachOthersBackup) {
    TempDir d;
    // Backups for this second and the next already there: the next broken file takes a third name.
    const std::string now = d.file("prefs.json.broken-") + std::to_string(now_seconds());
    const std::string next = d.file("prefs.json.broken-") + std::to_string(now_seconds() + 1);
    ASSERT_TRUE(write_file_atomic(now, "first"));
    ASSERT_TRUE(write_file_atomic(next, "second"));
    // The second text is valid JSON but not an object, and counts as broken just the same.
    for (const char* broken : {"{oops", "[1, 2]"}) {
        ASSERT_TRUE(write_file_atomic(d.file("prefs.json"), broken));
        LogLines log;
        Preferences p(d.path);
        EXPECT_FALSE(p.file_kept());
        EXPECT_TRUE(log.has(LogLevel::Error, "设置文件已损坏，已另存为 " + d.file("prefs.json.broken-")));
    }
    EXPECT_EQ(*read_file(now), "first");
    EXPECT_EQ(*read_file(next), "second");
    std::vector<std::string> contents;
    for (const auto& b : backups(d)) {
        contents.push_back(*read_file(b));
    }
    // Sorted by content, because the names of the new backups depend on the clock. In byte order
    // '[' comes before the letters and '{' after them.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"[1, 2]", "first", "second", "{oops"}));
}

TEST(Preferences, ABrokenFileThatCannotBeMovedStaysAndIsNeverSavedOver) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("prefs.json"), "{oops"));
    // Renaming a file takes write permission on its folder, so the broken file can be read here
    // but not moved aside.
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string answer = 测试::以普通用户运行([&]() -> std::string {
        LogLines log;
        Preferences p(d.path);
        if (log.has(LogLevel::Error, "已另存为")) {
            return "the log claims a backup";
        }
        if (!log.has(LogLevel::Error, "设置文件已损坏，且无法另存（")) {
            return "the failed move is not logged";
        }
        // Both halves matter: the store knows the file is still in place, and therefore refuses to
        // write over it.
        return p.file_kept() && !p.save() ? "" : "the store would save over the broken file";
    });
    fs::permissions(d.path, fs::perms::owner_all);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(*read_file(d.file("prefs.json")), "{oops");
    EXPECT_TRUE(backups(d).empty());
}

TEST(Preferences, SavingIntoAFolderThatTurnedReadOnlyFailsAndKeepsTheStoredFile) {
    TempDir d;
    const std::string file = d.file("prefs.json");
    ASSERT_TRUE(write_file_atomic(file, "{\"进度\": 101}"));
    // Loading works, unlike in the test above; only creating or renaming files in the folder is
    // refused, so the failure first shows in save.
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string answer = 测试::以普通用户运行([&]() -> std::string {
        LogLines log;
        Preferences p(d.path);
        if (p.get_int("进度") != 101) {
            return "the stored file was not read";
        }
        p.set_int("进度", 102);
        if (p.save()) {
            return "the save claims to have worked";
        }
        return log.has(LogLevel::Error, "无法保存设置文件：" + file) ? "" : "no error line names the file";
    });
    fs::permissions(d.path, fs::perms::owner_all);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(*read_file(file), "{\"进度\": 101}");
    EXPECT_FALSE(fs::exists(file + ".tmp")) << "no half-written file is left beside it";
    // A fresh store reads the old 101, which shows that the failed save did no lasting harm.
    Preferences again(d.path);
    again.set_int("进度", 102);
    EXPECT_TRUE(again.save()) << "writable again, the folder takes the next save";
    EXPECT_EQ(Preferences(d.path).get_int("进度"), 102);
}

TEST(Preferences, NumbersOutside32BitsAreDroppedWithAWarning) {
    TempDir d;
    // The first two values are the limits of a 32-bit int and are kept; the next two lie one
    // beyond them. The unsigned maximum would turn into -1 if forced into a signed 64-bit number,
    // and so slip through a plain range check.
    ASSERT_TRUE(write_file_atomic(d.file("prefs.json"), R"({"最大": 2147483647, "最小": -2147483648,
        "大一": 2147483648, "小一": -2147483649, "无符号最大": 18446744073709551615,
        "小数": 1.5, "真": true, "空": null, "表": [1]})"));
    LogLines log;
    Preferences p(d.path);
    EXPECT_EQ(p.get_int("最大"), 2147483647);
    EXPECT_EQ(p.get_int("最小"), -2147483648);
    // Fractions, booleans, null and arrays are dropped, not converted: 1.5 does not become 1.
    for (const char* key : {"大一", "小一", "无符号最大", "小数", "真", "空", "表"}) {
        EXPECT_FALSE(p.has(key)) << key;
        EXPECT_TRUE(log.has(LogLevel::Warning, std::string("设置项的值无法识别，已忽略：") + key)) << key;
    }
    // One warning for each of the seven dropped keys, and none for the two limits.
    EXPECT_EQ(log.count(LogLevel::Warning), 7);
}
