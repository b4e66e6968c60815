// 地图绘制器.
#include "run/map_drawer.h"

#include "core/background.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "run/map_node.h"
#include "run/run_seed.h"

#include <algorithm>
#include <climits>

namespace {

using namespace 地图规格;

// Grid units, not scene units: this is the form in which 理论位置 and 背景::玩家位置 are compared. The depth
// is part of it, so a position with another z matches no node.
eng::Vec3 格位置(int 列, int 行) {
    return {float(列), float(行), 纵深};
}

bool 在节点上(const 地图蓝图& 图, eng::Vec3 位置) {
    return std::ranges::any_of(图.节点, [&](const 地图节点& 点) { return 格位置(点.列, 点.行) == 位置; });
}

// Zero stands for "no seed yet", so a run never keeps it.
int 新种子(eng::Random& 随机) {
    int 种子 = 0;
    while (种子 == 0) {
        种子 = 随机.range(INT_MIN, INT_MAX);
    }
    return 种子;
}

} // namespace

// The order matters. The seed must exist before the label and the blueprint use it, 第一次生成 must be
// read for the run's accounting before 画出蓝图 clears it, and the save comes last, once the seed and
// position are settled.
void 地图绘制器::start() {
    if (背景::种子 == 0) {
        背景::种子 = 新种子(world().random());
    }
    背景::关卡模式 = false;
    if (种子文字) {
        种子文字->text = (背景::本局.每日 ? "每日挑战 " + 背景::本局.日期 + " · " : std::string()) + "种子 " +
                         局种子::文字(背景::种子);
    }
    const double 现在 = world().time().time;
    if (背景::第一次生成) {
        背景::开始记录本局(现在);
    } else {
        背景::整局对账(现在);
    }
    const 地图蓝图 图 = 画出蓝图();
    for (const 地图节点& 点 : 图.节点) {
        生成端点(点, 图.boss名);
    }
    for (const 地图道路& 路 : 图.道路) {
        生成线段(路.起, 路.止);
    }
    背景::写入存档();
    if (eng::App::exists()) {
        // The section holds a plain pointer to the world, so that world must still exist whenever
        // a dump is taken.
        eng::App::current().add_dump_section("地图", [w = &world()] { return 导出(*w); });
    }
}

// A stored position that names no node of the seed's map (a save from another version, or edited) would
// leave nothing reachable: the run goes on from the first row of the same map, deck and scraps kept.
地图蓝图 地图绘制器::画出蓝图() {
    // The flag only marks first-row nodes as reachable and takes no part in the draws, so a
    // resumed run gets the same map as a new one.
    地图蓝图 图 = 生成地图蓝图(背景::种子, 背景::第一次生成);
    if (!背景::第一次生成 && !在节点上(图, 背景::玩家位置)) {
        eng::log_warning(std::string(位置无效警告) + "（种子 " + std::to_string(背景::种子) + "，位置 " +
                         小数文字(背景::玩家位置.x) + ", " + 小数文字(背景::玩家位置.y) + "）");
        背景::玩家位置 = {};
        // Passing true opens the first row again; without it no node would be reachable from the
        // cleared position.
        图 = 生成地图蓝图(背景::种子, true);
    }
    背景::第一次生成 = false;
    return 图;
}

void 地图绘制器::生成端点(const 地图节点& 点, const std::string& boss名) {
    eng::GameObject* o = world().instantiate(端点, 地图父节点);
    if (!o) {
        return;
    }
    // The scene position is the grid position spread by the spacing: column 2, row 3 lands at (4,
    // 9, -200). 理论位置 below keeps the unspread (2, 3, -200).
    o->transform.local_position = {float(点.列) * 列间隔, float(点.行) * 行间隔, 纵深};
    auto* 节 = o->get<地图端点>();
    if (!节) {
        return;
    }
    节->道路方向 = 点.道路方向;
    节->理论位置 = 格位置(点.列, 点.行);
    节->房间类型 = 点.房间类型;
    节->可到达 = 点.第一层;
    节->boss = 点.boss;
    节->音效 = 端点音效;
    if (点.boss) {
        节->boss名 = boss名;
    }
    if (节->SR) {
        // The boss's room type is the ordinary battle, so its picture has to come from the boss's
        // name instead.
        节->SR->set_picture(点.boss ? boss名 : 点.房间类型);
        节->SR->size = {0.8f, 0.8f};
    }
    if (点.boss) {
        调整boss尺寸(*o);
    }
}

void 地图绘制器::调整boss尺寸(eng::GameObject& o) const {
    auto* 图 = o.get<eng::SpriteRenderer>();
    if (!图) {
        return;
    }
    // Clearing the size set in 生成端点 lets world_size report the picture's own proportions.
    图->size = {};
    const eng::Vec2 原 = 图->world_size();
    if (原.x <= 0 || 原.y <= 0) {
        return;
    }
    // In the map's own units, which hang under a scaled anchor.
    const float 单位 = 地图父节点 ? 地图父节点->transform.lossy_scale().y : 1;
    const float W = boss宽占比 * 2 * world().camera().size * eng::Camera::kAspect / 单位;
    // The scale is the mean of the one that fits the width to W and the one that fits the height.
    // With W = 1.5, a 2 by 1 picture gets (0.75 + 1.5) / 2 = 1.125 and becomes 2.25 by 1.125, so
    // wide and tall pictures end up of similar weight.
    const float s = (W / 原.x + W / 原.y) / 2;
    图->size = {原.x * s, 原.y * s};
}

void 地图绘制器::生成线段(eng::Vec2 起, eng::Vec2 止) {
    eng::GameObject* o = world().instantiate(Line, 地图父节点);
    auto* 线 = o ? o->get<eng::LineRenderer>() : nullptr;
    if (!线) {
        return;
    }
    // The points are local to the parent and use the nodes' spacing, so roads stay joined to their
    // nodes as the map scrolls.
    线->world_space = false;
    线->points = {{起.x * 列间隔, 起.y * 行间隔, 纵深}, {止.x * 列间隔, 止.y * 行间隔, 纵深}};
}

nlohmann::json 地图绘制器::导出(eng::World& 世界) {
    if (世界.find_all<地图绘制器>().empty()) {
        return nullptr;
    }
    nlohmann::json 节点 = nlohmann::json::array();
    for (const 地图端点* 点 : 世界.find_all<地图端点>()) {
        // Positions are reported as grid columns and rows, not as spread scene coordinates.
        节点.push_back({{"列", int(点->理论位置.x)},
                        {"行", int(点->理论位置.y)},
                        {"房间类型", 点->房间类型},
                        {"道路方向", 点->道路方向},
                        {"可到达", 点->可到达},
                        {"已到达", 点->已到达},
                        {"boss", 点->boss}});
    }
    nlohmann::json boss名 = nullptr;
    for (const 地图端点* 点 : 世界.find_all<地图端点>()) {
        if (点->boss) {
            boss名 = 点->boss名;
        }
    }
    const auto& p = 背景::玩家位置;
    return {{"种子", 背景::种子}, {"玩家位置", {p.x, p.y}}, {"boss名", boss名}, {"节点", 节点}};
}
