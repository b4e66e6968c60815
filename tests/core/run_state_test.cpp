// The run state of 背景: the save record "存档" and its damaged forms, the draw pile, the text filters and
// drag scrolling.
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pile_batch.h"
#include "core/pref_keys.h"
#include "core/run_save.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/world.h"

#include "core_support.h"

#include <gtest/gtest.h>

namespace {
using 列表 = std::vector<std::string>;

// Full paths of the backups of damaged saves in the data folder, in no particular order.
std::vector<std::string> 损坏备份(const TempDir& 数据) {
    std::vector<std::string> 文件;
    for (auto& e : 测试::fs::directory_iterator(数据.path)) {
        if (e.path().filename().string().starts_with("存档损坏-")) {
            文件.push_back(e.path().string());
        }
    }
    return 文件;
}
} // namespace

TEST(RunSave, RoundTripThroughTheStore) {
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    背景::种子 = -12345;
    背景::玩家位置 = {1.1f, -2.25f, 0.3f};
    背景::纸片 = 77;
    背景::我方本体血量 = 23;
    背景::构筑 = {"独狼", "普通僵尸", "独狼", "普通僵尸"};
    背景::小卡池 = {"传送", "小鸟"};
    背景::整局效果.clear();
    背景::写入存档();
    // A second Preferences on the same folder reads what reached the disk, not what the running
    // application holds in memory.
    EXPECT_EQ(eng::Preferences(数据.path).get_string(偏好键::存档),
              "-12345,1.1,-2.25,0.3,77,23,独狼&普通僵尸&独狼&普通僵尸,传送&小鸟,")
        << "saved at once, nine fields, the empty run effects an empty last field";

    // Clearing takes the values set above away, so whatever matches below came from the store. The
    // card data has to be loaded again before the read, because reading drops names that are no
    // known cards and needs the skill text to find 独一无二 cards.
    测试::清空背景();
    ASSERT_EQ(背景::载入卡牌数据(*eng::read_file(测试::夹具("assets/卡牌数据文件.txt"))), std::nullopt);
    EXPECT_EQ(背景::读取存档(), 存档状态::已恢复);
    EXPECT_EQ(背景::种子, -12345);
    EXPECT_EQ(背景::玩家位置, (eng::Vec3{1.1f, -2.25f, 0.3f}));
    EXPECT_EQ(背景::纸片, 77);
    EXPECT_EQ(背景::我方本体血量, 23);
    EXPECT_EQ(背景::构筑, (列表{"独狼", "普通僵尸", "普通僵尸"}))
        << "a 独一无二 card keeps its first copy only";
    EXPECT_EQ(背景::小卡池, (列表{"传送", "小鸟"}));
    EXPECT_EQ(背景::整局效果, (列表{""})) << "an empty field reads back as one empty entry";
    EXPECT_FALSE(背景::第一次生成);

    // x is 0.5 and y is 0, so a position that is not all zero still counts as a map never
    // generated. The two equal run effects both stay: dropping repeats concerns 独一无二 cards in the
    // deck.
    游戏.偏好().set_string(偏好键::存档, "5,0.5,0,0,0,30,,,疫医&疫医");
    EXPECT_EQ(背景::读取存档(), 存档状态::已恢复);
    EXPECT_TRUE(背景::第一次生成) << "a stored y of 0 means the map was never generated";
    EXPECT_EQ(背景::构筑, (列表{""}));
    EXPECT_EQ(背景::整局效果, (列表{"疫医", "疫医"}));

    背景::清除存档();
    EXPECT_EQ(背景::读取存档(), 存档状态::无存档);
    // The fallback "未清除" would come back for a missing key, so the empty result shows that the key
    // is still stored, with empty text.
    EXPECT_EQ(eng::Preferences(数据.path).get_string(偏好键::存档, "未清除"), "");
}

namespace {
// Kept outside the test because the handler is a plain function and cannot capture a local. The
// test empties it before each row.
std::vector<std::string> 收到的提示;
void 记提示(const 消息数据& d) {
    收到的提示.push_back(转文字(d));
}
} // namespace

