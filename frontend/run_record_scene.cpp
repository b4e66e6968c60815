// 记录.
#include "frontend/run_record_scene.h"

#include "core/background.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/art_run_map.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"
#include "frontend/transition.h"
#include "run/run_seed.h"

#include <algorithm>
#include <ctime>

namespace {

// Shows the stored runs as a summary and a scrolling list. The scene builder reads the records
// once, 统计 condenses them into totals and 列表 picks the rows. Each row keeps its own record and, on
// release, puts it in 背景::上局 before moving to the end-of-run scene. The rows are children of the
// list object, which scrolls by moving itself and switches off rows outside its window.
constexpr float k行距 = 0.42f;

// A win beats a loss whatever the floor, so a win on floor 3 ranks above a loss on floor 9. With
// equal results the higher floor wins, and a full tie returns false.
bool 更好(const 局记录& a, const 局记录& b) {
    const bool 甲胜 = a.结果 == 局记录::胜利, 乙胜 = b.结果 == 局记录::胜利;
    return 甲胜 != 乙胜 ? 甲胜 : a.层数 > b.层数;
}

std::string 日子(int64_t 秒) {
    const std::time_t t = std::time_t(秒);
    std::tm 本地{};
    localtime_r(&t, &本地);
    // The format gives 11 characters, as in "03-07 09:05", so the buffer has room for them and the
    // terminator.
    char 字[24];
    std::strftime(字, sizeof 字, "%m-%d %H:%M", &本地);
    return 字;
}

std::string 行文字(const 局记录& r) {
    return 日子(r.结束) + "  种子 " + 局种子::文字(int(r.种子)) + "  " + r.结果 + "  第 " +
           std::to_string(r.层数) + " 层" + (r.每日 ? (r.重玩 ? "  每日（重玩）" : "  每日") : "");
}

std::string 百分比(int 胜, int 局) {
    // Adding half the divisor rounds to the nearest whole percent: 2 wins in 3 give (200 + 1) / 3
    // = 67. Zero games get a dash, which also avoids dividing by zero.
    return 局 == 0 ? "—" : std::to_string((胜 * 100 + 局 / 2) / 局) + "%";
}

std::string 汇总文字(const 记录页::汇总& 汇) {
    std::vector<std::string> 行 = {
        "局数 " + std::to_string(汇.局数) + " · 胜场 " + std::to_string(汇.胜场) + " · 最高第 " +
            std::to_string(汇.最高层) + " 层",
    };
    // In both tables of counts the pair holds the tries first and the wins second. Deck positions
    // count from 0 and are shown from 1.
    for (const auto& [位, 计] : 汇.卡组) {
        行.push_back("初始卡组 " + std::to_string(位 + 1) + "：" + std::to_string(计.first) + " 局，胜率 " +
                     百分比(计.second, 计.first));
    }
    行.push_back(汇.今日最佳 ? "今日每日挑战最佳：" + 汇.今日最佳->结果 + "，第 " +
                                   std::to_string(汇.今日最佳->层数) + " 层"
                             : std::string("今日每日挑战：还没有挑战"));
    for (const auto& [关, 计] : 汇.关卡) {
        行.push_back("关卡 " + std::to_string(关 / 100) + "-" + std::to_string(关 % 100) + "：尝试 " +
                     std::to_string(计.first) + " 次，胜 " + std::to_string(计.second) + " 次");
    }
    std::string 文;
    for (const auto& l : 行) {
        文 += l + "\n";
    }
    return 文;
}

eng::TextLabel& 写记录字(eng::World& 世界, const std::string& 文字, eng::Vec3 位置, float 字号,
                         eng::GameObject* 父 = nullptr) {
    auto& o = 世界.create("记录文字", 父);
    o.transform.local_position = 位置;
    auto& 字 = o.add<eng::TextLabel>();
    字.text = 文字;
    字.font_size = 字号;
    字.color = k纸上墨色;
    return 字;
}

void 搭建记录(eng::World& 世界) {
    放置场景基础(世界);
    auto& 纸 = 世界.create("笔记纸").add<eng::SpriteRenderer>();
    纸.set_picture(图名::笔记纸);
    纸.order_in_layer = -50;
    放置离开按钮(世界);
    const auto 全部 = eng::App::exists() ? 读取局记录(eng::App::current().data_dir()) : std::vector<局记录>{};
    写记录字(世界, "记录", {-6.2f, 4.6f, 0}, 6);
    写记录字(世界, 汇总文字(记录页::统计(全部, 局种子::今日日期())), {2.2f, 3.4f, 0}, 2.8f);

    auto& 列 = 世界.create("记录列表");
    列.add<记录列表>();
    const auto 行们 = 记录页::列表(全部);
    if (行们.empty()) {
        写记录字(世界, "还没有结束的一局。", {-6.2f, 3.1f, 0}, 3);
    }
    for (size_t i = 0; i < 行们.size(); ++i) {
        // Positions are relative to the list object, so moving that object scrolls all rows
        // together. Row 0 sits at 3.1 and row 2 at 2.26.
        auto& 字 = 写记录字(世界, 行文字(行们[i]), {-6.2f, 3.1f - k行距 * float(i), 0}, 2.6f, &列);
        字.align = eng::TextAlign::Left;
        auto& 盒 = 字.object().add<eng::BoxCollider>();
        盒.size = {8, k行距 * 0.9f};
        // The text starts at the object's position, so the box of width 8 is shifted by half to
        // cover 0 to 8. Its height of 0.9 rows leaves a gap between neighbours.
        盒.offset = {4, 0};
        字.object().add<记录行>().记录 = 行们[i];
    }
    if (eng::App::exists()) {
        // The records are read again at each dump, and the section is null when the list is not in
        // the world.
        eng::App::current().add_dump_section(记录页::场景名, [w = &世界] {
            return w->find("记录列表") ? 记录页::导出(读取局记录(eng::App::current().data_dir()))
                                       : nlohmann::json(nullptr);
        });
    }
}

} // namespace

