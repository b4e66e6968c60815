// The game from the keyboard alone, on the real game from the title, with no pointer event on the way: 1-1
// opened and its deck built with Tab and Enter, then a unit card played onto the support line, a unit moved
// and ordered to attack, a spell cast on a unit, a discover taken, the turn ended with E and the result
// banner taken away, the focus frame's screenshots read in grey; the settings switched and left; a run's
// starter screens and the map's nodes; the shop, an event and the run's summary.
#include "app/game_registry.h"
#include "battle/arrow.h"
#include "battle/board_cell.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/run_record.h"
#include "core/message_ids.h"
#include "decks/deck_builder.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/result_banner.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/keyboard_focus.h"
#include "run/follow_up_option.h"
#include "run/event_option.h"
#include "run/map_node.h"
#include "run/starter_deck_icon.h"
#include "tests/support/battle_statics.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct 键盘走查 {
    std::unique_ptr<eng::App> app;
    int 指针事件 = 0;
    int 按键事件 = 0;

    explicit 键盘走查(const TempDir& d) {
        测试::重置战斗静态();
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = d.path;
        app = std::make_unique<eng::App>(o);
        register_game(*app);
        start_game(*app);
        auto& 输入 = 世界().input();
        输入.on_event = [this, 原 = 输入.on_event](const eng::InputEvent& e) {
            using K = eng::InputEvent::Kind;
            const bool 指针 = e.kind == K::PointerMove || e.kind == K::ButtonDown || e.kind == K::ButtonUp ||
                              e.kind == K::Wheel;
            指针事件 += 指针 ? 1 : 0;
            按键事件 += e.kind == K::KeyDown ? 1 : 0;
            if (原) {
                原(e);
            }
        };
    }
    ~键盘走查() {
        app.reset();
        测试::重置战斗静态();
    }
    eng::World& 世界() { return app->world(); }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    void 按(eng::Key k, int 之后 = 4) {
        世界().input().push(eng::InputEvent::key_press(k));
        帧(1);
        世界().input().push(eng::InputEvent::key_release(k));
        帧(之后);
    }
    键盘焦点& 焦点() { return *世界().find_all<键盘焦点>().front(); }
    nlohmann::json 焦点导出() { return 焦点().导出(); }
    // For Tab到: the frame stands on the button whose label is 词 (or, 部分 true, holds it).
    auto 文字是(std::string_view 词, bool 部分 = false) {
        return [this, 词, 部分](const eng::GameObject&) {
            const std::string 文 = 焦点导出().value("文字", "");
            return 部分 ? 文.find(词) != std::string::npos : 文 == 词;
        };
    }
    // Tab until the frame holds what 是 accepts; false after a whole round without it.
    bool Tab到(const std::function<bool(const eng::GameObject&)>& 是, int 最多 = 60) {
        for (int i = 0; i < 最多; ++i) {
            按(eng::Key::Tab, 2);
            if (焦点().显示中() && 是(*焦点().目标())) {
                return true;
            }
        }
        return false;
    }
    std::string 场景() { return 世界().active_scene(); }
    // The frame read in grey, as a player without colour sees it: at every corner it shows, the dark ink
    // and the paper-white margin under it, each over a good share of the corner's pixels.
    void 看框(const std::string& 文件) {
        const 测试::截图 图 = 测试::拍进构建目录(*app, 文件);
        int 角数 = 0;
        for (const eng::SpriteRenderer* 角 : 世界().find_all<eng::SpriteRenderer>()) {
            if (角->object().name != "焦点角" || !角->enabled) {
                continue;
            }
            ++角数;
            const eng::Vec2 p = 世界().camera().canvas_to_screen(角->object().transform.position().xy());
            const 测试::像素区 区{int(p.x) - 16, int(p.y) - 16, 32, 32};
            EXPECT_GT(图.比例(区, [](测试::颜色 c) { return c.亮度() < 70; }), 0.12) << 文件 << " ink";
            EXPECT_GT(图.比例(区, [](测试::颜色 c) { return c.亮度() > 215; }), 0.08) << 文件 << " margin";
        }
        EXPECT_EQ(角数, 4) << 文件;
    }
};

} // namespace

template <class T> bool 有(const eng::GameObject& o) {
    return o.get<T>() != nullptr;
}

