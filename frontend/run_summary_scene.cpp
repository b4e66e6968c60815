// 局终.
#include "frontend/run_summary_scene.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art_run_map.h"
#include "frontend/paper_button.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"
#include "run/map_generator.h"
#include "run/run_seed.h"

#include <algorithm>
#include <map>

namespace {

constexpr eng::Color k铅笔{0.23f, 0.23f, 0.23f, 0.75f};
constexpr eng::Color k红笔{0.75f, 0.22f, 0.17f, 0.95f};

eng::TextLabel& 写字(eng::World& 世界, const std::string& 文字, eng::Vec3 位置, float 字号,
                     eng::TextAlign 对齐 = eng::TextAlign::TopLeft, eng::Vec2 框 = {}) {
    auto& o = 世界.create("局终文字");
    o.transform.local_position = 位置;
    auto& 字 = o.add<eng::TextLabel>();
    字.text = 文字;
    字.font_size = 字号;
    字.align = 对齐;
    字.rect = 框;
    字.color = k纸上墨色;
    return 字;
}

// Serves for more than lines: the map's dots and the bars of the cost curve are also single
// strokes, made short and wide enough to look like filled boxes.
void 画线(eng::World& 世界, eng::Vec2 起, eng::Vec2 止, float 宽, eng::Color 色) {
    auto& 线 = 世界.create("局终线").add<eng::LineRenderer>();
    线.points = {{起.x, 起.y, 0}, {止.x, 止.y, 0}};
    线.start_width = 线.end_width = 宽;
    线.start_color = 线.end_color = 色;
}

std::string 结果标题(const 局记录& r) {
    if (r.结果 == 局记录::胜利) {
        return "胜利！通关了";
    }
    return r.结果 == 局记录::放弃 ? "放弃了这一局" : "失败……";
}

// "名 ×2、名" in the order the cards first appear; at most 最多 names, then how many more.
std::string 牌名单(const std::vector<std::string>& 牌, size_t 最多) {
    // A vector of pairs, not a map, keeps the order of first appearance. The cards 甲, 乙, 甲 become
    // "甲 ×2、乙".
    std::vector<std::pair<std::string, int>> 计;
    for (const auto& 名 : 牌) {
        auto it = std::ranges::find(计, 名, &std::pair<std::string, int>::first);
        // push_back returns nothing, so the increment is cast to void to give both branches of the
        // conditional the same type.
        it == 计.end() ? 计.push_back({名, 1}) : void(++it->second);
    }
    std::vector<std::string> 项;
    for (size_t i = 0; i < 计.size() && i < 最多; ++i) {
        项.push_back(计[i].first + (计[i].second > 1 ? " ×" + std::to_string(计[i].second) : ""));
    }
    std::string 文 = 项.empty() ? "无" : 连接(项, "、");
    // The number is the total of different names, including those listed: eight kinds with room
    // for six end in "等 8 种". Copies do not count towards it.
    if (计.size() > 最多) {
        文 += " 等 " + std::to_string(计.size()) + " 种";
    }
    return 文;
}

// The seed's map in pencil and the path taken over it in red, in the box centred on 中 of size 大小.
void 画小地图(eng::World& 世界, const 局记录& r, eng::Vec2 中, eng::Vec2 大小) {
    // The record holds the seed and the path but the roads are generated again here, so the
    // drawing fits the run only while the generator gives the same map for the same seed.
    const 地图蓝图 图 = 生成地图蓝图(int(r.种子), false);
    // Turns map columns and rows into a point in the box. Column 0 and row 9 fall on its centre,
    // and one row takes a seventeenth of the height: with a height of 7.2, row 10 lies about 0.42
    // above the centre.
    const auto 位置 = [&](float 列, float 行) {
        return eng::Vec2{中.x + 列 / 7 * 大小.x, 中.y + (行 - 9) / 17 * 大小.y};
    };
    for (const 地图道路& 路 : 图.道路) {
        画线(世界, 位置(路.起.x, 路.起.y), 位置(路.止.x, 路.止.y), 0.025f, k铅笔);
    }
    // Joins each point to the one before it, so a path of no points or one point draws no stroke.
    // Path entries hold the row first and the column second, while 位置 takes the column first,
    // hence the swapped indices.
    for (size_t i = 1; i < r.路径.size(); ++i) {
        const auto& a = r.路径[i - 1];
        const auto& b = r.路径[i];
        画线(世界, 位置(float(a[1]), float(a[0])), 位置(float(b[1]), float(b[0])), 0.07f, k红笔);
    }
    for (const 地图节点& 点 : 图.节点) {
        const eng::Vec2 p = 位置(float(点.列), float(点.行));
        // A stroke 0.08 long and 0.08 wide makes a square dot centred on the node. The visited
        // points below get a larger one of 0.14 in red.
        画线(世界, p - eng::Vec2{0.04f, 0}, p + eng::Vec2{0.04f, 0}, 0.08f, k铅笔);
    }
    for (const auto& 点 : r.路径) {
        const eng::Vec2 p = 位置(float(点[1]), float(点[0]));
        画线(世界, p - eng::Vec2{0.07f, 0}, p + eng::Vec2{0.07f, 0}, 0.14f, k红笔);
    }
    写字(世界, "走过的路", {中.x, 中.y - 大小.y / 2 - 0.15f, 0}, 2.4f, eng::TextAlign::Top);
}

void 画费用曲线(eng::World& 世界, const 局记录& r, eng::Vec2 左下) {
    const auto 曲线 = 局终::费用曲线(r.卡组);
    // At least 1, so an empty deck, whose slots are all zero, does not divide by zero below.
    const int 最高 = std::max(1, *std::ranges::max_element(曲线));
    for (int i = 0; i < 局终::曲线格数; ++i) {
        const float x = 左下.x + 0.45f * float(i);
        // Heights are relative to the fullest slot, which reaches 1.4. If that slot holds 4 cards,
        // a slot with 2 is drawn 0.7 high. Empty slots get no bar or count but keep their label.
        const float 高 = 1.4f * float(曲线[size_t(i)]) / float(最高);
        if (曲线[size_t(i)] > 0) {
            画线(世界, {x, 左下.y}, {x, 左下.y + 高}, 0.3f, {0.36f, 0.52f, 0.78f, 0.85f});
            写字(世界, std::to_string(曲线[size_t(i)]), {x, 左下.y + 高 + 0.05f, 0}, 2,
                 eng::TextAlign::Bottom);
        }
        写字(世界, i + 1 == 局终::曲线格数 ? "7+" : std::to_string(i), {x, 左下.y - 0.05f, 0}, 2,
             eng::TextAlign::Top);
    }
}

// Builds the whole page once from 背景::上局, which whoever opens this scene has to set beforehand;
// the run record's rows and a finished run thus share one page.
void 搭建局终(eng::World& 世界) {
    放置场景基础(世界);
    auto& 纸 = 世界.create("笔记纸").add<eng::SpriteRenderer>();
    纸.set_picture(图名::笔记纸);
    纸.order_in_layer = -50;
    // Works on a copy. Without a stored run the page is filled from a default record rather than
    // failing.
    const 局记录 r = 背景::上局.value_or(局记录{});
    const std::string 种子文字 = 局种子::文字(int(r.种子));

    写字(世界, 结果标题(r), {-6.2f, 4.5f, 0}, 6);
    std::vector<std::string> 行 = {
        "种子 " + 种子文字 + (r.每日 ? "（每日挑战 " + r.日期 + (r.重玩 ? "，重玩" : "") + "）" : ""),
        "到达第 " + std::to_string(r.层数) + " 层",
        "战斗胜场 " + std::to_string(r.胜场),
        "结束于 " + (r.终结.empty() ? std::string("—") : r.终结),
        "纸片 获得 " + std::to_string(r.纸片获得) + " · 花费 " + std::to_string(r.纸片花费),
        "加入的牌 " + 牌名单(r.加入, 6),
        "移除的牌 " + 牌名单(r.移除, 6),
        "用时 " + 局终::用时文字(r.用时),
    };
    for (size_t i = 0; i < 行.size(); ++i) {
        // Lines step down by 0.5 from 3.3, so the eighth stands at -0.2. A further line would come
        // closer to the deck list placed below.
        写字(世界, 行[i], {-6.2f, 3.3f - 0.5f * float(i), 0}, 3, eng::TextAlign::TopLeft, {0, 0});
    }
    放置纸条按钮(
        世界, "复制种子", {-0.2f, 3.1f, 0},
        [种子文字](纸条按钮&) {
            eng::set_clipboard_text(种子文字);
            MessageCenter::Broadcast(消息::提示文字, "已复制种子 " + 种子文字);
        },
        3);
    // The box is centred on the label: its top-left corner stands under the lines above.
    写字(世界, "最终卡组（" + std::to_string(r.卡组.size()) + " 张）" + 牌名单(r.卡组, 12),
         {-6.2f + 4.3f, -0.75f - 0.6f, 0}, 2.4f, eng::TextAlign::TopLeft, {8.6f, 1.2f});
    画费用曲线(世界, r, {-5.9f, -3.2f});
    写字(世界, "费用曲线", {-2.0f, -2.4f, 0}, 2.4f);
    画小地图(世界, r, {4.6f, 0.8f}, {3.2f, 7.2f});

    放置纸条按钮(世界, "同一种子再来", {-4.6f, -4.3f, 0}, [s = r.种子](纸条按钮& 钮) {
        钮.按下 = nullptr;
        背景::种子 = int(s);
        转场到(钮.world(), "初始卡组");
    });
    放置纸条按钮(世界, "新的一局", {0, -4.3f, 0}, [](纸条按钮& 钮) {
        钮.按下 = nullptr;
        // A seed of 0 means none is chosen, so the starter-deck screen opens with its seed field
        // empty.
        背景::种子 = 0;
        转场到(钮.world(), "初始卡组");
    });
    放置纸条按钮(世界, "标题", {4.6f, -4.3f, 0}, [](纸条按钮& 钮) {
        钮.按下 = nullptr;
        转场到(钮.world(), "开始界面");
    });
    if (eng::App::exists()) {
        // The section outlives this page, so it checks on each dump whether "笔记纸" still exists and
        // a run is stored, and gives null otherwise. It reads 背景::上局 at that moment, not the copy
        // drawn above.
        eng::App::current().add_dump_section("局终", [w = &世界] {
            return w->find("笔记纸") && 背景::上局 ? 局终::导出(*背景::上局) : nlohmann::json(nullptr);
        });
    }
}

} // namespace

