// 战果横幅: the wording table, the sheet with its three labels, and the wait for a click or the time.
#include "frontend/result_banner.h"

#include "core/background.h"
#include "core/pref_keys.h"
#include "decks/deck_rules.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"

#include <algorithm>

namespace {

// Above the turn banner, below the toasts: the toast of the result stays readable above the sheet.
constexpr int k战果画布层序 = 950;
constexpr eng::Vec2 k纸尺寸{7.6f, 3.9f};
// With a height of 3.9 the sheet spans from -2.7 to 1.2, and the label offsets below are measured
// from this centre.
constexpr float k纸中心高 = -0.75f;
constexpr eng::Color k胜利色{0.7f, 0.16f, 0.1f, 1};
constexpr eng::Color k提示色{0.25f, 0.23f, 0.21f, 1}; // pencil grey, still 4.5:1 on the sheet

using 种 = 战斗结果::种类;

// The cards the next level adds to the ones unlocked so far, in the order the configuration names them.
std::vector<std::string> 新解锁卡牌(std::string_view 配置, int 旧进度, int 新进度) {
    // The old list stays unfiltered because it only serves to exclude names; the filter for cards
    // matters on the new list alone.
    const auto 旧 = 构筑规则::解析关卡配置(配置, 旧进度).已解锁;
    std::vector<std::string> 新;
    for (const auto& 名 : 构筑规则::只留卡牌(构筑规则::解析关卡配置(配置, 新进度).已解锁)) {
        if (std::ranges::find(旧, 名) == 旧.end()) {
            新.push_back(名);
        }
    }
    return 新;
}

// Without a running app there are no preferences to ask, and the answer is false.
bool 全卡已解锁() {
    return eng::App::exists() && eng::App::current().prefs().get_int(偏好键::全卡解锁, 0) == 1;
}

std::string 顿号连接(const std::vector<std::string>& 名) {
    std::string 出;
    for (const auto& n : 名) {
        if (!出.empty()) {
            出 += "、";
        }
        出 += n;
    }
    return 出;
}

std::vector<std::string> 关卡胜利行(const 战斗结果& 结果, std::string_view 配置) {
    std::vector<std::string> 行{"通过关卡：" + 战果文字::关卡名(结果.关卡)};
    const int 下一关 = 结果.关卡 + 1;
    // After level 102 this looks up 103. If the configuration has no such level, only the line for
    // the passed level is shown.
    if (!构筑规则::解析关卡配置(配置, 下一关).找到) {
        return 行;
    }
    行.push_back("解锁关卡：" + 战果文字::关卡名(下一关));
    // A player who already has every card gains none from the level, so the list stays empty and
    // its line is left out.
    const auto 卡牌 = 全卡已解锁() ? std::vector<std::string>{} : 新解锁卡牌(配置, 结果.关卡, 下一关);
    if (!卡牌.empty()) {
        行.push_back("解锁卡牌：" + 顿号连接(卡牌));
    }
    return 行;
}

std::vector<std::string> 试炼胜利行(const 战斗结果& 结果) {
    std::vector<std::string> 行{"获得纸片：" + std::to_string(结果.纸片获得) + "片",
                                "现有纸片：" + std::to_string(结果.纸片现有) + "片"};
    if (!结果.获得卡牌.empty()) {
        行.push_back("获得卡牌：" + 顿号连接(结果.获得卡牌));
    }
    行.push_back("本体血量：" + std::to_string(结果.本体血量) + "（带入之后的战斗）");
    return 行;
}

std::vector<std::string> 胜利行(const 战斗结果& 结果, std::string_view 配置) {
    switch (结果.情形) {
    case 种::教程:
        return {"新手教程完成"};
    case 种::关卡:
        return 关卡胜利行(结果, 配置);
    case 种::试炼:
        return 试炼胜利行(结果);
    case 种::通关:
        return {"试炼通关！这次试炼到此结束"};
    // A win of this kind leaves the switch with no lines, and the banner then shows its title
    // without body text.
    case 种::其他:
        break;
    }
    return {};
}

std::vector<std::string> 失败行(const 战斗结果& 结果) {
    std::vector<std::string> 行;
    switch (结果.情形) {
    case 种::教程:
        行.push_back("新手教程未完成，再试一次吧");
        break;
    case 种::关卡:
        行.push_back("关卡" + 战果文字::关卡名(结果.关卡) + "未通过，再试一次吧");
        break;
    case 种::试炼:
    case 种::通关:
    case 种::其他:
        行.push_back("这次试炼到此结束");
        break;
    }
    // This line is added for any kind of defeat, after the one chosen above, since it depends on
    // the flag and not on the kind.
    if (结果.存档已清除) {
        行.push_back("试炼存档已清除");
    }
    return 行;
}

// A list of names wraps between two names, never inside one ("双重射/手").
std::string 名单不断行(std::string_view 行) {
    constexpr std::string_view 顿号 = "、";
    std::string 出 = "<nobr>";
    // Each round closes the unbreakable span before the separator and opens a new one after it,
    // then cuts off what was handled. "甲、乙" becomes "<nobr>甲</nobr>、<nobr>乙</nobr>", while a line
    // without a separator is wrapped as a whole.
    for (size_t 处; (处 = 行.find(顿号)) != std::string_view::npos; 行.remove_prefix(处 + 顿号.size())) {
        出 += std::string(行.substr(0, 处)) + "</nobr>、<nobr>";
    }
    return 出 + std::string(行) + "</nobr>";
}

// Gives the first banner in the world or null; both the check against a second banner and the dump
// section rely on it.
战果横幅* 找横幅(eng::World& 世界) {
    const auto 全部 = 世界.find_all<战果横幅>();
    return 全部.empty() ? nullptr : 全部.front();
}

eng::TextLabel& 加字(eng::GameObject& 父, const char* 名, float y, float 字号, eng::FontFace 字体) {
    eng::GameObject& o = 父.world().create(名, &父);
    // The small step in depth and the order of 1 below set the text apart from the sheet, which
    // keeps its default order.
    o.transform.local_position = {0, y, -0.01f};
    auto& 标签 = o.add<eng::TextLabel>();
    标签.font_size = 字号;
    标签.align = eng::TextAlign::Center;
    标签.face = 字体;
    标签.color = k纸上墨色;
    标签.sorting_layer = "UI";
    标签.order_in_layer = 1;
    return 标签;
}

} // namespace