// The hand card of that name under the frame.
bool 是手牌(const eng::GameObject& o, const std::string& 名) {
    const auto* 牌 = o.get<牌克隆体>();
    return 牌 && 牌->阵营 == 牌克隆体::手牌 && 牌->名字 == 名;
}

const 单位* 格上(const eng::World& 世界, int 格) {
    for (const 单位* u : 世界.find_all<单位>()) {
        if (u->位置 == 格 && u->血量 > 0) {
            return u;
        }
    }
    return nullptr;
}

TEST(KeyboardWalk, FromTheTitleThroughAWholeTurnWithoutAPointer) {
    TempDir d;
    键盘走查 走(d);
    走.帧(30);
    走.按(eng::Key::Tab, 2);
    ASSERT_EQ(走.焦点导出().value("文字", ""), "1-1") << "the first button in reading order";
    走.按(eng::Key::Return, 150);
    ASSERT_EQ(走.场景(), "自选卡");
    for (int i = 0; i < 30 && 战斗接口::对话进行中; ++i) {
        走.按(eng::Key::Return, 20);
    }
    ASSERT_FALSE(战斗接口::对话进行中) << "Enter goes through the opening conversation";
    for (int i = 0; i < 40 && 背景::构筑.size() < 40; ++i) {
        ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return o.get<牌克隆体>() != nullptr; }));
        for (int k = 0; k < 4; ++k) {
            走.按(eng::Key::Return, 3);
        }
    }
    ASSERT_EQ(背景::构筑.size(), 40u);
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) {
        const auto* b = o.get<自选卡按钮>();
        return b && b->分类 == 3;
    }));
    走.按(eng::Key::Return, 240);
    ASSERT_EQ(走.场景(), "战斗");
    for (int i = 0; i < 900 && !(牌本体::回合阶段 == 1 && 牌本体::动画队列.empty()); ++i) {
        走.帧(1);
    }
    ASSERT_EQ(牌本体::回合阶段, 1);
    走.帧(60);
    // The opening hand is the shuffle's; the walk brings its own cards and the cost to play them all.
    牌本体::我方费用 = 10;
    新手牌(走.世界(), "普通僵尸");
    新手牌(走.世界(), "剩饭");
    新手牌(走.世界(), "思考尸");
    走.帧(60);

    // A unit card: Enter picks it up, the frame goes to the support line, Enter plays it there.
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return 是手牌(o, "普通僵尸"); }));
    EXPECT_TRUE(牌本体::手牌抬起) << "the hand rises under the frame";
    走.帧(30);
    走.看框("keyboard_focus_hand.png");
    const int 手牌数 = 牌本体::手牌数;
    走.按(eng::Key::Return, 10);
    auto 焦点 = 走.焦点导出();
    EXPECT_EQ(焦点["方式"], "出牌");
    ASSERT_TRUE(焦点.contains("格子"));
    EXPECT_GE(焦点["格子"].get<int>(), 15) << "only the support line takes a unit";
    走.按(eng::Key::Right, 10);
    const int 落格 = 走.焦点导出()["格子"];
    走.按(eng::Key::Return, 200);
    ASSERT_NE(格上(走.世界(), 落格), nullptr);
    EXPECT_EQ(格上(走.世界(), 落格)->名字, "普通僵尸");
    EXPECT_EQ(牌本体::手牌数, 手牌数 - 1);
    EXPECT_FALSE(牌本体::手牌抬起) << "the frame left the hand, the hand went down";

    // The unit: Enter selects it, the frame starts on the cell ahead, Enter moves it there.
    EXPECT_EQ(走.焦点导出()["格子"], 落格);
    走.按(eng::Key::Return, 10);
    EXPECT_EQ(走.焦点导出()["方式"], "下令");
    EXPECT_EQ(走.焦点导出()["格子"], 落格 - 5);
    EXPECT_EQ(走.世界().find_all<箭头>().size(), 1u) << "the order's arrow, as for the mouse";
    走.看框("keyboard_focus_order.png");
    走.按(eng::Key::Return, 120);
    ASSERT_NE(格上(走.世界(), 落格 - 5), nullptr) << "moved a cell forward";
    走.按(eng::Key::Return, 10);
    ASSERT_EQ(走.焦点导出()["方式"], "下令");
    走.按(eng::Key::Escape, 10);
    EXPECT_TRUE(走.世界().find_all<箭头>().empty()) << "Escape takes the order back";
    EXPECT_EQ(走.焦点导出()["方式"], "浏览");
    // An enemy steps in ahead of it, and the next order is an attack.
    const int 敌格 = 落格 - 10;
    牌本体::牌桌.push_back(敌格);
    生成单位(走.世界(), {"铁桶僵尸", 敌格, 单位::电脑方, 3, 1, 9, float(++背景::ID数)});
    const_cast<单位*>(格上(走.世界(), 落格 - 5))->剩余行动次数 = 1;
    const int 攻 = 格上(走.世界(), 落格 - 5)->攻击力;
    走.帧(120);
    EXPECT_EQ(走.焦点导出()["格子"], 落格 - 5) << "the frame went along with the order";
    走.按(eng::Key::Return, 10);
    ASSERT_EQ(走.焦点导出()["方式"], "下令");
    EXPECT_EQ(走.焦点导出()["格子"], 敌格);
    走.按(eng::Key::Return, 180);
    ASSERT_NE(格上(走.世界(), 敌格), nullptr);
    EXPECT_EQ(格上(走.世界(), 敌格)->血量, 9 - 攻) << "the attack landed";

    // A spell with a target: played above the hand, then the cursor walks the units it may go to.
    const int 我格 = 落格 - 5;
    const int 原攻 = 格上(走.世界(), 我格)->攻击力;
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return 是手牌(o, "剩饭"); }));
    走.按(eng::Key::Return, 10);
    ASSERT_EQ(走.焦点导出()["方式"], "出牌");
    走.按(eng::Key::Escape, 30);
    EXPECT_EQ(走.焦点导出()["方式"], "浏览") << "Escape puts the card back";
    EXPECT_EQ(走.app->dump()["战斗"]["手牌"].size(), size_t(牌本体::手牌数));
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return 是手牌(o, "剩饭"); }));
    走.按(eng::Key::Return, 10);
    EXPECT_EQ(走.焦点导出()["方式"], "出牌");
    走.按(eng::Key::Return, 60);
    ASSERT_EQ(走.焦点导出()["方式"], "指向");
    for (int i = 0; i < 4 && 走.焦点导出()["格子"] != 我格; ++i) {
        走.按(eng::Key::Tab, 4);
    }
    ASSERT_EQ(走.焦点导出()["格子"], 我格);
    走.按(eng::Key::Return, 120);
    EXPECT_EQ(格上(走.世界(), 我格)->攻击力, 原攻 + 1) << "+1/+1 from 剩饭";

    // A discover: the options shut out the board; the arrows walk them and Enter takes one.
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return 是手牌(o, "思考尸"); }));
    走.按(eng::Key::Return, 10);
    走.按(eng::Key::Return, 120);
    ASSERT_EQ(角色卡牌(走.世界(), 牌克隆体::发现选项).size(), 4u);
    const auto 起 = 走.焦点().目标();
    ASSERT_NE(起->get<牌克隆体>(), nullptr);
    EXPECT_EQ(起->get<牌克隆体>()->阵营, 牌克隆体::发现选项) << "the frame went over to the options";
    走.按(eng::Key::E, 4);
    EXPECT_EQ(牌本体::回合阶段, 1) << "the options shut the bell out";
    走.按(eng::Key::Left, 10);
    const auto* 左 = 走.焦点().目标()->get<牌克隆体>();
    ASSERT_NE(左, nullptr);
    EXPECT_EQ(左->阵营, 牌克隆体::发现选项);
    EXPECT_NEAR(左->object().transform.position().x, 起->transform.position().x - 3.5f, 0.1f)
        << "the next one";
    const std::string 选中 = 左->名字;
    const int 发现前 = 牌本体::手牌数;
    走.按(eng::Key::Return, 300);
    EXPECT_TRUE(角色卡牌(走.世界(), 牌克隆体::发现选项).empty());
    EXPECT_EQ(牌本体::手牌数, 发现前 + 1);
    EXPECT_EQ(角色卡牌(走.世界(), 牌克隆体::手牌).back()->名字, 选中);

    // I explains what the frame holds; Space only peeks; E rings the bell.
    ASSERT_TRUE(走.Tab到([&](const eng::GameObject& o) {
        const auto* 格 = o.get<地图格子>();
        return 格 && 格->地图 == 我格;
    }));
    走.按(eng::Key::I, 4);
    EXPECT_TRUE(走.app->dump()["战斗"]["悬浮提示"].is_string());
    走.按(eng::Key::Space, 10);
    EXPECT_EQ(牌本体::回合阶段, 1);
    走.按(eng::Key::E, 10);
    EXPECT_EQ(牌本体::回合阶段, 2) << "the turn went over";
    // The battle's end: Enter takes the result banner away.
    牌本体::敌方本体血量 = 0;
    MessageCenter::Broadcast(消息::本体血量变化, false);
    for (int i = 0; i < 600 && 走.世界().find_all<战果横幅>().empty(); ++i) {
        走.帧(1);
    }
    走.帧(40);
    ASSERT_EQ(走.app->dump()["战果"]["已离开"], false);
    走.按(eng::Key::Return, 2);
    EXPECT_EQ(走.app->dump()["战果"]["已离开"], true) << "well before its three seconds";

    EXPECT_EQ(走.指针事件, 0) << "no pointer event on the whole walk";
    EXPECT_GT(走.按键事件, 100);
}

