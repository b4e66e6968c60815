// Player-made effects run on a real battle: which units and hand cards the selectors find, what every verb
// changes and announces, values held at the ends of the 32-bit range, failing segments that leave the rest
// running, and the wait for a picked unit.
#include "tests/support/battle_fixture.h"

#include "battle/targeting_cursor.h"
#include "effects/effect_executor.h"
#include "engine/log.h"
#include "hand/card_pick.h"
#include "hand/diy_chain.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>
#include <stdexcept>

namespace {

using 列表 = std::vector<std::string>;

class 效果执行 : public 测试::战斗夹具 {
  protected:
    static constexpr int k记下的消息[] = {消息::手牌数值变化, 消息::抽牌,         消息::单位数值更新,
                                          消息::单位受击,     消息::本体血量变化, 消息::费用变化,
                                          消息::标记单位离场, 消息::单位变形,     消息::弃置手牌};
    static inline std::vector<std::string> 收到;
    template <int 号> static void 记下(const 消息数据& 数据) {
        收到.push_back(std::to_string(号) + ":" + 转文字(数据));
    }
    template <size_t... i> static void 订阅全部(std::deque<测试::订阅>& 订阅们, std::index_sequence<i...>) {
        (订阅们.emplace_back(k记下的消息[i], 消息处理(&记下<k记下的消息[i]>)), ...);
    }
    void SetUp() override {
        战斗夹具::SetUp();
        订阅全部(订阅们, std::make_index_sequence<std::size(k记下的消息)>());
    }
    void TearDown() override {
        订阅们.clear();
        战斗夹具::TearDown();
    }
    std::deque<测试::订阅> 订阅们;

    // Runs the text and answers the messages it sent, in order.
    std::string 运行(const std::string& 文本, 单位* 当前单位, 牌克隆体* 本牌 = nullptr) {
        收到.clear();
        DIY卡牌工具::执行效果(文本, 本牌, 当前单位);
        std::string 文;
        for (const std::string& 条 : 收到) {
            文 += (文.empty() ? "" : " ") + 条;
        }
        return 文;
    }

    static std::string 描述(const 单位& u) {
        std::string 文 = u.名字 + " " + std::to_string(u.攻击力) + "/" + std::to_string(u.血量) + " 费" +
                         std::to_string(u.费用) + " 阵营" + std::to_string(u.阵营) + " [";
        for (const std::string& 词 : u.词条) {
            文 += 词 + (&词 == &u.词条.back() ? "" : " ");
        }
        return 文 + "]";
    }

    std::vector<std::string> 警告() const {
        std::vector<std::string> 各行;
        for (const auto& [级别, 行] : 日志.各行) {
            if (级别 != eng::LogLevel::Info) {
                各行.push_back(行);
            }
        }
        return 各行;
    }

    单位* 场上(const std::string& 名, int 阵营) {
        for (单位* u : 世界().find_all<单位>()) {
            if (u->名字 == 名 && u->阵营 == 阵营) {
                return u;
            }
        }
        return nullptr;
    }

