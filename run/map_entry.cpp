// 地图开局.
#include "run/map_entry.h"

#include "core/background.h"
#include "core/deferred_toast.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/log.h"
#include "run/follow_up_sets.h"
#include "run/run_seed.h"
#include "run/starter_decks.h"

namespace {

// Only the presence of a stored record is tested, so a damaged one counts as a run too.
bool 已有爬塔存档() {
    return !eng::App::current().prefs().get_string(偏好键::存档).empty();
}

void 开直开新局(std::optional<int> 种子) {
    背景::构筑 = 初始卡组::卡组(0);
    // 加入小卡池 appends, so cards left from an earlier run would stay in the pool without this.
    背景::小卡池.clear();
    for (int 位置 = 0; 位置 < 后续卡组::套数; ++位置) {
        后续卡组::加入小卡池(位置);
    }
    背景::整局效果.clear();
    背景::我方本体血量 = 30;
    背景::纸片 = 0;
    背景::玩家位置 = {};
    背景::第一次生成 = true;
    // Zero leaves the choice to 地图绘制器::start, which draws a fresh seed.
    背景::种子 = 种子.value_or(0);
}

} // namespace

局种子解析 解析局种子(const std::string& 值) {
    // The seed as the map shows it (up to 4294967295) is the same run as its signed 32-bit reading.
    auto n = 解析整数(值);
    if (!n) {
        // The second reading takes the unsigned form: 4294967295 becomes -1.
        n = 局种子::解析(值);
    }
    if (!n) {
        return {std::nullopt, std::string(局种子选项) + " 不是 32 位整数：“" + 值 + "”"};
    }
    if (*n == 0) {
        return {std::nullopt, std::string(局种子选项) + " 不能为 0（0 表示还没有种子）"};
    }
    return {n, ""};
}

void 应用局种子(int 种子) {
    if (已有爬塔存档()) {
        eng::log_info("已有进行中的爬塔，忽略 " + std::string(局种子选项));
        return;
    }
    // The seed waits here until the map starts, which keeps any seed other than zero.
    背景::种子 = 种子;
}

// A restored run returns early and keeps its seed. A damaged or absent one falls through to a new
// run, the damaged one with a notice.
void 准备直开地图(eng::World& 世界, std::optional<int> 种子) {
    switch (背景::读取存档()) {
    case 存档状态::已恢复:
        if (种子) {
            eng::log_info("已有进行中的爬塔，忽略 " + std::string(局种子选项));
        }
        return;
    case 存档状态::已损坏:
        延后提示(世界, 背景::存档损坏提示);
        break;
    case 存档状态::无存档:
        break;
    }
    开直开新局(种子);
}