// The menus take the same frame: the title's button opens the settings, Enter switches an option there, and
// the leave button goes back, all without a pointer event.
TEST(KeyboardWalk, SettingsFromTheTitleSwitchedAndLeftWithTabAndEnter) {
    TempDir d;
    键盘走查 走(d);
    走.帧(30);
    ASSERT_TRUE(走.Tab到(走.文字是("设置", true)));
    走.按(eng::Key::Return, 90);
    ASSERT_EQ(走.场景(), "设置");
    const bool 原 = 背景::减少晃动;
    ASSERT_TRUE(走.Tab到(走.文字是("减少晃动", true)));
    走.按(eng::Key::Return, 10);
    EXPECT_EQ(背景::减少晃动, !原);
    ASSERT_TRUE(走.Tab到([](const eng::GameObject& o) { return o.name == "离开按钮"; }));
    走.按(eng::Key::Return, 240);
    EXPECT_EQ(走.场景(), "开始界面");
    EXPECT_EQ(走.指针事件, 0);
}

// A run from the title to its first room: the starter deck, the follow-up set, the start button and a node
// of the map, each reached with Tab and taken with Enter; the frame walks only the nodes a press would take.
TEST(KeyboardWalk, ARunFromTheTitleToItsFirstRoomWithTabAndEnter) {
    TempDir d;
    键盘走查 走(d);
    走.帧(30);
    ASSERT_TRUE(走.Tab到(走.文字是("试炼")));
    走.按(eng::Key::Return, 150);
    ASSERT_EQ(走.场景(), "初始卡组");
    ASSERT_TRUE(走.Tab到(有<初始卡组图标>));
    const auto 卡组 = 走.焦点().目标()->get<初始卡组图标>()->卡组;
    走.按(eng::Key::Return, 150);
    ASSERT_EQ(走.场景(), "后续卡组");
    EXPECT_EQ(背景::构筑, 卡组) << "the deck under the frame";
    ASSERT_TRUE(走.Tab到(有<后续卡组选项>));
    走.按(eng::Key::Return, 10);
    EXPECT_FALSE(背景::小卡池.empty());
    ASSERT_TRUE(走.Tab到(走.文字是("开始")));
    走.按(eng::Key::Return, 1);
    for (int i = 0; i < 600 && (走.世界().find_all<地图端点>().empty() || 走.世界().find("转场")); ++i) {
        走.帧(1);
    }
    走.帧(30);
    int 到过的节点 = 0;
    for (int i = 0; i < 20; ++i) {
        走.按(eng::Key::Tab, 2);
        if (const auto* 点 = 走.焦点().显示中() ? 走.焦点().目标()->get<地图端点>() : nullptr) {
            EXPECT_TRUE(点->可到达) << "only the nodes a press would take";
            ++到过的节点;
        }
    }
    EXPECT_GT(到过的节点, 0);
    ASSERT_TRUE(走.Tab到(有<地图端点>));
    走.按(eng::Key::Return, 200);
    EXPECT_NE(走.场景(), "地图") << "the node's room opened";
    EXPECT_EQ(走.指针事件, 0);
}