// A stored run holds only what a run can reach: anything else is mended with a log line and a toast, and
// values at the ends of the ranges pass untouched.
TEST(RunSave, AStoredRunOutOfRangeIsMendedWithALogLineAndAToast) {
    struct 例 {
        const char* 说明;
        std::string 存档;
        列表 构筑, 小卡池;
        int 纸片, 血量;
        bool 修正;
    };
    // Values out of range are replaced, not moved to the nearest limit: scraps of 2147483647
    // become 0 rather than 99999, and health of 1000 becomes 30 rather than 999. Unknown cards are
    // dropped while the known ones around them keep their order and their copies.
    const 例 例们[] = {
        {"unknown cards, health below 1, scraps beyond any run",
         "5,0,3,-200,2147483647,-5,普通僵尸&不存在的牌&普通僵尸,不存在的牌&小鸟,",
         {"普通僵尸", "普通僵尸"},
         {"小鸟"},
         0,
         30,
         true},
        {"health above the most", "5,0,3,-200,3,1000,普通僵尸,小鸟,", {"普通僵尸"}, {"小鸟"}, 3, 30, true},
        {"negative scraps", "5,0,3,-200,-1,20,普通僵尸,小鸟,", {"普通僵尸"}, {"小鸟"}, 0, 20, true},
        {"the lowest values", "5,0,3,-200,0,1,普通僵尸,小鸟,", {"普通僵尸"}, {"小鸟"}, 0, 1, false},
        {"the highest values",
         "5,0,3,-200,99999,999,普通僵尸,小鸟,",
         {"普通僵尸"},
         {"小鸟"},
         99999,
         999,
         false},
    };
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    MessageCenter::Subscribe(消息::提示文字, 消息处理(&记提示));
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.说明);
        收到的提示.clear();
        测试::日志记录 日志;
        游戏.偏好().set_string(偏好键::存档, e.存档);
        ASSERT_EQ(背景::读取存档(), 存档状态::已恢复);
        EXPECT_EQ(背景::构筑, e.构筑);
        EXPECT_EQ(背景::小卡池, e.小卡池);
        EXPECT_EQ(背景::纸片, e.纸片);
        EXPECT_EQ(背景::我方本体血量, e.血量);
        游戏.帧(2);
        EXPECT_EQ(日志.含有(eng::LogLevel::Warning, "存档已修正："), e.修正);
        // The whole list is compared, so several repairs in one save still give a single toast:
        // the first row mends the deck, the small pool, the scraps and the health at once. A row
        // without repairs must give none.
        EXPECT_EQ(收到的提示, e.修正 ? 列表{背景::存档修正提示} : 列表{});
    }
    MessageCenter::Unsubscribe(消息::提示文字, 消息处理(&记提示));
}

TEST(RunSave, AnOlderSaveWithoutTheRunsOwnRecordLoadsAndStartsOneFromItsSeed) {
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    游戏.偏好().set_string(偏好键::存档, "-5,1,4,-200,6,21,普通僵尸,小鸟,");
    // An empty record of the run stands for a save made before that record existed.
    游戏.偏好().set_string(偏好键::本局, "");
    ASSERT_EQ(背景::读取存档(), 存档状态::已恢复);
    // The seed is signed in the save and unsigned in the record: -5 becomes 4294967296 - 5 =
    // 4294967291.
    EXPECT_EQ(背景::本局.种子, 4294967291u);
    EXPECT_TRUE(背景::本局.路径.empty());
    背景::本局.胜场 = 3;
    背景::本局.路径 = {{1, 0}, {2, 1}};
    背景::写入存档();
    // Back to the defaults in memory, so the wins and the path checked next can only come from the
    // store.
    背景::本局 = {};
    ASSERT_EQ(背景::读取存档(), 存档状态::已恢复);
    EXPECT_EQ(背景::本局.胜场, 3) << "kept beside the save";
    EXPECT_EQ(背景::本局.路径, (std::vector<std::array<int, 2>>{{1, 0}, {2, 1}}));
    EXPECT_EQ(游戏.偏好().get_string(偏好键::存档), "-5,1,4,-200,6,21,普通僵尸,小鸟,")
        << "the save text as it was";
}

