// DIY卡牌工具: the walk over the segments of one effect text, the wait for a picked unit, and the hand-off
// of both to the battle.
#include "effects/effect_executor.h"

#include "battle/outside_links.h"
#include "battle/unit.h"
#include "core/pile_batch.h"
#include "effects/effect_parser.h"
#include "effects/effect_text.h"
#include "engine/log.h"
#include "hand/card.h"
#include "hand/diy_chain.h"

#include <exception>

namespace DIY卡牌工具 {
namespace {
enum class 段去向 { 继续, 等选择 };

std::string 连成效果(std::span<const std::string_view> 各段) {
    std::string 文本;
    for (std::string_view 段 : 各段) {
        if (!文本.empty()) {
            文本 += "，";
        }
        文本 += 段;
    }
    return 文本;
}

// One segment: its condition against the state of this moment, then its action. "选择单位" parks the
// segments after it for the pick.
解析结果<段去向> 执行段(效果执行器& 执行器, std::string_view 段, std::span<const std::string_view> 其后) {
    const auto 解析 = 解析效果段(段, 执行器.当前局面());
    if (!解析.成功()) {
        return 解析.错误();
    }
    const std::optional<动作>& 动 = 解析.值();
    if (!动) {
        return 段去向::继续;
    }
    if (动->种类 == 动词::选择单位) {
        效果执行器::待执行效果文本 = 连成效果(其后);
        执行器.执行指向();
        return 段去向::等选择;
    }
    if (auto 错误 = 执行器.执行动作(*动)) {
        return *std::move(错误);
    }
    return 段去向::继续;
}

// A handler of the broadcasts an action sends may throw; the segment then fails like any other.
解析结果<段去向> 稳妥执行段(效果执行器& 执行器, std::string_view 段, std::span<const std::string_view> 其后) {
    try {
        return 执行段(执行器, 段, 其后);
    } catch (const std::exception& 异常) {
        return 解析错误{异常.what()};
    }
}

eng::World* 所在世界(牌克隆体* 本牌, 单位* 当前单位) {
    return 本牌 ? &本牌->world() : 当前单位 ? &当前单位->world() : nullptr;
}
} // namespace

void 执行效果(std::string_view 效果文本, 牌克隆体* 本牌, 单位* 当前单位) {
    const std::vector<std::string_view> 各段 = 切分效果段(效果文本);
    if (各段.empty()) {
        return;
    }
    eng::World* 世界 = 所在世界(本牌, 当前单位);
    if (!世界) {
        eng::log_error("执行DIY卡牌效果出错：没有卡牌也没有单位，效果未执行");
        return;
    }
    const DIY连锁::层 层(*世界);
    if (!层.可以执行()) {
        return;
    }
    // Lays itself in on the way out, whichever way the walk ends.
    卡组插入批 插入批;
    for (size_t i = 0; i < 各段.size(); ++i) {
        if (i > 0 && DIY连锁::本帧超额(*世界)) {
            return;
        }
        效果执行器 执行器(*世界, 本牌, 当前单位, &插入批);
        const auto 去向 = 稳妥执行段(执行器, 各段[i], std::span(各段).subspan(i + 1));
        if (!去向.成功()) {
            eng::log_error("执行DIY卡牌效果出错（段：" + std::string(各段[i]) + "）：" + 去向.错误().消息);
        } else if (去向.值() == 段去向::等选择) {
            return;
        }
    }
}

void 选择回调(单位& 选中) {
    if (!效果执行器::待执行效果文本) {
        return;
    }
    // The rest may park itself again, so it leaves the static before it runs.
    const std::string 文本 = std::move(*效果执行器::待执行效果文本);
    效果执行器::待执行效果文本.reset();
    执行效果(文本, nullptr, &选中);
}

void 注册到战斗() {
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体* 本牌, 单位* 当前单位) {
        执行效果(文本, 本牌, 当前单位);
    };
    战斗接口::DIY选择回调 = 选择回调;
}
} // namespace DIY卡牌工具