    测试::日志记录 日志;
};

// Cells of the selected units, in cell order (most selectors promise no order).
std::string 格子们(std::vector<单位*> 表) {
    std::ranges::sort(表, {}, [](const 单位* u) { return u->位置; });
    std::string 文;
    for (const 单位* u : 表) {
        文 += (文.empty() ? "" : " ") + std::to_string(u->位置);
    }
    return 文.empty() ? "（无）" : 文;
}

TEST_F(效果执行, SelectorsFindTheirUnitsSeenFromTheEffectsSide) {
    开战();
    // Player: 15 and 16 on the support line, 12 on the front line, 18 at health 0 but not yet removed.
    单位& 我 = 放置单位("普通僵尸", 15);
    放置单位("路障僵尸", 16);
    放置单位("铁桶僵尸", 12);
    放置单位("向日葵", 18).血量 = 0;
    // Computer: 0, 3 and 4 on its support line, 5 and 9 in the row between, 11 on the front line.
    单位& 并列 = 放置单位("辣椒投手", 0, 2);
    放置单位("普通僵尸", 3, 2);
    单位& 电脑 = 放置单位("路障僵尸", 4, 2);
    放置单位("橄榄球僵尸", 5, 2);
    放置单位("豌豆射手", 9, 2);
    放置单位("双重射手", 11, 2);
    并列.攻击力 = 4; // ties with 橄榄球僵尸 for the highest computer attack

    struct 行 {
        单位* 当前;
        const char* 选择器;
        const char* 格子;
        bool 联机 = false;
    };
    const 行 表[] = {
        {&我, "自己", "15"},
        {&我, "目标单位", "15"},
        {nullptr, "自己", "（无）"},
        {&我, "12", "12"},
        {&我, "18", "（无）"}, // a cell selector wants health above 0
        {&我, "7", "（无）"},
        {&我, "所有单位", "0 3 4 5 9 11 12 15 16 18"},
        {&我, "所有己方单位", "12 15 16 18"},
        {&我, "所有敌方单位", "0 3 4 5 9 11"},
        {&电脑, "所有己方单位", "0 3 4 5 9 11"},
        {&电脑, "相邻单位", "3 5 9"}, // 5 counts by its number although it starts the next row
        {&我, "相邻单位", "16"},
        {&电脑, "同路单位", "0 3"},
        {nullptr, "相邻单位", "（无）"},
        {&我, "敌方", "0 3 4 5 9 11"},
        {&电脑, "我方", "0 3 4 5 9 11"},
        {&我, "前线", "11 12"},
        {&电脑, "前线", "11 12"},
        {&我, "敌方 前线", "11"},
        {&我, "支援线", "15 16 18"},
        {&我, "我方 支援线", "15 16 18"},
        {&我, "敌方 支援线", "0 3 4"},
        {&我, "敌方 支援线", "5 9", true},
        {&我, "敌方 攻击力最高", "0 5"},
        {&我, "我方 血量最低", "18"}, // combinations keep units at health 0
        {&我, "费用最高", "0 11"},
        {&我, "攻击力最高 血量最高", "12"}, // the last ordering word counts
        {&我, "支援线 敌方 费用最低", "3"},
        {&我, "随便 什么", "0 3 4 5 9 11 12 15 16 18"}, // unknown words are ignored
        {&我, "我方 敌方", "（无）"},
        {&我, "前线 支援线", "（无）"},
        {&我, "我方 敌方 前线 支援线", "（无）"},
    };
    for (const 行& r : 表) {
        战斗接口::联机模式 = r.联机 ? 1 : 0;
        const 效果执行器 执行器(世界(), nullptr, r.当前);
        EXPECT_EQ(格子们(执行器.解析目标列表(r.选择器)), r.格子)
            << r.选择器 << "，当前单位在 " << (r.当前 ? std::to_string(r.当前->位置) : "（无）");
    }
    战斗接口::联机模式 = 0;
    EXPECT_EQ(警告(), (列表{"同时指定'我方'和'敌方'，忽略", "同时指定'前线'和'支援线'，忽略",
                            "同时指定'我方'和'敌方'，忽略"}));

    const 效果执行器 执行器(世界(), nullptr, &我);
    for (int i = 0; i < 20; ++i) {
        const auto 一个 = 执行器.解析目标列表("随机敌方单位");
        ASSERT_EQ(一个.size(), 1u);
        EXPECT_EQ(一个[0]->阵营, 2);
    }
    EXPECT_EQ(执行器.解析目标列表("随机己方单位").at(0)->阵营, 1);
}

TEST_F(效果执行, UnitVerbsChangeTheirTargetsAndAnnounceIt) {
    struct 行 {
        const char* 效果;
        const char* 之后;
        const char* 消息;
    };
    const 行 表[] = {
        {"造成伤害 12 3", "铁桶僵尸 2/4 费3 阵营2 [冲锋]", "301:12 300:12"},
        {"造成伤害 12 -3", "铁桶僵尸 2/10 费3 阵营2 [冲锋]", "301:12 300:12"},
        {"治疗 12 2", "铁桶僵尸 2/9 费3 阵营2 [冲锋]", "300:12"},
        // Health 0 by a set kills through the hit reaction; 消灭 only refreshes the numbers.
        {"设置单位属性 12 血量 0", "铁桶僵尸 2/0 费3 阵营114514 [冲锋]", "301:12 300:12"},
        {"消灭 12", "铁桶僵尸 2/0 费3 阵营2 [冲锋]", "300:12"},
        {"设置单位属性 12 血量 +1", "铁桶僵尸 2/8 费3 阵营2 [冲锋]", "301:12 300:12"},
        {"设置单位属性 12 攻击力 5", "铁桶僵尸 5/7 费3 阵营2 [冲锋]", "300:12"},
        {"设置单位属性 12 费用 +1", "铁桶僵尸 2/7 费4 阵营2 [冲锋]", ""},
        {"沉默 12", "铁桶僵尸 2/7 费3 阵营2 []", ""},
        {"获得词条 12 冲锋", "铁桶僵尸 2/7 费3 阵营2 [冲锋 冲锋]", ""},
        {"变形 12 普通僵尸", "普通僵尸 2/2 费1 阵营2 [冲锋]", "1500:"},
        {"魅惑 12", "铁桶僵尸 2/7 费3 阵营8 [冲锋]", "1400:"},
        {"离场 12", "铁桶僵尸 2/7 费3 阵营7 [冲锋]", "1400:"},
        // Combinations come through the parser whole.
        {"造成伤害 敌方 前线 血量最高 1", "铁桶僵尸 2/6 费3 阵营2 [冲锋]", "301:12 300:12"},
        {"消灭 所有己方单位", "铁桶僵尸 2/7 费3 阵营2 [冲锋]", "300:15"},
    };
    for (const 行& r : 表) {
        开战();
        单位& 施 = 放置单位("普通僵尸", 15);
        单位& 靶 = 放置单位("铁桶僵尸", 12, 2);
        靶.获得词条("冲锋");
        靶.BUFF = {"冰冻"};
        EXPECT_EQ(运行(r.效果, &施), r.消息) << r.效果;
        EXPECT_EQ(描述(靶), r.之后) << r.效果;
        EXPECT_EQ(靶.BUFF, 列表{"冰冻"}) << r.效果;
        EXPECT_EQ(警告(), 列表{}) << r.效果;
    }
}

TEST_F(效果执行, MissingTargetsAndUnknownWordsWarn) {
    开战();
    单位& 施 = 放置单位("普通僵尸", 15);
    牌克隆体& 法术 = 给手牌("咖啡豆");
    const std::pair<const char*, 列表> 表[] = {
        {"造成伤害 自己 1", {"没有找到目标单位"}}, // a card's effect has no unit of its own
        {"变形 自己 坚果", {"没有找到要变形的单位"}},
        {"魅惑 自己", {"没有找到要魅惑的单位"}},
        {"离场 自己", {"没有找到要离场的单位"}},
        {"治疗 自己 1", {}},
        {"消灭 自己", {}},
        {"设置单位属性 自己 攻击力 1", {}},
        {"召唤 普通僵尸 中立", {"未知阵营关键词：中立，默认使用己方"}},
        {"加入卡组 坚果 中间", {"未知位置：中间，默认加入底部"}},
        {"加入卡组  顶部", {"加入卡组：卡牌名为空"}},
        {"获取手牌  坚果", {"获取手牌：卡牌名为空"}},
        {"获取手牌 DIY中随机一项", {"发现/获取手牌：随机池'DIY中随机一项'为空，跳过"}},
        {"发现 DIY中随机一项", {"发现/获取手牌：随机池'DIY中随机一项'为空，跳过", "发现：没有有效的选项"}},
        {"弃掉 目标手牌", {"没有找到要弃掉的手牌"}},
        {"弃掉 某张", {"未知手牌选择器：某张", "没有找到要弃掉的手牌"}},
        {"设置手牌属性 自己 护甲 1", {"未知手牌属性：护甲"}},
    };
    for (const auto& [效果, 期望] : 表) {
        日志.各行.clear();
        运行(效果, nullptr, &法术);
        EXPECT_EQ(警告(), 期望) << 效果;
    }
    日志.各行.clear();
    运行("设置单位属性 自己 护甲 1", &施);
    EXPECT_EQ(警告(), 列表{"未知属性：护甲"});
    EXPECT_EQ(牌本体::手牌数, 1) << "no card came from an empty pool";
}

TEST_F(效果执行, HandHeroCostAndDrawVerbs) {
    开战({.卡组 = {"普通僵尸", "路障僵尸"}});
    单位& 施 = 放置单位("普通僵尸", 15);
    牌克隆体& 甲 = 给手牌("咖啡豆");
    牌克隆体& 乙 = 给手牌("路障僵尸");

    EXPECT_EQ(运行("获得费用 3", &施), "700:");
    EXPECT_EQ(牌本体::我方费用, 13);
    EXPECT_EQ(运行("设置己方本体血量 10，设置敌方本体血量 -5", &施), "600:True 600:False");
    EXPECT_EQ(背景::我方本体血量, 10);
    EXPECT_EQ(牌本体::敌方本体血量, 25);
    EXPECT_EQ(运行("设置手牌属性 所有手牌 费用 +2", &施), "101:");
    EXPECT_EQ(甲.费用, 1);
    EXPECT_EQ(乙.费用, 4);
    EXPECT_EQ(运行("设置手牌属性 自己 攻击力 7", nullptr, &乙), "101:");
    EXPECT_EQ(乙.攻击力, 7);
    EXPECT_EQ(运行("获得费用 手牌位置", nullptr, &乙), "700:") << "乙 is the second card";
    EXPECT_EQ(牌本体::我方费用, 15);
    EXPECT_EQ(运行("弃掉 自己", nullptr, &乙), "1900:2");

    const int 原手牌 = 牌本体::手牌数;
    EXPECT_EQ(运行("获取手牌 坚果", &施), "");
    EXPECT_EQ(牌本体::手牌数, 原手牌 + 1);
    EXPECT_EQ(手牌().back()->名字, "坚果");
    EXPECT_EQ(手牌().back()->我是第几张牌, 牌本体::手牌数);
    EXPECT_EQ(运行("抽牌 2", &施), "123:2");
    EXPECT_EQ(运行("抽牌", &施), "123:1");
    EXPECT_EQ(警告(), 列表{});
}

TEST_F(效果执行, AddToPileTopIsTheNextDrawAndSummonsTakeTheirSideFromTheEffect) {
    开战({.卡组 = {"普通僵尸", "路障僵尸", "铁桶僵尸"}});
    单位& 电脑 = 放置单位("路障僵尸", 4, 2);
    运行("加入卡组 向日葵 底部，加入卡组 坚果 顶部，加入卡组 豌豆射手 随机", &电脑);
    ASSERT_EQ(背景::玩家卡组.size(), 6u);
    EXPECT_EQ(背景::玩家卡组.front(), "坚果");
    EXPECT_EQ(背景::玩家卡组.back(), "向日葵");
    EXPECT_EQ(背景::玩家卡组费.front(), 1) << "the pile keeps the printed numbers";
    发送(消息::抽牌, 1);
    ASSERT_TRUE(等动画());
    ASSERT_FALSE(手牌().empty());
    EXPECT_EQ(手牌().back()->名字, "坚果");

    // Seen from a computer unit, "敌方" is the player.
    const std::pair<const char*, int> 表[] = {
        {"召唤 坚果 敌方", 牌克隆体::召唤牌 + 1},
        {"召唤 坚果 己方", 牌克隆体::召唤牌 + 2},
        {"召唤 坚果 玩家方", 牌克隆体::召唤牌 + 1},
        {"召唤 坚果 人机方", 牌克隆体::召唤牌 + 2},
    };
    for (const auto& [效果, 角色] : 表) {
        运行(效果, &电脑);
        const auto 召唤牌 = 角色卡牌(世界(), 角色);
        ASSERT_EQ(召唤牌.size(), 1u) << 效果;
        EXPECT_EQ(召唤牌[0]->名字, "坚果");
        ASSERT_TRUE(等动画());
    }
    EXPECT_NE(场上("坚果", 1), nullptr) << "the summon card placed a unit for the player";
    EXPECT_NE(场上("坚果", 2), nullptr);
}

TEST_F(效果执行, PileInsertionsWaitingInARunAreInPlaceBeforeTheNextActionAndCostOneRebuild) {
    开战({.卡组 = {"普通僵尸", "路障僵尸", "铁桶僵尸"}});
    单位& 施 = 放置单位("普通僵尸", 15);
    背景::玩家卡组 = {"铁桶僵尸"}, 背景::玩家卡组费 = {9}, 背景::玩家卡组攻 = {1}, 背景::玩家卡组血 = {6};
    // The draw comes after three insertions that wait together: it takes the one put on top.
    运行("加入卡组 双重射手 底部，加入卡组 坚果 顶部，加入卡组 豌豆射手 顶部，抽牌 1，加入卡组 向日葵 底部",
         &施);
    EXPECT_EQ(背景::玩家卡组, (列表{"坚果", "铁桶僵尸", "双重射手", "向日葵"}));
    EXPECT_EQ(背景::玩家卡组费, (std::vector<int>{1, 9, 4, 1})) << "the numbers move with their cards";
    EXPECT_EQ(背景::玩家卡组血, (std::vector<int>{5, 6, 3, 2}));
    ASSERT_TRUE(等动画());
    EXPECT_EQ(手牌().back()->名字, "豌豆射手");

    // A long run in one effect: the pile is rebuilt once, not shifted for every card (which takes about
    // twenty seconds in the sanitized build).
    std::string 文本 = "加入卡组 坚果 随机";
    for (int i = 1; i < 30000; ++i) {
        文本 += "，加入卡组 坚果 随机";
    }
    const auto 起 = std::chrono::steady_clock::now();
    运行(文本, &施);
    const std::chrono::duration<double> 用时 = std::chrono::steady_clock::now() - 起;
    EXPECT_EQ(背景::玩家卡组.size(), 30004u);
    EXPECT_EQ(背景::玩家卡组血.size(), 30004u);
    EXPECT_LT(用时.count(), 5.0);
}

TEST_F(效果执行, ValuesAreHeldAtTheEndsOfTheRange) {
    开战();
    单位& u = 放置单位("铁桶僵尸", 12);
    牌克隆体& 牌 = 给手牌("咖啡豆");
    运行("造成伤害 自己 -2147483648", &u);
    EXPECT_EQ(u.血量, INT_MAX) << "7 − INT_MIN";
    运行("治疗 自己 1，设置单位属性 自己 攻击力 +2147483647，设置单位属性 自己 攻击力 +1", &u);
    EXPECT_EQ(u.血量, INT_MAX);
    EXPECT_EQ(u.攻击力, INT_MAX);
    运行("设置单位属性 自己 费用 -2147483648，设置单位属性 自己 费用 -1", &u);
    EXPECT_EQ(u.费用, INT_MIN + 3 - 1);
    运行("造成伤害 自己 2147483647，造成伤害 自己 2147483647，造成伤害 自己 2147483647", &u);
    EXPECT_EQ(u.血量, INT_MIN);
    运行("获得费用 2147483647，设置己方本体血量 +2147483647，设置敌方本体血量 -2147483648", &u);
    EXPECT_EQ(牌本体::我方费用, INT_MAX);
    EXPECT_EQ(背景::我方本体血量, INT_MAX);
    EXPECT_EQ(牌本体::敌方本体血量, 30 + INT_MIN);
    运行("设置手牌属性 自己 费用 -2147483648，设置手牌属性 自己 费用 -2", nullptr, &牌);
    EXPECT_EQ(牌.费用, INT_MIN) << "−1 + INT_MIN − 2";
    // A card that has not filled in its numbers yet changes from its printed ones.
    牌克隆体* 新 = 新手牌(世界(), "路障僵尸");
    ASSERT_EQ(新->费用, 牌克隆体::取印刷值);
    运行("设置手牌属性 自己 费用 +1", nullptr, 新);
    EXPECT_EQ(新->费用, 3);
}

TEST_F(效果执行, AFailingSegmentIsLoggedAndTheNextOneRuns) {
    开战();
    单位& u = 放置单位("铁桶僵尸", 12);
    运行("获得费用 1，攻击 自己，造成伤害 自己 血量+1，如果 费用 等于 11 那么 获得费用 2 否则 获得费用 100，"
         "如果 手牌数 大于 那么 获得费用 4 否则 召唤，获得费用 8",
         &u);
    EXPECT_EQ(警告(), (列表{"执行DIY卡牌效果出错（段：攻击 自己）：未知的动作名：攻击",
                            "执行DIY卡牌效果出错（段：造成伤害 自己 血量+1）：不认识这个对象：血量",
                            "执行DIY卡牌效果出错（段：如果 手牌数 大于 那么 获得费用 4 否则 召唤）："
                            "召唤格式错误，应为：召唤 <单位名> <阵营关键词>"}));
    EXPECT_EQ(牌本体::我方费用, 10 + 1 + 2 + 8) << "the condition saw the cost the first segment left";
    EXPECT_EQ(u.血量, 7);

    // A receiver of the segment's broadcast that throws fails that segment only.
    日志.各行.clear();
    static constexpr auto 坏接收者 = [](const 消息数据&) { throw std::runtime_error("接收者坏了"); };
    {
        const 测试::订阅 坏订阅(消息::费用变化, 消息处理(+坏接收者));
        EXPECT_EQ(运行("获得费用 1，抽牌 1", &u), "700: 123:1");
    }
    EXPECT_EQ(警告(), 列表{"执行DIY卡牌效果出错（段：获得费用 1）：接收者坏了"});

    日志.各行.clear();
    效果执行器 执行器(世界(), nullptr, &u);
    动作 空发现;
    空发现.种类 = 动词::发现;
    ASSERT_TRUE(执行器.执行动作(空发现).has_value());
    EXPECT_EQ(执行器.执行动作(空发现)->消息, "发现：选项列表为空");
    动作 坏动作;
    坏动作.种类 = 动词(99);
    EXPECT_FALSE(执行器.执行动作(坏动作).has_value());
    EXPECT_EQ(警告(), 列表{"未知动作：99"});
}

TEST_F(效果执行, ASelfFeedingArrivalStopsAtTheDepthLimitOrTheFramesBudget) {
    const auto 卡 = [](const std::string& 名, const std::string& 抽取) {
        return "名字：" + 名 + "\n费用：1\n攻击力：0\n血量：0\n技能：无\n抽取：" + 抽取;
    };
    开战({}, 卡("回声", "获取手牌 回声") + "," + 卡("双声", "获取手牌 双声，获取手牌 双声"));
    单位& 施 = 放置单位("普通僵尸", 15);
    struct 例 {
        std::string 卡名;
        size_t 新增; // what the hand has gained when the chain has stopped
    };
    const 例 表[] = {
        // One copy a step: the copies of depth 1 … 32 arrive, the 33rd step is refused.
        {"回声", 1 + DIY连锁::最大深度},
        // Two a step: 2 + 4 + … + 128 copies, then the frame's budget of 200 ends it.
        {"双声", 1 + 254 + DIY连锁::每帧新牌上限},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.卡名);
        日志.各行.clear();
        const size_t 原有 = 手牌().size();
        给手牌(e.卡名);
        size_t 张数 = 手牌().size(), 一帧最多 = 0;
        for (int i = 0; i < 90; ++i) {
            帧();
            一帧最多 = std::max(一帧最多, 手牌().size() - 张数);
            张数 = 手牌().size();
        }
        EXPECT_EQ(张数 - 原有, e.新增);
        EXPECT_LE(一帧最多, size_t(DIY连锁::每帧新牌上限));
        const auto 停止 = std::ranges::count(警告(), std::string(DIY连锁::停止日志));
        EXPECT_GE(停止, 1);
        EXPECT_LE(停止, 2) << "logged once a frame, not once a card";

        // The stop belongs to that chain: the next effect runs.
        运行("获取手牌 坚果", &施);
        帧();
        EXPECT_EQ(手牌().size(), 张数 + 1);
    }
}