TEST(RunSave, DamagedRecordIsBackedUpClearedAndNothingOfItApplied) {
    // Each row has one defect, in the number of fields, in a single number or in the number of
    // lines, and each must be refused as a whole. "3 0" shows that a number followed by further
    // text is not read as 3.
    const char* 损坏[] = {
        "1,0,0,0,5,30,甲,乙",         // eight fields
        "1,0,0,0,5,30,甲,乙,丙,丁",   // ten fields
        "x,0,0,0,5,30,甲,乙,丙",      // seed
        "1,0,1e40,0,5,30,甲,乙,丙",   // y out of the float range
        "1,0,0,0,5,3 0,甲,乙,丙",     // health
        "1,0,0,0,五,30,甲,乙,丙",     // paper scraps
        "1,0,0,nan,5,30,甲,乙,丙",    // not a finite position
        "1,0,0,0,5,30,甲,乙,丙\n2,0", // two lines
    };
    TempDir 数据;
    测试::无头游戏 游戏(数据.path);
    游戏.启动();
    for (const char* 文字 : 损坏) {
        SCOPED_TRACE(文字);
        测试::日志记录 日志;
        背景::纸片 = 5;
        // No damaged row holds this card, so a deck taken over from a refused record would show.
        背景::构筑 = {"普通僵尸"};
        游戏.偏好().set_string(偏好键::存档, 文字);
        EXPECT_EQ(背景::读取存档(), 存档状态::已损坏);
        EXPECT_EQ(背景::纸片, 5);
        EXPECT_EQ(背景::构筑, (列表{"普通僵尸"}));
        EXPECT_EQ(eng::Preferences(数据.path).get_string(偏好键::存档, "未清除"), "") << "cleared and saved";
        const auto 备份 = 损坏备份(数据);
        ASSERT_EQ(备份.size(), 1u);
        EXPECT_EQ(eng::read_file(备份[0]), 文字) << "the damaged text is kept whole";
        EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "存档已损坏，已备份为 " + 备份[0]));
        // All rows share one data folder. Without the removal the next row would find two backups
        // and fail its check for exactly one.
        eng::remove_file(备份[0]);
    }
}

TEST(RunSave, BackupsWithinOneSecondDoNotOverwriteEachOther) {
    TempDir 数据;
    // Two calls in a row will usually fall within the same second, so a name made from the time
    // alone would let the second backup replace the first.
    const auto a = 备份损坏存档(数据.path, "一");
    const auto b = 备份损坏存档(数据.path, "二");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(eng::read_file(*a), "一");
    EXPECT_EQ(eng::read_file(*b), "二");
}

TEST(RunState, DrawPileInsertClampsAndCarriesTheStatistics) {
    测试::清空背景();
    ASSERT_EQ(背景::载入卡牌数据(*eng::read_file(测试::夹具("assets/卡牌数据文件.txt"))), std::nullopt);
    // The pile grows as 普通僵尸; then 路障僵尸 behind it, 99 being cut to the end; then 小鸟 in front, -5
    // being cut to 0; then 无名之卡 at place 1, between 小鸟 and 普通僵尸.
    背景::卡组插入("普通僵尸", 0);
    背景::卡组插入("路障僵尸", 99); // beyond the pile: at the end
    背景::卡组插入("小鸟", -5);     // before the pile: on top
    背景::卡组插入("无名之卡", 1);  // no statistics: zeros
    EXPECT_EQ(背景::玩家卡组, (列表{"小鸟", "无名之卡", "普通僵尸", "路障僵尸"}));
    // The cost, attack and health lists run parallel to the names: place i in each belongs to the
    // card at place i. 路障僵尸 is last in the pile, so its 2, 1 and 4 are last in the three lists.
    EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{1, 0, 1, 2}));
    EXPECT_EQ(背景::玩家卡组攻, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(背景::玩家卡组血, (std::vector<int>{1, 0, 2, 4}));

    背景::卡组移除(-1);
    // With four cards the valid places are 0 to 3, so 4 is the first one past the end. Removal
    // ignores such places, whereas insertion clamps them.
    背景::卡组移除(4);
    EXPECT_EQ(背景::玩家卡组.size(), 4u) << "outside the pile: nothing";
    背景::卡组移除(2);
    EXPECT_EQ(背景::玩家卡组, (列表{"小鸟", "无名之卡", "路障僵尸"}));
    EXPECT_EQ(背景::玩家卡组血, (std::vector<int>{1, 0, 4}));
}