namespace 局终 {

std::array<int, 曲线格数> 费用曲线(const std::vector<std::string>& 卡组) {
    std::array<int, 曲线格数> 曲线{};
    for (const auto& 名 : 卡组) {
        // The clamp keeps the index inside the array: a cost of 9 is counted in the last slot,
        // "7+", and a negative cost in slot 0. A card that appears twice counts twice.
        曲线[size_t(std::clamp(背景::查卡牌数值(名).费用, 0, 曲线格数 - 1))] += 1;
    }
    return 曲线;
}

// Fractions are cut off and negative times become zero. 725.9 gives 725, shown as "12 分 05 秒";
// there are no hours, so 3725 shows as "62 分 05 秒".
std::string 用时文字(double 秒) {
    const int 总 = std::max(0, int(秒));
    const std::string 余 = std::to_string(总 % 60);
    return std::to_string(总 / 60) + " 分 " + (余.size() < 2 ? "0" + 余 : 余) + " 秒";
}

// Starts from the record's own JSON, adds the two derived figures, and leaves out the start and
// end times, so the play time is the one duration shown as text.
nlohmann::json 导出(const 局记录& r) {
    nlohmann::json j = 记录JSON(r);
    j["费用曲线"] = 费用曲线(r.卡组);
    j["用时文字"] = 用时文字(r.用时);
    j.erase("开始");
    j.erase("结束");
    return j;
}

} // namespace 局终

void 注册局终场景(eng::World& 世界) {
    世界.register_scene(背景::局终场景, 搭建局终);
}
