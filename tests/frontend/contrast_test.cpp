// Every screen reads and stays calm. Each text a screen draws stands out from what is behind it: on each
// scene's headless screenshot, the pixels of each label's ink against the same pixels shot again with the
// labels hidden reach a WCAG 2.x contrast ratio of 4.5:1, 3:1 for glyphs of 24 px and more. Only the
// glyphs' cores count (pixels in the label's own colour), so that anti-aliased edges do not count against
// a glyph; a label whose ink nowhere shows its own colour lies under something else (a dialogue's
// portrait) and is not read there. The largest text fits, and with 减少晃动 nothing flashes.
#include "tests/run/rooms_support.h"
#include "tests/support/colour_vision.h"
#include "tests/support/screenshot.h"
#include "tests/support/text_walk.h"

#include "battle/outside_links.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "engine/text_label.h"
#include "frontend/dialogue_system.h"
#include "frontend/room_choice.h"
#include "frontend/tooltip.h"
#include "hand/battle_body.h"
#include "hand/card_pick.h"
#include "run/random_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using 测试::像素区;
using 测试::截图;

constexpr double k正文对比 = 4.5, k大字对比 = 3;
// CJK ink fills about 0.85 of the em: 24 px type has glyphs of about 20 px.
constexpr float k大字字高 = 20;
constexpr int k本色容差 = 40; // how far (each channel) a pixel may be from the label's ink to be its core

// Whether a shot pixel is the label's full ink as drawn over 底 (its alpha blends it), in some colour the
// label uses: a glyph's core, not its anti-aliased edge.
bool 是本色(eng::TextLabel& t, 测试::颜色 见, 测试::颜色 底) {
    std::vector<eng::Color> 色们{t.color};
    for (const eng::CharQuad& q : t.characters()) {
        if (q.own_color) {
            色们.push_back(q.color);
        }
    }
    const float a = t.color.a;
    return std::ranges::any_of(色们, [&](eng::Color c) {
        const auto 混 = [a](float 墨, int 底值) { return int(墨 * 255 * a + float(底值) * (1 - a)); };
        return std::abs(见.r - 混(c.r, 底.r)) <= k本色容差 && std::abs(见.g - 混(c.g, 底.g)) <= k本色容差 &&
               std::abs(见.b - 混(c.b, 底.b)) <= k本色容差;
    });
}

// Pixels where two labels' boxes meet belong to neither for certain, so only pixels under one box count.
using 覆盖图 = std::vector<unsigned char>;
覆盖图 覆盖(const std::vector<测试::所见文字>& 文字们, int 宽, int 高) {
    覆盖图 数(size_t(宽) * size_t(高), 0);
    for (const 测试::所见文字& w : 文字们) {
        for (int y = w.框.y; y < w.框.y + w.框.h; ++y) {
            for (int x = w.框.x; x < w.框.x + w.框.w; ++x) {
                auto& n = 数[size_t(y) * size_t(宽) + size_t(x)];
                n = (unsigned char)std::min(n + 1, 2);
            }
        }
    }
    return 数;
}

struct 量得 {
    double 对比 = 0;
    int 墨点 = 0; // core pixels of the label's own ink
};

// The ratio at the lower quartile of the label's core ink pixels, each against the same pixel with the
// labels hidden: three quarters of the ink must read, so a text half on a light sheet and half on the desk
// is as good as its worse half, while a stroke's end over a pencil line does not fail a whole label.
量得 量(const 截图& 有字, const 截图& 无字, const 覆盖图& 盖, const 测试::所见文字& w) {
    std::vector<double> 比;
    for (int y = w.框.y; y < w.框.y + w.框.h; ++y) {
        for (int x = w.框.x; x < w.框.x + w.框.w; ++x) {
            if (盖[size_t(y) * size_t(有字.宽()) + size_t(x)] != 1) {
                continue;
            }
            const 测试::颜色 a = 有字.at(x, y), b = 无字.at(x, y);
            const bool 画了 = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
            if (画了 && 是本色(*w.标签, a, b)) {
                比.push_back(测试::对比度(测试::相对亮度(a), 测试::相对亮度(b)));
            }
        }
    }
    if (比.empty()) {
        return {};
    }
    const size_t k = 比.size() / 4;
    std::nth_element(比.begin(), 比.begin() + long(k), 比.end());
    return {比[k], int(比.size())};
}

