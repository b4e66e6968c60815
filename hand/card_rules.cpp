// The lookup that every per-name card table shares (see card_rules.h).
#include "hand/card_rules.h"

#include <algorithm>

namespace 牌规则 {

const 条目* 查(std::span<const 条目> 表, std::string_view 名) {
    const auto 行 = std::ranges::find(表, 名, &条目::名);
    return 行 == 表.end() ? nullptr : &*行;
}

} // namespace 牌规则