TEST_F(效果执行, PickingAUnitRunsTheRestForThatUnit) {
    开战({}, "名字：指挥官\n费用：1\n攻击力：1\n血量：3\n技能：无\n"
             "打出：获得费用 1，选择单位，造成伤害 所有己方单位 1，获得费用 2");
    单位& 敌 = 放置单位("铁桶僵尸", 2, 2);
    单位& 指挥官 = 放置单位("指挥官", 15);
    EXPECT_EQ(牌本体::我方费用, 11) << "the segment before the pick ran";
    EXPECT_EQ(效果执行器::待执行效果文本, "造成伤害 所有己方单位 1，获得费用 2");
    EXPECT_EQ(敌.血量, 7);

    const auto 指向们 = 世界().find_all<指向>();
    ASSERT_EQ(指向们.size(), 1u);
    指向& 标 = *指向们[0];
    EXPECT_EQ(标.法术, 效果执行器::选择回调法术);
    ASSERT_TRUE(等到([&] { return 轮到(标); }));
    EXPECT_EQ(敌.血量, 7) << "nothing more runs before the pick";
    // The player confirms the cursor on the computer unit.
    点击(棋盘::格子中心(2).xy());
    帧(2);
    EXPECT_EQ(敌.血量, 6) << "my side is now the picked computer unit's";
    EXPECT_EQ(指挥官.血量, 3);
    EXPECT_EQ(牌本体::我方费用, 13);
    EXPECT_EQ(效果执行器::待执行效果文本, std::nullopt);
    战斗接口::DIY选择回调(敌);
    EXPECT_EQ(敌.血量, 6) << "a second pick finds nothing waiting";

    // A continuation may wait for another pick in its turn.
    运行("选择单位，治疗 自己 5，选择单位，治疗 自己 1", &指挥官);
    战斗接口::DIY选择回调(敌);
    EXPECT_EQ(敌.血量, 11);
    EXPECT_EQ(效果执行器::待执行效果文本, "治疗 自己 1");
}

