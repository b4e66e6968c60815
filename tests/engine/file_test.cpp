// Whole-file reads and writes against what a data folder may really hold: folders, FIFOs and devices
// where a file should be, files above the size limit, and backups that must never replace each other.
#include "engine/handles.h"
#include "engine/log.h"
#include "engine/platform.h"

#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;
namespace fs = std::filesystem;

// A read has three outcomes: bytes, no bytes with a problem text, or no bytes and an empty
// problem, which is how a missing file reports itself.
TEST(FileRead, OnlyRegularFilesAreReadAndNothingWaits) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("plain"), "abc"));
    ASSERT_TRUE(write_file_atomic(d.file("empty"), ""));
    fs::create_directory(d.file("folder"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so the read below runs under 测试::限时.
    测试::建管道(d.file("fifo"));
    struct Case {
        std::string path;
        // An empty string and nullopt differ: "" means an empty file was read, nullopt that
        // nothing was.
        std::optional<std::string> bytes;
        const char* problem; // null: none
    };
    // "/dev/zero" never reaches an end, so a plain read to the end would not finish. "plain/below"
    // runs through a regular file, which the system reports as "Not a directory" rather than as
    // missing, so it has a problem text where "missing" has none.
    const Case cases[] = {
        {d.file("plain"), "abc", nullptr},
        {d.file("empty"), "", nullptr},
        {d.file("missing"), std::nullopt, nullptr},
        {d.file("folder"), std::nullopt, "是文件夹"},
        {d.file("fifo"), std::nullopt, "是管道"},
        {"/dev/zero", std::nullopt, "是设备"},
        {d.file("plain/below"), std::nullopt, "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead r = 测试::限时(c.path, [&] { return read_regular_file(c.path); });
        EXPECT_EQ(r.bytes, c.bytes);
        if (c.problem) {
            EXPECT_NE(r.problem.find(c.path), std::string::npos)
                << "the problem names the file: " << r.problem;
            EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
        } else {
            EXPECT_EQ(r.problem, "");
        }
    }
}

// The limit is inclusive: 100 bytes pass a limit of 100, while a limit of 99 yields no bytes at
// all instead of the first 99.
TEST(FileRead, AReadLoadsNoMoreThanTheLimit) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("f"), std::string(100, 'x')));
    EXPECT_EQ(read_regular_file(d.file("f"), 100).bytes, std::string(100, 'x'));
    const FileRead over = read_regular_file(d.file("f"), 99);
    EXPECT_FALSE(over.bytes);
    EXPECT_NE(over.problem.find("超过 99 字节的上限"), std::string::npos) << over.problem;
}

TEST(FileRead, ReadFileWarnsOfEverythingButAMissingFile) {
    TempDir d;
    fs::create_directory(d.file("folder"));
    std::vector<std::string> warnings;
    const int sink = add_log_sink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Warning) {
            warnings.emplace_back(m);
        }
    });
    EXPECT_EQ(read_file(d.file("missing")), std::nullopt);
    // Checked before the folder is read, so the single warning counted at the end can only come
    // from the folder.
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(read_file(d.file("folder")), std::nullopt);
    // The sink writes into the local vector by reference, so it must go before that vector does.
    // It is removed ahead of the ASSERT, which returns from the test on failure and would
    // otherwise leave the sink registered.
    remove_log_sink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(d.file("folder")), std::string::npos) << warnings[0];
}

