// Pictures kept on disk between runs: what comes back is what went in, a file that is not a whole file of
// ours for that key is passed over (and then stored over), a new version starts afresh, and a write that
// stops part way never leaves a file that is read as a picture.
#include "engine/log.h"
#include "engine/picture_file_cache.h"
#include "engine/platform.h"

#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Every pixel different, with alpha from clear to opaque, so a shifted or clipped read-back shows.
Picture 花样(int w, int h, uint32_t 种, float ppu = 100) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (size_t i = 0; i < px.size(); ++i) {
        // The multiplier is odd, so the low 24 bits differ for all i below 2^24, and the XOR
        // touches only the top byte: no two pixels of these small pictures are equal. Another 种
        // shifts every value, so two patterns of one size differ too.
        px[i] = uint32_t(i * 2654435761u + 种) ^ (uint32_t(i % 256) << 24);
    }
    return Picture("花样", w, h, std::move(px), ppu);
}

// Gathers the log lines above or below Info for as long as it lives. The sink holds this object's
// address, so it must stay where it was made: a copy would not be fed and would remove the same
// sink again.
struct 记日志 {
    // Declared before id, because members are made in this order and the sink may write here as
    // soon as it is registered.
    std::vector<std::string> 行;
    int id = add_log_sink([this](LogLevel l, std::string_view m) {
        if (l != LogLevel::Info) {
            行.emplace_back(m);
        }
    });
    ~记日志() { remove_log_sink(id); }
    bool 提到(const std::string& s) const {
        for (const auto& l : 行) {
            if (l.find(s) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A file that cannot be read gives the same empty string as an empty one, so callers that need
// content check the size or compare it.
std::string 读(const std::string& path) {
    return read_regular_file(path).bytes.value_or("");
}

} // namespace

TEST(PictureFileCache, APictureComesBackAsItWasStoredInALaterRun) {
    TempDir d;
    const Picture 原 = 花样(37, 23, 7, 250);
    // This cache object is gone at the end of the statement, so the loads below can only be
    // answered from the disk.
    ASSERT_TRUE(PictureFileCache(d.path, "版本1").store("甲", 原));
    记日志 日志;
    const PictureFileCache 下次(d.path, "版本1");
    const PicturePtr 回 = 下次.load("甲", "甲图");
    ASSERT_NE(回, nullptr);
    EXPECT_EQ(回->name(), "甲图");
    EXPECT_EQ(回->width(), 37);
    EXPECT_EQ(回->height(), 23);
    EXPECT_EQ(回->pixels_per_unit(), 250) << "the world size comes back too";
    EXPECT_EQ(回->pixels(), 原.pixels());
    EXPECT_EQ(下次.load("乙", "乙图"), nullptr) << "a key never stored";
    EXPECT_TRUE(日志.行.empty()) << "nothing to say about a file that is simply not there";
    // A big picture with long runs of one colour, as a card's paper has, packs to a small file.
    Picture 大("大", 450, 625, std::vector<uint32_t>(450 * 625, 0xFFE8DAC0u));
    ASSERT_TRUE(PictureFileCache(d.path, "版本1").store("大", 大));
    ASSERT_NE(下次.load("大", "大"), nullptr);
    EXPECT_EQ(下次.load("大", "大")->pixels(), 大.pixels());
    // 450 * 625 pixels are 1,125,000 bytes, so the file must stay under 22,500.
    EXPECT_LT(读(下次.file_for("大")).size(), 大.pixels().size() * 4 / 50);
}

TEST(PictureFileCache, AFileThatIsNotAWholeFileOfOursForTheKeyIsRedrawnAndStoredOver) {
    TempDir d;
    PictureFileCache 盘(d.path, "v");
    const Picture 甲 = 花样(40, 30, 1), 乙 = 花样(40, 30, 2);
    ASSERT_TRUE(盘.store("甲", 甲));
    ASSERT_TRUE(盘.store("乙", 乙));
    const std::string 好 = 读(盘.file_for("甲"));
    // The raw pixels are 40 * 30 * 4 = 4800 bytes. A larger file means they did not shrink, so its
    // middle byte, cut or flipped below, lies among the pixels.
    ASSERT_GT(好.size(), 4800u);
    auto 翻 = [&](size_t at) {
        std::string s = 好;
        // Flipping a bit always changes the byte, whatever it held; writing a fixed value might
        // not.
        s[at] = char(s[at] ^ 0x20);
        return s;
    };
    const std::string 别人的图 = d.file("别人的.png");
    ASSERT_TRUE(save_png(别人的图, 40, 30, 甲.pixels()));
    // The header: magic (8), width, height, pixels per unit, note bytes, packed bytes (4 each), digest (8).
    constexpr size_t k头 = 36;
    struct Case {
        const char* 坏法;
        std::function<std::string()> 内容;
    };
    // The offsets follow the header's layout: width starts at 8, pixels per unit at 16, the digest
    // covers 28 to 35, and the key begins right after the header at 36.
    const Case cases[] = {
        {"empty", [] { return std::string(); }},
        {"cut in the header", [&] { return 好.substr(0, 20); }},
        {"cut after the header", [&] { return 好.substr(0, k头); }},
        {"cut in the pixels", [&] { return 好.substr(0, 好.size() / 2); }},
        {"one byte short", [&] { return 好.substr(0, 好.size() - 1); }},
        {"bytes after the end", [&] { return 好 + "x"; }},
        {"a packed pixel byte flipped", [&] { return 翻(好.size() / 2); }},
        {"the last byte flipped", [&] { return 翻(好.size() - 1); }},
        {"the width changed", [&] { return 翻(8); }},
        {"the pixels per unit changed", [&] { return 翻(16); }},
        {"the digest flipped", [&] { return 翻(30); }},
        {"the key flipped", [&] { return 翻(k头); }},
        {"a PNG of another program", [&] { return 读(别人的图); }},
        {"the file of another key", [&] { return 读(盘.file_for("乙")); }},
        {"not ours", [] { return std::string(5000, 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.坏法);
        // With the file of 乙 put here, size and digest are in order, and only the key stored
        // inside shows that it is not 甲's.
        ASSERT_TRUE(write_file_atomic(盘.file_for("甲"), c.内容()));
        {
            记日志 日志;
            EXPECT_EQ(盘.load("甲", "甲"), nullptr);
            EXPECT_TRUE(日志.提到(盘.file_for("甲"))) << "a log line names the file";
        }
        // The object that has just refused the file must still store: a bad read does not end
        // writing for the run, as a failed write does.
        ASSERT_TRUE(盘.store("甲", 甲));
        ASSERT_NE(盘.load("甲", "甲"), nullptr);
        EXPECT_EQ(盘.load("甲", "甲")->pixels(), 甲.pixels());
    }
}

TEST(PictureFileCache, SomethingElseAtTheFilesPlaceNeitherBlocksNorCrashes) {
    TempDir d;
    PictureFileCache 盘(d.path, "v");
    const Picture 甲 = 花样(8, 8, 1);
    ASSERT_TRUE(盘.store("乙", 甲)); // makes the folder
    测试::建管道(盘.file_for("甲"));
    {
        记日志 日志;
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
        EXPECT_EQ(测试::限时(盘.file_for("甲"), [&] { return 盘.load("甲", "甲"); }), nullptr);
        EXPECT_TRUE(日志.提到("是管道"));
    }
    ASSERT_TRUE(测试::限时(盘.file_for("甲"), [&] { return 盘.store("甲", 甲); })) << "the FIFO is replaced";
    EXPECT_NE(盘.load("甲", "甲"), nullptr);

    fs::create_directories(盘.file_for("丙"));
    记日志 日志;
    EXPECT_EQ(盘.load("丙", "丙"), nullptr);
    EXPECT_FALSE(盘.store("丙", 甲)) << "a folder is never replaced";
    EXPECT_TRUE(日志.提到("无法写入"));
    // Nothing stands in the way of 丁 itself; the failure on 丙 is what refuses it, so no store that
    // should succeed can follow on this object.
    EXPECT_FALSE(盘.store("丁", 甲)) << "after a failed write nothing more is tried this run";
}

TEST(PictureFileCache, AFileWhereItsFolderShouldBeIsOneLineInTheLogAndNoMore) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("picture-cache"), "not a folder"));
    // Listening starts before the cache is made, so a line from its constructor would count
    // towards the one allowed.
    记日志 日志;
    PictureFileCache 盘(d.file("picture-cache"), "v");
    const Picture 甲 = 花样(8, 8, 1);
    for (const char* 键 : {"甲", "乙", "丙"}) {
        EXPECT_EQ(盘.load(键, 键), nullptr);
        EXPECT_FALSE(盘.store(键, 甲));
    }
    EXPECT_EQ(日志.行.size(), 1u);
    EXPECT_EQ(读(d.file("picture-cache")), "not a folder");
}

TEST(PictureFileCache, ANewVersionStartsAfreshAndRemovesOnlyTheFoldersOfOldVersions) {
    TempDir d;
    const Picture 甲 = 花样(8, 8, 1);
    PictureFileCache 旧(d.path, "1");
    ASSERT_TRUE(旧.store("甲", 甲));
    // Three bystanders that the clean-up must spare, the last a plain file named with sixteen hex
    // digits.
    fs::create_directories(d.file("我的图"));
    ASSERT_TRUE(write_file_atomic(d.file("说明.txt"), "x"));
    ASSERT_TRUE(write_file_atomic(d.file("0123456789abcdef"), "a file, not a folder of ours"));

    PictureFileCache 新(d.path, "2");
    EXPECT_NE(新.folder(), 旧.folder());
    EXPECT_EQ(新.load("甲", "甲"), nullptr) << "a picture of the old version is drawn again";
    EXPECT_TRUE(fs::is_directory(旧.folder())) << "nothing is removed before the new version writes";
    ASSERT_TRUE(新.store("甲", 甲));
    EXPECT_FALSE(fs::exists(旧.folder()));
    EXPECT_TRUE(fs::is_directory(d.file("我的图")));
    EXPECT_TRUE(fs::exists(d.file("说明.txt")));
    EXPECT_TRUE(fs::exists(d.file("0123456789abcdef")));
    EXPECT_NE(PictureFileCache(d.path, "2").load("甲", "甲"), nullptr);
}

TEST(PictureFileCache, AVersionsFolderGrowsNoFurtherThanItsLimitOverAllRuns) {
    TempDir d;
    const Picture 甲 = 花样(30, 30, 1); // a file of 3.6 KB: these pixels do not pack
    PictureFileCache 盘(d.path, "v", 10000);
    // Each file holds 30 * 30 * 4 = 3600 bytes of pixels: two fit in 10000, a third would need
    // over 10800. That same third file fits once the limit is 20000.
    EXPECT_TRUE(盘.store("甲", 甲));
    EXPECT_TRUE(盘.store("乙", 甲));
    EXPECT_FALSE(盘.store("丙", 甲));
    EXPECT_NE(盘.load("乙", "乙"), nullptr);
    EXPECT_EQ(盘.load("丙", "丙"), nullptr);
    EXPECT_FALSE(PictureFileCache(d.path, "v", 10000).store("丁", 甲)) << "the files of earlier runs count";
    EXPECT_TRUE(PictureFileCache(d.path, "v", 20000).store("丁", 甲));
}

// A write that stops part way (a full disk, a killed process) leaves the file that was there: a child
// process whose files may not grow past 64 KiB stores a bigger picture over a small one.
TEST(PictureFileCache, AWriteThatStopsPartWayLeavesTheOldFile) {
    TempDir d;
    // 大 has 160,000 bytes of pixels that do not pack, well over the child's 65,536; 小 has 256.
    const Picture 小 = 花样(8, 8, 1), 大 = 花样(200, 200, 2);
    ASSERT_TRUE(PictureFileCache(d.path, "v").store("甲", 小));
    const pid_t 子 = ::fork();
    ASSERT_GE(子, 0);
    if (子 == 0) {
        // Going past this limit raises SIGXFSZ, which kills the process by default. Ignored, it
        // lets the write fail with an error that store can report.
        const rlimit 限{64 << 10, 64 << 10};
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &限);
        // The child leaves through _exit, which runs no destructors, so its copy of d cannot clean
        // up the folder the parent is about to check.
        PictureFileCache 盘(d.path, "v");
        ::_exit(!盘.store("甲", 大) && !盘.store("乙", 大) ? 0 : 1);
    }
    // -1 does not read as a normal exit, so a waitpid that fails also fails the check below.
    int 状态 = -1;
    ::waitpid(子, &状态, 0);
    ASSERT_TRUE(WIFEXITED(状态) && WEXITSTATUS(状态) == 0) << "the stores failed in the child";
    记日志 日志;
    const PictureFileCache 盘(d.path, "v");
    const PicturePtr 回 = 盘.load("甲", "甲");
    ASSERT_NE(回, nullptr);
    EXPECT_EQ(回->pixels(), 小.pixels());
    EXPECT_EQ(盘.load("乙", "乙"), nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(日志.行.empty()) << 日志.行.front();
}
