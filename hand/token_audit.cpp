// 令牌审计: which owner a battle-wide token names, and whether it is still there.
#include "hand/token_audit.h"

#include "battle/targeting_cursor.h"
#include "battle/unit.h"
#include "engine/world.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace 令牌审计 {
namespace {

// Filters the queue down to tokens that look owned but that no component claims. The text is
// tested for its shape first, and only then are the world's components searched for an owner. Ids
// are not parsed: a unit's possible tokens are rebuilt and compared, while cursors and pick
// overlays are asked for their own.
constexpr std::array<std::string_view, 3> 单位动作 = {"攻击", "移动", "离场"};
constexpr std::array<std::string_view, 5> 有主动作 = {"攻击", "移动", "离场", "指向", "选择"};

// An owner's id followed by one of the owners' action words.
bool 有主(std::string_view 令牌) {
    const size_t 数位 = 令牌.find_first_not_of("0123456789");
    // Needs at least one leading digit and an exact action word after the digits: "12攻击" passes,
    // while "攻击", "12" and "12攻击x" do not.
    return 数位 != 0 && 数位 != std::string_view::npos &&
           std::ranges::find(有主动作, 令牌.substr(数位)) != 有主动作.end();
}

bool 是其令牌(const eng::Component& c, const std::string& 令牌) {
    if (const auto* u = dynamic_cast<const 单位*>(&c)) {
        return std::ranges::any_of(
            单位动作, [&](std::string_view 动作) { return 队列令牌::战场令牌(u->ID, 动作) == 令牌; });
    }
    if (const auto* 标 = dynamic_cast<const 指向*>(&c)) {
        return 标->令牌() == 令牌;
    }
    if (const auto* 选 = dynamic_cast<const 卡组选卡*>(&c)) {
        return 选->令牌() == 令牌;
    }
    return false;
}

bool 主人还在(const eng::World& 世界, const std::string& 令牌) {
    return std::ranges::any_of(世界.objects(), [&](const auto& o) {
        return std::ranges::any_of(o->components(), [&](const auto& c) { return 是其令牌(*c, 令牌); });
    });
}

} // namespace

std::vector<std::string> 无主令牌(const eng::World& 世界, const 令牌队列& 队列) {
    std::vector<std::string> 无主;
    for (const std::string& t : 队列) {
        if (有主(t) && !主人还在(世界, t)) {
            // Queue order is kept, and a token queued twice is reported twice.
            无主.push_back(t);
        }
    }
    return 无主;
}

} // namespace 令牌审计