TEST_F(效果执行, DiscoverAndChooseFromHandOpenTheirOverlays) {
    开战();
    单位& 施 = 放置单位("普通僵尸", 15);
    牌克隆体& 牌 = 给手牌("咖啡豆");
    运行("发现 坚果 坚果 向日葵", &施);
    运行("选择手牌", nullptr, &牌);
    运行("选择手牌", &施);
    const auto 层 = 世界().find_all<卡组选卡>();
    ASSERT_EQ(层.size(), 3u);
    EXPECT_EQ(层[0]->类别, 卡组选卡::发现);
    EXPECT_EQ(层[0]->发现物, (列表{"坚果", "向日葵"}));
    EXPECT_EQ(层[0]->选择项数, 1);
    EXPECT_EQ(层[1]->类别, 卡组选卡::选择手牌);
    EXPECT_EQ(层[1]->要求, "咖啡豆");
    EXPECT_EQ(层[2]->要求, "DIY") << "a unit's effect has no card to name";
    EXPECT_EQ(警告(), 列表{});
}

TEST_F(效果执行, DiscoverOffersEachNameOnce) {
    开战();
    eng::Random 随机(1);
    const 列表 选项{"坚果", "坚果", "向日葵", "", "DIY中随机一项", "向日葵"};
    EXPECT_EQ(发现名单(选项, 随机), (列表{"坚果", "向日葵"}));
    const 列表 草坪选项{"草坪中随机一项"};
    const 列表 抽到 = 发现名单(草坪选项, 随机);
    ASSERT_EQ(抽到.size(), 1u);
    EXPECT_TRUE(std::ranges::find(背景::草坪, 抽到[0]) != 背景::草坪.end());
}

} // namespace
