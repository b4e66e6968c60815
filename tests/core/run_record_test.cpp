// The run record: entries come back as written, a broken line is skipped and the rest kept, a file of
// which nothing reads is moved aside, links and FIFOs are refused, and a process killed while it appends
// loses at most the entry it was writing.
#include "core/run_record.h"
#include "engine/platform.h"

#include "core_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fields that follow from the seed make runs differ in more than their number: seed 77 gives 层数 9
// (77 % 17) and no 每日, seed 8 gives 层数 8 and 每日 true. The rest is fixed, so equality with a fresh
// 一局 of the same seed checks every field set here.
局记录 一局(uint32_t 种子, const char* 结果 = 局记录::战败) {
    局记录 r;
    r.种子 = 种子;
    r.结果 = 结果;
    r.层数 = int(种子 % 17);
    r.每日 = 种子 % 2 == 0;
    r.日期 = "2027-01-04";
    r.开始 = 1798934400;
    r.结束 = 1798935000;
    r.初始卡组 = 1;
    r.终结 = "沉默乐团";
    r.卡组 = {"向日葵", "向日葵", "高坚果"};
    r.路径 = {{1, -3}, {2, -2}};
    r.胜场 = 2;
    r.纸片获得 = 9;
    r.纸片花费 = 4;
    r.加入 = {"高坚果"};
    r.移除 = {"向日葵"};
    r.用时 = 75.5;
    return r;
}

std::string 记录文件(const TempDir& d) {
    return d.file(局记录文件名);
}

// Full paths of the files set aside beside the record, found by the prefix of their names.
// Directory order is unspecified, so the callers check only for none or a single one.
std::vector<std::string> 另存的(const TempDir& d) {
    std::vector<std::string> 名;
    for (auto& e : 测试::fs::directory_iterator(d.path)) {
        if (e.path().filename().string().starts_with(std::string(局记录文件名) + ".broken-")) {
            名.push_back(e.path().string());
        }
    }
    return 名;
}

TEST(RunRecord, EntriesComeBackAsWrittenOldestFirst) {
    TempDir d;
    // The seeds are out of numeric order, which shows that entries come back in the order of
    // appending. The first is the largest uint32_t and would not survive being kept as a signed
    // 32-bit number.
    for (uint32_t s : {4294967295u, 1u, 77u}) {
        ASSERT_TRUE(追加局记录(d.path, 一局(s)));
    }
    // Only four fields are set, so the defaults of all the others have to survive the round trip
    // too.
    局记录 关;
    关.类型 = 局记录::关卡;
    关.关卡号 = 103;
    关.结果 = 局记录::胜利;
    ASSERT_TRUE(追加局记录(d.path, 关));
    const auto 读 = 读取局记录(d.path);
    ASSERT_EQ(读.size(), 4u);
    EXPECT_EQ(读[0], 一局(4294967295u)) << "every field, the largest seed included";
    EXPECT_EQ(读[2], 一局(77u));
    EXPECT_EQ(读[3], 关);
}

TEST(RunRecord, ABrokenLineIsSkippedWithALogLineAndTheRestKept) {
    struct 例 {
        const char* 说明;
        std::string 坏行;
    };
    const 例 例们[] = {
        {"not JSON", "{\"种子\": 5, \"结果"},
        {"no result", R"({"类型":"爬塔","种子":5})"},
        {"a field of the wrong type", R"({"类型":"爬塔","种子":"五","结果":"战败"})"},
        {"an unknown kind", R"({"类型":"别的","结果":"战败"})"},
        {"a JSON list", "[1,2]"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.说明);
        TempDir d;
        const std::string 好 = 记录JSON(一局(3)).dump();
        ASSERT_TRUE(eng::write_file_atomic(记录文件(d), 好 + "\n" + e.坏行 + "\n" + 好 + "\n"));
        // A new capture for each row: a warning logged for an earlier row cannot satisfy the check
        // of this one.
        测试::日志记录 日志;
        const auto 读 = 读取局记录(d.path);
        EXPECT_EQ(读.size(), 2u);
        EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "局记录第 2 行无法读取，已跳过"));
        EXPECT_TRUE(另存的(d).empty()) << "a file with good lines stays where it is";
    }
}

TEST(RunRecord, AHalfWrittenLastLineStaysOneBrokenLineWhenTheNextRunIsAppended) {
    TempDir d;
    const std::string 好 = 记录JSON(一局(3)).dump();
    // The first 40 bytes of an entry without a line feed, as an interrupted append leaves them.
    // The next append has to begin on a new line; joined to the fragment, run 8 would be lost with
    // it and only one entry would read.
    ASSERT_TRUE(eng::write_file_atomic(记录文件(d), 好 + "\n" + 好.substr(0, 40)));
    ASSERT_TRUE(追加局记录(d.path, 一局(8)));
    const auto 读 = 读取局记录(d.path);
    ASSERT_EQ(读.size(), 2u);
    EXPECT_EQ(读[1], 一局(8));
}