class 文字对比 : public 测试::房间夹具 {
  protected:
    // Whether a label draws before everything of the given sorting layer (a screen-space canvas draws
    // after the whole world).
    static bool 画在下面(const eng::TextLabel& t, const char* 层) {
        const eng::Canvas* cv = eng::canvas_of(t.object());
        if (cv && cv->screen_space) {
            return false;
        }
        return eng::sorting_layer_index(cv ? cv->sorting_layer : t.sorting_layer) < eng::sorting_layer_index(层);
    }
    // Shoots the scene as it stands, again with every label hidden, and checks each label; returns how
    // many labels showed enough ink to be measured.
    // 遮罩层: the sorting layer of a veil dimming the board behind a choice; labels drawn below it are
    // shaded on purpose and not read.
    int 查(const std::string& 场景, const char* 遮罩层 = nullptr) {
        const 截图 有字 = 测试::拍进构建目录(*app, "contrast_" + 场景 + ".png");
        const auto 文字们 = 测试::画出的文字(世界(), 有字.宽(), 有字.高());
        std::vector<eng::TextLabel*> 藏了;
        for (eng::TextLabel* t : 世界().find_all<eng::TextLabel>()) {
            if (t->enabled) {
                t->enabled = false;
                藏了.push_back(t);
            }
        }
        const 截图 无字 = 测试::拍进构建目录(*app, "contrast_" + 场景 + "_bare.png");
        for (eng::TextLabel* t : 藏了) {
            t->enabled = true;
        }
        const 覆盖图 盖 = 覆盖(文字们, 有字.宽(), 有字.高());
        int 量了 = 0;
        for (const 测试::所见文字& w : 文字们) {
            const 量得 q = 量(有字, 无字, 盖, w);
            if (q.墨点 < 8 || (遮罩层 && 画在下面(*w.标签, 遮罩层))) {
                continue; // blank where it stands, or under something drawn over it
            }
            ++量了;
            const double 要 = w.字高 >= k大字字高 ? k大字对比 : k正文对比;
            EXPECT_GE(q.对比, 要) << 场景 << ": \"" << w.文 << "\" at " << w.框.x << "," << w.框.y << " ("
                                  << w.字高 << " px ink)";
        }
        return 量了;
    }
};

// What a player meets: each screen as it comes in, and the overlays laid over the battle, each opened the way
// the game opens it.
struct 情形 {
    std::string 名;
    std::string 场景;
    std::function<void()> 叠上 = {}; // run once the scene has settled
    const char* 遮罩层 = nullptr;
};

class 每处 : public 文字对比 {
  protected:
    std::vector<情形> 情形们() {
        std::vector<情形> 全;
        for (const char* 名 : {"开始界面", "设置", "自选卡", "图鉴", "新增卡牌", "DIY卡牌", "记录", "初始卡组",
                               "后续卡组", "商店", "地图", "战斗", 选关::场景名, 随机事件::场景名, "局终"}) {
            全.push_back({名, 名});
        }
        const auto 战斗中 = [&](std::string 名, std::function<void()> 叠上, const char* 遮罩层 = nullptr) {
            全.push_back({std::move(名), "战斗", std::move(叠上), 遮罩层});
        };
        战斗中("战斗+悬浮提示", [this] { 打开悬浮提示(世界(), "钻地龙。致命。"); });
        战斗中("战斗+提示", [] { MessageCenter::Broadcast(消息::提示文字, std::string("费用不足！")); });
        战斗中("战斗+发现", [this] { 打开发现(世界(), {"豌豆射手", "向日葵", "大鸟"}); }, "卡组选卡");
        战斗中("战斗+战报", [this] {
            世界().input().push(eng::InputEvent::key_press(eng::Key::L));
            帧();
            世界().input().push(eng::InputEvent::key_release(eng::Key::L));
        });
        战斗中("战斗+对话", [this] {
            战斗接口::请求段落名 = "1-1开头";
            世界().load_scene(对话系统::场景名, eng::LoadMode::Additive);
        });
        战斗中("战斗+战果", [] {
            牌本体::敌方本体血量 -= 5; // the hero shows its fall only when its number changes
            MessageCenter::Broadcast(消息::本体血量变化, false);
        });
        全.push_back({"新手教程", "战斗", {}});
        return 全;
    }
    // The scene comes in (the tutorial's battle when the situation is the tutorial), and any overlay opens.
    void 进入(const 情形& 情形) {
        背景::boss名.reset();
        if (情形.名 == "新手教程") {
            背景::boss名 = "新手教程";
        }
        世界().load_scene(情形.场景);
        if (情形.叠上) {
            帧(90);
            情形.叠上();
        }
    }
};

TEST_F(每处, EveryTextOfTheScreensReadsAgainstItsBackground) {
    启动({}, true);
    for (const 情形& 情形 : 情形们()) {
        SCOPED_TRACE(情形.名);
        进入(情形);
        帧(90);
        EXPECT_GT(查(情形.名, 情形.遮罩层), 0) << "some text measured";
    }
}