// The run's other screens: an offer bought in the shop for exactly its price, an event's option taken, the
// summary's buttons, each reached with Tab and pressed with Enter.
TEST(KeyboardWalk, TheShopAnEventAndTheSummaryTakeTabAndEnter) {
    struct 例 {
        const char* 场景;
        std::function<void()> 备;
        std::function<bool(const eng::GameObject&)> 目标;
        // Given the card pressed (name and price) when it was one.
        std::function<void(键盘走查&, const std::string&, int)> 查;
    };
    const auto 字是 = [](const char* 词) {
        return [词](const eng::GameObject& o) {
            const auto* 字 = o.get_in_children<eng::TextLabel>();
            return 字 && 字->text == 词;
        };
    };
    const 例 例们[] = {
        {"商店",
         [] {
             背景::小卡池 = {"坚果", "豌豆射手", "向日葵"};
             背景::纸片 = 9;
         },
         [](const eng::GameObject& o) {
             const auto* 牌 = o.get<牌克隆体>();
             return 牌 && 牌->阵营 == 牌克隆体::商店;
         },
         [](键盘走查& 走, const std::string& 名, int 价) {
             ASSERT_GE(价, 1);
             EXPECT_EQ(背景::纸片, 9 - 价) << "paid its price";
             EXPECT_EQ(背景::构筑, std::vector<std::string>{名});
             EXPECT_EQ(走.app->dump()["商店"]["纸片"], 9 - 价);
         }},
        {"随机事件", [] { 背景::指定随机事件背景 = "科技研发"; },
         [](const eng::GameObject& o) {
             const auto* 项 = o.get<随机事件选项>();
             return 项 && 项->位置 == 1;
         },
         [](键盘走查&, const std::string&, int) {
             EXPECT_EQ(背景::构筑, std::vector<std::string>{"戴夫科技研发"});
         }},
        {"局终", [] {
             背景::上局 = 局记录{};
             背景::上局->种子 = 4242;
         }, 字是("同一种子再来"),
         [](键盘走查& 走, const std::string&, int) {
             走.帧(200);
             EXPECT_EQ(走.场景(), "初始卡组");
             EXPECT_EQ(背景::种子, 4242);
         }},
        {"局终", [] {
             背景::上局 = 局记录{};
             背景::上局->种子 = 4242;
         }, 字是("标题"),
         [](键盘走查& 走, const std::string&, int) {
             走.帧(200);
             EXPECT_EQ(走.场景(), "开始界面");
         }},
    };
    for (const auto& e : 例们) {
        SCOPED_TRACE(e.场景);
        TempDir d;
        键盘走查 走(d);
        走.帧(30);
        背景::构筑.clear();
        e.备();
        走.世界().load_scene(e.场景);
        走.帧(60);
        ASSERT_TRUE(走.Tab到(e.目标));
        const auto* 牌 = 走.焦点().目标()->get<牌克隆体>();
        const std::string 名 = 牌 ? 牌->名字 : "";
        const int 价 = 牌 ? 牌->我是第几张牌 : 0;
        走.按(eng::Key::Return, 10);
        e.查(走, 名, 价);
        EXPECT_EQ(走.指针事件, 0);
    }
}