TEST(RunRecord, AFileOfWhichNothingReadsIsMovedAsideAndANewOneBegins) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(记录文件(d), "乱码\n\x01\x02\n"));
    测试::日志记录 日志;
    EXPECT_TRUE(读取局记录(d.path).empty());
    const auto 旁 = 另存的(d);
    ASSERT_EQ(旁.size(), 1u);
    EXPECT_EQ(eng::read_file(旁[0]), "乱码\n\x01\x02\n") << "kept as it was";
    EXPECT_TRUE(日志.含有(eng::LogLevel::Error, "局记录已损坏，已另存为 "));
    ASSERT_TRUE(追加局记录(d.path, 一局(5)));
    // The one entry is the new run: the append began a fresh file, and the unreadable text stayed
    // in the one moved aside.
    EXPECT_EQ(读取局记录(d.path).size(), 1u);
}

TEST(RunRecord, ALinkOrAFifoInItsPlaceIsRefusedAndLeftAlone) {
    TempDir d, 外;
    // The link's target lies in a second temporary folder. An append that followed the link would
    // change this text, which is compared after the refusal.
    const std::string 外面 = 外.file("别处.txt");
    ASSERT_TRUE(eng::write_file_atomic(外面, "别人的文件"));
    ASSERT_EQ(::symlink(外面.c_str(), 记录文件(d).c_str()), 0);
    测试::日志记录 日志;
    EXPECT_FALSE(追加局记录(d.path, 一局(5)));
    EXPECT_EQ(eng::read_file(外面), "别人的文件");
    EXPECT_TRUE(日志.含有(eng::LogLevel::Error, "局记录无法写入"));

    TempDir f;
    // Opening a FIFO for writing normally blocks until a reader opens it, and nobody does here, so
    // an append that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(记录文件(f).c_str(), 0600), 0);
    EXPECT_FALSE(追加局记录(f.path, 一局(5))) << "and it did not wait for a reader";
    EXPECT_TRUE(读取局记录(f.path).empty());
    EXPECT_TRUE(另存的(f).empty());
}

// A child appends runs 0, 1, 2 … until it is killed at a random moment. Every run it finished before the
// one in flight must still read, in order; the one in flight is there whole or not at all.
int 杀进程试验(int 次数) {
    // A fixed seed repeats the same delays on each call, though how far the child gets within a
    // delay still depends on the machine.
    std::mt19937 随机(20270104);
    int 断在半行 = 0;
    for (int 次 = 0; 次 < 次数; ++次) {
        TempDir d;
        const pid_t 子 = ::fork();
        if (子 == 0) {
            // The child never leaves this loop, so it neither runs the destructor of its copy of
            // the folder nor returns into the test framework. Only the signal ends it.
            for (uint32_t s = 1;; ++s) {
                追加局记录(d.path, 一局(s));
            }
        }
        ::usleep(useconds_t(std::uniform_int_distribution<int>(500, 20000)(随机)));
        ::kill(子, SIGKILL);
        // Waiting for the child before reading makes sure that it has stopped writing, and reaps
        // it.
        int 状态 = 0;
        ::waitpid(子, &状态, 0);
        const auto 读 = 读取局记录(d.path);
        // Runs are numbered from 1, so entry i must hold seed i + 1; a gap or a swapped pair shows
        // as a mismatch. No entries at all is accepted, since the child may die before its first
        // append ends.
        for (size_t i = 0; i < 读.size(); ++i) {
            EXPECT_EQ(读[i].种子, uint32_t(i + 1)) << "trial " << 次;
        }
        const std::string 文 = eng::read_file(记录文件(d)).value_or("");
        // Adds 1 when the text left behind does not end in a line feed. A file that is empty or
        // was never created counts as 0.
        断在半行 += !文.empty() && 文.back() != '\n';
    }
    return 断在半行;
}

TEST(RunRecord, AKilledProcessLosesAtMostTheRunItWasWriting) {
    // 100 trials by hand: PAPERDUEL_KILL_TRIALS=100.
    const char* 设 = std::getenv("PAPERDUEL_KILL_TRIALS");
    // Without the variable there are 8 trials. std::atoi gives 0 for text that is no number, which
    // std::max lifts to 1, so at least one trial runs.
    const int 次数 = 设 ? std::max(1, std::atoi(设)) : 8;
    const int 半行 = 杀进程试验(次数);
    // The count is recorded but not checked: timing decides how many children die within a line,
    // and zero is a valid outcome.
    RecordProperty("half_lines", 半行);
    std::cout << 次数 << " trials, " << 半行 << " killed in the middle of a line\n";
}

} // namespace