// The second step of 大号文字 (× 1.5) still fits: on every screen at 1280 × 720, each drawn label's glyphs
// stay inside the label's own box, or, for a label without one, on the screen (2 px of anti-aliasing
// allowed). A card half off the screen by its layout is the card's place, not its text's size.
TEST_F(每处, TheLargestTextFitsEveryScreen) {
    启动([](eng::Preferences& 偏好) { 偏好.set_int(偏好键::大号文字, 2); }, true);
    ASSERT_EQ(背景::大号文字, 2);
    for (const 情形& 情形 : 情形们()) {
        const std::string& 场景 = 情形.名;
        SCOPED_TRACE(场景);
        进入(情形);
        帧(90);
        const 像素区 屏{0, 0, 1280, 720};
        for (const 测试::所见文字& w : 测试::画出的文字(世界(), 屏.w, 屏.h)) {
            if (w.盒.面积() > 0) {
                EXPECT_LE(测试::出界(w.未裁框, w.盒), 2) << 场景 << ": \"" << w.文 << "\" leaves its box";
            } else {
                EXPECT_LE(测试::出界(w.未裁框, 屏), 2) << 场景 << ": \"" << w.文 << "\" leaves the screen";
            }
        }
    }
}

// A flash, as WCAG 2.3.1 counts them: a pair of opposing changes of relative luminance of at least 0.1 where
// the darker state is below 0.8, over an area of a 4 × 4 grid's tile (a sixteenth of the screen, about the
// quarter of a 10° field the guideline names at this size). Tiles are sampled every third frame, 20 times
// a second, fast enough to see anything near the limit of three flashes a second.
struct 闪烁计 {
    static constexpr int 列 = 4, 行 = 4;
    std::array<double, 列 * 行> 极值{}; // the luminance at the last turn of each tile
    std::array<int, 列 * 行> 方向{};    // +1 rising, -1 falling, 0 not yet moved
    std::array<std::vector<int>, 列 * 行> 翻转帧;
    bool 有过 = false;

    void 看(const std::vector<uint32_t>& 像素, int 帧) {
        for (int t = 0; t < 列 * 行; ++t) {
            const double y = 平均亮度(像素, t);
            if (!有过) {
                极值[size_t(t)] = y;
                continue;
            }
            double& 前 = 极值[size_t(t)];
            const int 向 = y > 前 ? 1 : -1;
            if (std::abs(y - 前) >= 0.1 && std::min(y, 前) < 0.8) {
                if (向 != 方向[size_t(t)]) {
                    翻转帧[size_t(t)].push_back(帧);
                }
                方向[size_t(t)] = 向, 前 = y;
            } else if (向 == 方向[size_t(t)] && (向 > 0 ? y > 前 : y < 前)) {
                前 = y; // still going the same way: the turn is further on
            }
        }
        有过 = true;
    }
    // The most flashes of a tile within any 60 frames.
    int 每秒最多() const {
        int 最多 = 0;
        for (const auto& 帧们 : 翻转帧) {
            for (size_t i = 0; i < 帧们.size(); ++i) {
                size_t j = i;
                while (j < 帧们.size() && 帧们[j] - 帧们[i] < 60) {
                    ++j;
                }
                最多 = std::max(最多, int(j - i) / 2);
            }
        }
        return 最多;
    }
    static double 平均亮度(const std::vector<uint32_t>& 像素, int 块) {
        const int 宽 = 1280, 块宽 = 宽 / 列, 块高 = 720 / 行, x0 = 块 % 列 * 块宽, y0 = 块 / 列 * 块高;
        double 和 = 0;
        for (int y = y0; y < y0 + 块高; y += 4) {
            for (int x = x0; x < x0 + 块宽; x += 4) {
                const uint32_t v = 像素[size_t(y) * 宽 + size_t(x)];
                和 += 测试::相对亮度({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)});
            }
        }
        return 和 / double((块高 / 4) * (块宽 / 4));
    }
};

// With 减少晃动, no screen flashes more than three times a second in its first second, while it comes
// in, nor while an overlay opens over it.
TEST_F(每处, WithReducedMotionNoScreenFlashesMoreThanThreeTimesASecond) {
    启动([](eng::Preferences& 偏好) { 偏好.set_int(偏好键::减少晃动, 1); }, true);
    ASSERT_TRUE(背景::减少晃动);
    for (const 情形& 情形 : 情形们()) {
        const std::string& 场景 = 情形.名;
        进入(情形);
        闪烁计 计;
        for (int 帧 = 0; 帧 < 60; ++帧) {
            app->frame();
            if (帧 % 3 == 0) {
                const auto 像素 = app->frame_pixels();
                ASSERT_EQ(像素.size(), size_t(1280 * 720));
                计.看(像素, 帧);
            }
        }
        EXPECT_LE(计.每秒最多(), 3) << 场景;
    }
}

} // namespace
