// 后续卡组.
#include "run/follow_up_sets.h"

#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "run/follow_up_option.h"

#include <algorithm>

namespace {
// Ties each set number to a card list and a description, and edits the run's pool by whole sets.
// start hides the shared description, creates one option per set, lets 按钮 add its button and shows
// the opening hint; the options then call back into the static methods here.
constexpr const char* k后续卡组说明[后续卡组::套数] = {
    "以低费高攻低防的小单位为主，过牌较多，靠快攻取胜。",
    "以跳费为主，贴膜和防御较多，靠拖到后期用两位数攻防的大单位碾压取胜。",
    "一场时间事故把这些来自其他世界的访客带到了这里。<br>它们彼此之间毫无联动，也谈不上什么套路。",
    "你自己制作的DIY卡牌。<br>警告：开启此卡包后未通关或输掉游戏就删除DIY卡牌极易导致坏档！",
};
} // namespace

// Returns a reference to the live list in 背景. The static empty list keeps the reference valid for
// an unknown number, so adding or removing such a set changes nothing.
const std::vector<std::string>& 后续卡组::卡牌(int 位置) {
    static const std::vector<std::string> 无;
    switch (位置) {
    case 0:
        return 背景::草坪;
    case 1:
        return 背景::花园;
    case 2:
        return 背景::中立;
    case 3:
        return 背景::DIY卡牌;
    default:
        return 无;
    }
}

const char* 后续卡组::说明(int 位置) {
    return 位置 >= 0 && 位置 < 套数 ? k后续卡组说明[位置] : "";
}

void 后续卡组::加入小卡池(int 位置) {
    const auto& 牌 = 卡牌(位置);
    背景::小卡池.insert(背景::小卡池.end(), 牌.begin(), 牌.end());
}

void 后续卡组::移出小卡池(int 位置) {
    const auto& 牌 = 卡牌(位置);
    std::erase_if(背景::小卡池,
                  [&牌](const std::string& 名) { return std::ranges::find(牌, 名) != 牌.end(); });
}

void 后续卡组::start() {
    if (介绍) {
        介绍->enabled = false;
    }
    for (int i = 0; i < 套数; ++i) {
        新建后续卡组选项(world(), object(), i, 介绍);
    }
    if (按钮) {
        按钮(world(), object());
    }
    MessageCenter::Broadcast(消息::提示文字, std::string(开场提示));
}