namespace 记录页 {

汇总 统计(const std::vector<局记录>& 全部, const std::string& 今天) {
    汇总 汇;
    for (const 局记录& r : 全部) {
        const bool 胜 = r.结果 == 局记录::胜利;
        if (r.类型 == 局记录::关卡) {
            auto& 计 = 汇.关卡[r.关卡号];
            计.first += 1;
            计.second += 胜;
            // Level attempts are counted per level only; they stay out of the run totals, the deck
            // table and the daily best.
            continue;
        }
        汇.局数 += 1;
        汇.胜场 += 胜;
        汇.最高层 = std::max(汇.最高层, r.层数);
        auto& 计 = 汇.卡组[r.初始卡组];
        计.first += 1;
        计.second += 胜;
        // Because a tie is not better, the earlier record in the list stays as today's best.
        if (r.每日 && r.日期 == 今天 && (!汇.今日最佳 || 更好(r, *汇.今日最佳))) {
            汇.今日最佳 = r;
        }
    }
    return 汇;
}

std::vector<局记录> 列表(const std::vector<局记录>& 全部) {
    std::vector<局记录> 列;
    // Walks from the end, so the last stored record comes first. The limit counts the rows taken,
    // not the records skipped.
    for (auto it = 全部.rbegin(); it != 全部.rend() && int(列.size()) < 列表上限; ++it) {
        if (it->类型 == 局记录::爬塔) {
            列.push_back(*it);
        }
    }
    return 列;
}

nlohmann::json 导出(const std::vector<局记录>& 全部) {
    const 汇总 汇 = 统计(全部, 局种子::今日日期());
    nlohmann::json 列 = nlohmann::json::array();
    for (const 局记录& r : 列表(全部)) {
        列.push_back({{"种子", r.种子}, {"结果", r.结果}, {"层数", r.层数}, {"每日", r.每日}});
    }
    return {{"局数", 汇.局数}, {"胜场", 汇.胜场}, {"最高层", 汇.最高层}, {"列表", 列}};
}

} // namespace 记录页

void 记录行::on_pointer_up() {
    if (world().find("转场")) {
        return;
    }
    背景::上局 = 记录;
    转场到(world(), 背景::局终场景);
}

void 记录列表::update() {
    auto& p = object().transform.local_position;
    const int 行数 = int(object().children().size());
    // One wheel unit moves three rows, 1.26 units. The offset stays between 0 and the height of
    // the rows that exceeds the window, so a list that fits does not move.
    p.y = std::clamp(p.y - world().input().wheel() * 3 * k行距, 0.f,
                     std::max(0.f, float(行数) * k行距 - (顶 - 底)));
    for (eng::GameObject* 子 : object().children()) {
        const float y = 子->transform.local_position.y + p.y;
        // The 0.01 keeps float rounding from hiding a row that lies right on the top edge.
        子->set_active(y <= 顶 + 0.01f && y >= 底);
    }
}

void 注册记录场景(eng::World& 世界) {
    世界.register_scene(记录页::场景名, 搭建记录);
}