// The log and the session recording are opened this way: a link would write wherever it points (outside the
// data folder too), a FIFO would hang the start.
TEST(FileWrite, OnlyRegularFilesAreOpenedToWriteNeverThroughALinkAndNothingWaits) {
    TempDir d;
    ASSERT_TRUE(write_file_atomic(d.file("plain"), "abc"));
    ASSERT_TRUE(write_file_atomic(d.file("elsewhere"), "keep"));
    fs::create_symlink(d.file("elsewhere"), d.file("link"));
    fs::create_directory(d.file("folder"));
    测试::建管道(d.file("fifo"));
    struct Case {
        std::string path;
        bool append;
        std::optional<std::string> after; // the file's bytes after writing "x"; none: refused
        const char* problem;
    };
    // The rows run in order and share files: the first turns "abc" into "abcx", and the second
    // opens that same file without append, so "x" alone proves the old bytes were dropped.
    const Case cases[] = {
        {d.file("plain"), true, "abcx", nullptr},
        {d.file("plain"), false, "x", nullptr},
        {d.file("new"), false, "x", nullptr},
        {d.file("link"), false, std::nullopt, "是符号链接"},
        {d.file("link"), true, std::nullopt, "是符号链接"},
        {d.file("fifo"), false, std::nullopt, "是管道"},
        {d.file("folder"), true, std::nullopt, "是文件夹"},
        {"/dev/null", true, std::nullopt, "是设备"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.append ? " appended" : " emptied"));
        std::string problem;
        FilePtr f(测试::限时(c.path, [&] { return open_regular_for_writing(c.path, c.append, problem); }));
        EXPECT_EQ(bool(f), c.after.has_value());
        if (f) {
            std::fputs("x", f.get());
            // Closing flushes the buffered "x" to disk; read back before this, the file could
            // still lack it.
            f.reset();
            EXPECT_EQ(read_file(c.path), c.after);
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
    EXPECT_EQ(read_file(d.file("elsewhere")), "keep") << "what the link points to is never written";
}

TEST(FileWrite, AnAtomicWriteReplacesWhateverSitsAtItsTemporaryName) {
    TempDir d;
    // The temporary name is the target's name plus ".tmp". A FIFO left there must be replaced,
    // since opening it for writing would wait for a reader.
    测试::建管道(d.file("f.tmp"));
    EXPECT_TRUE(测试::限时(d.file("f.tmp"), [&] { return write_file_atomic(d.file("f"), "new"); }));
    EXPECT_EQ(read_file(d.file("f")), "new");
    EXPECT_FALSE(fs::exists(d.file("f.tmp")));

    // The inner folder keeps "g.tmp" from being empty, so a simple remove cannot clear it out of
    // the way.
    fs::create_directories(d.file("g.tmp/inside"));
    EXPECT_FALSE(write_file_atomic(d.file("g"), "new")) << "a folder at the temporary name fails the write";
    EXPECT_FALSE(fs::exists(d.file("g")));
}

TEST(FileWrite, MovingAsideNeverReplacesAnExistingFile) {
    TempDir d;
    const std::string stem = d.file("f.broken");
    for (const char* name : {"f.broken", "f.broken-2"}) {
        // Each file holds its own name, so an overwritten or swapped backup shows up in the reads
        // below.
        ASSERT_TRUE(write_file_atomic(d.file(name), std::string("old ") + name));
    }
    ASSERT_TRUE(write_file_atomic(d.file("f"), "new"));
    std::string problem;
    // The stem and "-2" are both taken, so the first free name is "-3".
    EXPECT_EQ(move_aside(d.file("f"), stem, problem), stem + "-3");
    EXPECT_EQ(problem, "");
    EXPECT_EQ(read_file(stem), "old f.broken");
    EXPECT_EQ(read_file(stem + "-2"), "old f.broken-2");
    EXPECT_EQ(read_file(stem + "-3"), "new");
    EXPECT_FALSE(fs::exists(d.file("f")));

    // The first move already took "f" away, so this call has no source: it returns nullopt and
    // fills in the problem.
    EXPECT_EQ(move_aside(d.file("f"), stem, problem), std::nullopt) << "nothing left to move";
    EXPECT_NE(problem, "");
}

TEST(DataDir, OnlyAFolderWeCanWriteIsUsable) {
    TempDir d;
    std::string problem;
    EXPECT_TRUE(usable_data_dir(d.file("new/deeper"), problem)) << problem;
    EXPECT_TRUE(fs::is_directory(d.file("new/deeper"))) << "a missing folder is made";
    ASSERT_TRUE(write_file_atomic(d.file("file"), "x"));
    for (const std::string& bad : {d.file("file"), d.file("file/below"), std::string("/dev/null")}) {
        // Emptied on each pass so that a message left by the previous path cannot satisfy the
        // check.
        problem.clear();
        EXPECT_FALSE(usable_data_dir(bad, problem)) << bad;
        EXPECT_NE(problem.find(bad), std::string::npos) << problem;
    }
    fs::create_directory(d.file("read-only"));
    // Read and execute without write: the folder can be listed and entered, but nothing can be
    // created in it.
    fs::permissions(d.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string read_only = d.file("read-only");
    // Permission bits do not hold back root, so the check has to run as an ordinary user. The
    // callback reports through its string: empty means the folder was refused as expected.
    EXPECT_EQ(测试::以普通用户运行([&]() -> std::string {
                  std::string why;
                  return usable_data_dir(read_only, why) ? "a read-only folder was taken" : "";
              }),
              "");
    fs::permissions(d.file("read-only"), fs::perms::owner_all);
}

TEST(LogFile, AFifoOrALinkInPlaceOfTheLogIsNotWrittenThrough) {
    TempDir d;
    测试::建管道(d.file("log.txt"));
    测试::限时(d.file("log.txt"), [&] { set_log_file(d.file("log.txt")); });
    log_error("只写到标准错误");
    set_log_file("");
    // The FIFO must still be there afterwards, neither deleted nor replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(d.file("log.txt")));

    ASSERT_TRUE(write_file_atomic(d.file("elsewhere"), ""));
    fs::create_symlink(d.file("elsewhere"), d.file("linked.txt"));
    set_log_file(d.file("linked.txt"));
    log_error("不写进链接指向的文件");
    set_log_file("");
    EXPECT_EQ(read_file(d.file("elsewhere")), "");

    // The counterpart to the two refusals: an ordinary path does receive the line. The exact match
    // also shows that the two earlier messages were not held back and written here.
    set_log_file(d.file("real.txt"));
    log_error("写进文件");
    set_log_file("");
    EXPECT_EQ(read_file(d.file("real.txt")), "[错误] 写进文件\n");
}