std::string 战果文字::关卡名(int 进度) {
    return std::to_string(进度 / 100) + "-" + std::to_string(进度 % 100);
}

std::string 战果文字::标题(const 战斗结果& 结果) {
    return 结果.胜利 ? 胜利标题 : 失败标题;
}

std::vector<std::string> 战果文字::行(const 战斗结果& 结果, std::string_view 配置) {
    return 结果.胜利 ? 胜利行(结果, 配置) : 失败行(结果);
}

void 战果横幅::start() {
    出现时刻_ = world().time().time;
    if (标题文字) {
        标题文字->text = 标题;
        // The colour follows the title's text, not a separate flag: a title that differs from 胜利标题
        // in any character gets the plain ink.
        标题文字->color = 标题 == 战果文字::胜利标题 ? k胜利色 : k纸上墨色;
    }
    if (正文文字) {
        std::string 正文;
        for (const auto& l : 行) {
            if (!正文.empty()) {
                正文 += '\n';
            }
            // Escaping has to come first. Done the other way round, it would also escape the nobr
            // tags that are added here, and they would show as text.
            正文 += 名单不断行(eng::escape_rich_text(l));
        }
        正文文字->text = 正文;
    }
    if (eng::App::exists()) {
        // The section captures the world and looks the banner up at each dump, instead of keeping
        // a pointer to this component. Once the banner is gone, the section yields null.
        eng::App::current().add_dump_section("战果", [w = &world()]() -> nlohmann::json {
            const 战果横幅* 横 = 找横幅(*w);
            return 横 ? 横->导出() : nlohmann::json();
        });
    }
}

void 战果横幅::update() {
    if (已离开_) {
        return;
    }
    const double 已过 = world().time().time - 出现时刻_;
    const auto& 输入 = world().input();
    const bool 按下 = 输入.button_down(0) || 输入.key_down(eng::Key::Return);
    // A press at 0.2 seconds does nothing, one at 0.4 or later leaves, and at 3 seconds the banner
    // leaves without a press.
    if (已过 >= 停留秒数 || (已过 >= 最短秒数 && 按下)) {
        离开();
    }
}

// The sheet stays while the curtain closes over it: the board never shows bare before the next screen.
void 战果横幅::离开() {
    // Set before the transition is requested, so that later updates return early and do not
    // request it again while the sheet is still there.
    已离开_ = true;
    转场到(world(), 下一场景);
}

nlohmann::json 战果横幅::导出() const {
    return {{"标题", 标题}, {"行", 行}, {"下一场景", 下一场景}, {"已离开", 已离开_}};
}

void 放置战果横幅(eng::World& 世界, const 战斗结果& 结果, const std::string& 场景) {
    if (找横幅(世界)) {
        return;
    }
    const auto 配置 = 世界.resources().text("关卡配置文件");
    eng::GameObject& 层 = 世界.create("战果横幅层");
    层.add<eng::Canvas>().order = k战果画布层序;
    eng::GameObject& o = 世界.create("战果横幅", &层);
    o.transform.local_position = {0, k纸中心高, 0};
    auto& 纸 = o.add<eng::SpriteRenderer>();
    纸.set_picture(提示框图名(int(k纸尺寸.x * 100), int(k纸尺寸.y * 100)));
    纸.size = k纸尺寸;
    纸.sorting_layer = "UI";
    auto& 横 = o.add<战果横幅>();
    // start() copies the title and the lines into the labels, so these fields and the two label
    // pointers must be filled in before it runs.
    横.标题 = 战果文字::标题(结果);
    // If the configuration text could not be read, an empty view stands in for it, and the banner
    // is still built.
    横.行 = 战果文字::行(结果, 配置.bytes ? std::string_view(*配置.bytes) : std::string_view{});
    横.下一场景 = 场景;
    横.标题文字 = &加字(o, "标题", 1.2f, 9, eng::FontFace::Title);
    auto& 正文 = 加字(o, "正文", -0.3f, 背景::正文字号(3.3f), eng::FontFace::Body);
    正文.rect = {k纸尺寸.x - 0.8f, 1.8f};
    // A long list of cards shrinks to fit the box, 6.8 wide and 1.8 high, down to size 2; a short
    // one keeps the size it was created with, which is the maximum.
    正文.auto_size = true;
    正文.min_size = 2;
    正文.max_size = 正文.font_size;
    横.正文文字 = &正文;
    auto& 提示 = 加字(o, "继续", -1.6f, 2.4f, eng::FontFace::Body);
    提示.text = 战果文字::继续提示;
    提示.color = k提示色;
}