namespace {
// Copies of the four parallel lists, so one comparison covers names and numbers, and a snapshot
// stays as it was when the pile is set up anew.
struct 牌库快照 {
    列表 名;
    std::vector<int> 费, 攻, 血;
    bool operator==(const 牌库快照&) const = default;
    static 牌库快照 现在() { return {背景::玩家卡组, 背景::玩家卡组费, 背景::玩家卡组攻, 背景::玩家卡组血}; }
};

// A pile of 张数 cards named by their place, numbers from the data file where the name has them.
void 设牌库(int 张数) {
    // All four lists have to be emptied together, since each insert adds to every one of them at
    // the same place.
    背景::玩家卡组.clear(), 背景::玩家卡组费.clear(), 背景::玩家卡组攻.clear(), 背景::玩家卡组血.clear();
    for (int i = 0; i < 张数; ++i) {
        // Places 0, 3, 6 and so on get 路障僵尸 with its real numbers, the others a name such as 牌1
        // that has no statistics and counts as zeros. The mix lets numbers that slip against the
        // names be noticed.
        背景::卡组插入(i % 3 ? "牌" + std::to_string(i) : "路障僵尸", i);
    }
}
} // namespace

TEST(RunState, ABatchOfPileInsertsEndsAsTheSameInsertsOneByOne) {
    测试::清空背景();
    ASSERT_EQ(背景::载入卡牌数据(*eng::read_file(测试::夹具("assets/卡牌数据文件.txt"))), std::nullopt);
    for (const int 原有 : {0, 1, 7, 40}) {
        for (const uint64_t 种子 : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(原有) + " cards, seed " + std::to_string(种子));
            // The same positions, clamps included, one by one and in a batch.
            eng::Random 随机(种子);
            std::vector<std::pair<std::string, int>> 插入;
            for (int k = 0; k < 60; ++k) {
                // The pile has grown by k cards when insert k arrives, so the range of places
                // follows it, from below the top to beyond the end. Later places refer to the pile
                // as the earlier inserts left it, which the batch has to reproduce.
                const int 张数 = 原有 + k;
                插入.emplace_back(k % 2 ? "普通僵尸" : "新" + std::to_string(k), 随机.range(-3, 张数 + 4));
            }
            设牌库(原有);
            for (const auto& [名, 位置] : 插入) {
                背景::卡组插入(名, 位置);
            }
            const auto 逐张 = 牌库快照::现在();
            设牌库(原有);
            {
                // The inner block sets the moment of the change: the batch is laid into the pile
                // when 批 is destroyed at the closing brace. The snapshot must therefore be taken
                // after the block.
                卡组插入批 批;
                for (const auto& [名, 位置] : 插入) {
                    批.插入(名, 位置);
                }
                // The batch counts its waiting cards as part of the pile, although the pile itself
                // still has its old size.
                EXPECT_EQ(批.张数(), 原有 + 60);
                EXPECT_EQ(背景::玩家卡组.size(), size_t(原有)) << "nothing moves before the batch is laid in";
            }
            EXPECT_EQ(牌库快照::现在(), 逐张);

            // Random copies draw the same numbers as single random inserts did, so seeded games stay.
            设牌库(原有);
            // Two generators from the same seed: one serves 25 single inserts, the other one call
            // for 25 copies.
            eng::Random 单张随机(种子);
            for (int k = 0; k < 25; ++k) {
                背景::卡组随机插入("玉米导弹", 单张随机);
            }
            const auto 逐张随机 = 牌库快照::现在();
            设牌库(原有);
            eng::Random 成批随机(种子);
            背景::卡组随机插入("玉米导弹", 成批随机, 25);
            EXPECT_EQ(牌库快照::现在(), 逐张随机);
            // Equal next numbers show that both ways used up the same amount of randomness. Equal
            // piles alone would not prove that later draws stay in step.
            EXPECT_EQ(成批随机.next_u64(), 单张随机.next_u64());
        }
    }
}

