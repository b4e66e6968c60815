// 队列令牌: tokens of the animation queues and the waits built on them.
#include "battle/animation_queue.h"

#include "core/background.h"
#include "core/text_tools.h"

#include <algorithm>

namespace 队列令牌 {

std::string ID文字(float ID) {
    return 小数文字(ID);
}

int 新编号() {
    return ++背景::ID数;
}

std::string 战场令牌(float ID, std::string_view 动作) {
    return ID文字(ID) + std::string(动作);
}

std::string 编号令牌(std::string_view 动作) {
    return std::string(动作) + std::to_string(新编号());
}

bool 在队首(const 令牌队列& 队列, std::string_view 令牌) {
    return !队列.empty() && 队列.front() == 令牌;
}

void 移除(令牌队列& 队列, std::string_view 令牌) {
    // A token that is not queued is no error: the queue stays as it was.
    if (const auto it = std::ranges::find(队列, 令牌); it != 队列.end()) {
        队列.erase(it);
    }
}

void 移除单位令牌(令牌队列& 队列, float ID) {
    const std::string 前缀 = ID文字(ID);
    const auto 属于 = [&前缀](const std::string& t) {
        if (!t.starts_with(前缀) || t.size() == 前缀.size()) {
            return false;
        }
        // The character after the id decides: for unit 1, "1攻击" matches, but "1.5攻击" belongs to
        // another id. The first byte of a Chinese action word is never a digit or a point.
        const char 下一个 = t[前缀.size()];
        return 下一个 != '.' && (下一个 < '0' || 下一个 > '9');
    };
    std::erase_if(队列, 属于);
}

// The lambda owns the token's text but holds the queue by reference, so the queue must outlive the
// wait.
eng::Until 等到队首(const 令牌队列& 队列, std::string 令牌) {
    return {[&队列, 令牌 = std::move(令牌)] { return 在队首(队列, 令牌); }};
}

// Both heads are tested together; leading one queue is not enough.
eng::Until 等到队首(const 令牌队列& 甲, std::string 甲令牌, const 令牌队列& 乙, std::string 乙令牌) {
    return {
        [&甲, &乙, a = std::move(甲令牌), b = std::move(乙令牌)] { return 在队首(甲, a) && 在队首(乙, b); }};
}

eng::Until 等到清空(const 令牌队列& 队列) {
    return {[&队列] { return 队列.empty(); }};
}

} // namespace 队列令牌
