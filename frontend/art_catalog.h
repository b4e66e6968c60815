// Every picture with a fixed name and the families named by a word (keyword icons, birds), for the
// generator, the gallery and the tests.
#pragma once

#include "frontend/art_painters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace 美术 {

// The keywords of the tooltip glossary; each has an icon "词条/<词>".
inline constexpr std::string_view k词条表[] = {
    "闪击", "钻地龙",   "光能", "狂热", "致命",     "游击", "固有", "奇巧", "独一无二",
    "投掷", "双重打击", "打出", "亡语", "回合开始", "抽取", "受击", "暴怒", "龙吼",
    "流放", "召唤",     "离场", "变形", "魅惑",     "发现", "复制", "前线", "黄油"};

// The battle, screen and story-scene pictures, in that order.
const std::vector<图条目>& 美术图表();

// What a picture name asks the painters for.
struct 图任务 {
    enum class 类 { 固定, 词条, 立绘, 鸟, 手牌, 单位, 提示框 };
    类 种 = 类::固定;
    std::string 参数; // the keyword, speaker, bird or card of the name
    const 图条目* 条 = nullptr;
    卡面信息 信息{};
    bool 夜 = false;
    int 宽 = 0, 高 = 0; // the pixels of a tooltip plate drawn to its text's size
};

// The speakers of a dialogue text, each once, in order of appearance: the portraits "立绘/<说话者>" the
// dialogue will ask for. Entries are "左说话者：…" or "右说话者：…".
std::vector<std::string> 对话说话者(std::string_view 文字);

// None for a name the art does not draw (and so the generator answers null).
std::optional<图任务> 解析图名(const std::string& 名, const 卡牌查询& 查询);

// The world size at scale 1 of the picture the art draws for a name, known without drawing it.
std::optional<eng::Vec2> 画幅(const std::string& 名, const 卡牌查询& 查询);

} // namespace 美术