TEST(RunState, ABatchKeepsANumberListThatFellOutOfStep) {
    测试::清空背景();
    ASSERT_EQ(背景::载入卡牌数据(*eng::read_file(测试::夹具("assets/卡牌数据文件.txt"))), std::nullopt);
    设牌库(4);
    // The pile is 路障僵尸, 牌1, 牌2, 路障僵尸 with health 4, 0, 0, 4. The cut leaves 4, 0 for four names,
    // while attack gets a fifth entry.
    背景::玩家卡组血.resize(2);
    背景::玩家卡组攻.push_back(99);
    {
        卡组插入批 批;
        批.插入("甲", 4);
        批.插入("乙", 0);
    }
    EXPECT_EQ(背景::玩家卡组, (列表{"乙", "路障僵尸", "牌1", "牌2", "路障僵尸", "甲"}));
    // 甲 at place 4 lies beyond the two health entries, so its 0 goes to their end, giving 4, 0, 0;
    // 乙 at place 0 then puts its 0 in front, giving 0, 4, 0, 0.
    EXPECT_EQ(背景::玩家卡组血, (std::vector<int>{0, 4, 0, 0})) << "the two it had and the two inserted";
    EXPECT_EQ(背景::玩家卡组攻.size(), 7u) << "an extra entry stays at the end";
}

TEST(TextFields, FiltersRefuseWhatWouldBreakStoredRecords) {
    struct Case {
        std::string 输入;
        std::string_view 禁用;
        std::string 结果;
    };
    // The two sets differ: card names lose both the ASCII comma and "&", while DIY text loses the
    // ASCII comma and keeps "&".
    const Case cases[] = {
        {"豌豆,射手&二号", 背景::卡名禁用字符, "豌豆射手二号"},
        {"技能：造成1,2点伤害，抽1张牌", 背景::DIY禁用字符,
         "技能：造成12点伤害，抽1张牌"}, // full-width stays
        {"A&B", 背景::DIY禁用字符, "A&B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(背景::滤掉禁用字符(c.输入, c.禁用), c.结果);
    }
    // Full-width brackets and the full-width colon are not ASCII and vanish without a replacement.
    // The space before "deck" stays, and in the next line the digits on both sides of the colon
    // run together.
    EXPECT_EQ(背景::滤掉非ASCII("我的卡组 deck-1（二）"), " deck-1");
    EXPECT_EQ(背景::滤掉非ASCII("192.168.0.1：7777"), "192.168.0.17777");
}

TEST(RunState, DragScrollIsTheDragOfEachFrame) {
    eng::World 世界;
    auto& 输入 = 世界.input();
    // Positions are given in world units and turned into screen coordinates, which is what a move
    // event carries.
    auto 到 = [&](float y) { 输入.push(eng::InputEvent::move(世界.camera().world_to_screen({0, y}))); };
    std::vector<float> 各帧;
    auto 帧 = [&] {
        // The step has to come first: it takes in the events queued since the last frame, and 更新滑动
        // then works out the scroll from the pointer as it stands.
        世界.step(1.0 / 60);
        背景::更新滑动(世界);
        各帧.push_back(背景::滑动);
    };
    // The press frame has no earlier drag position to compare with, so it gives 0. Moving from 1
    // to 0.5 then gives 1 - 0.5 = 0.5.
    到(1);
    输入.push(eng::InputEvent::press(0));
    帧();
    到(0.5f);
    帧();
    帧();
    // The move to 0.2 and the release fall in the same frame. The release wins: the last 0.3 units
    // of travel are not scrolled and the value is exactly 0.
    到(0.2f);
    输入.push(eng::InputEvent::release(0));
    帧();
    ASSERT_EQ(各帧.size(), 4u);
    EXPECT_NEAR(各帧[0], 0, 1e-4);
    EXPECT_NEAR(各帧[1], 0.5f, 1e-4) << "dragging down gives a positive delta";
    EXPECT_NEAR(各帧[2], 0, 1e-4) << "a held pointer that does not move scrolls nothing";
    EXPECT_EQ(各帧[3], 0) << "released";
}
