// The lookup that every per-name unit table shares (see unit_rules.h).
#include "battle/unit_rules.h"

#include "battle/unit.h"

#include <algorithm>

namespace 单位规则 {

const 条目* 查(std::span<const 条目> 表, std::string_view 名) {
    const auto 行 = std::ranges::find(表, 名, &条目::名);
    return 行 == 表.end() ? nullptr : &*行;
}

bool 按名执行(std::span<const 条目> 表, 单位& u) {
    const 条目* 行 = 查(表, u.名字);
    if (行) {
        行->做(u);
    }
    return 行 != nullptr;
}

} // namespace 单位规则