// V enlarges the list card under the frame off the battle too (the deck builder's pool, the new-card
// picks); V or Escape folds it, and the Escape goes no further.
TEST(KeyboardWalk, VEnlargesAListCardAndFoldsItAgain) {
    for (const char* 场景 : {"自选卡", "新增卡牌"}) {
        SCOPED_TRACE(场景);
        TempDir d;
        键盘走查 走(d);
        走.帧(30);
        走.世界().load_scene(场景);
        走.帧(90);
        for (int i = 0; i < 30 && 战斗接口::对话进行中; ++i) {
            走.按(eng::Key::Return, 20);
        }
        ASSERT_TRUE(走.Tab到(有<牌克隆体>));
        const std::string 名 = 走.焦点().目标()->get<牌克隆体>()->名字;
        const auto 放大 = [&走] { return 角色卡牌(走.世界(), 牌克隆体::放大查看); };
        for (const eng::Key 收 : {eng::Key::V, eng::Key::Escape}) {
            走.按(eng::Key::V, 30);
            ASSERT_EQ(放大().size(), 1u);
            EXPECT_EQ(放大()[0]->名字, 名);
            走.按(收, 60);
            EXPECT_TRUE(放大().empty());
            EXPECT_EQ(走.场景(), 场景) << "the Escape that folded it left nothing";
        }
        EXPECT_EQ(走.指针事件, 0);
    }
}
