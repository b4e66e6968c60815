// MessageCenter: the game's one publish/subscribe bus of numbered messages (ids in core/message_ids.h).
#include "core/message_center.h"

#include "core/text_tools.h"
#include "engine/log.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
using 处理列表 = std::vector<消息处理>;

// Lives for the whole process, across scene loads, and is never cleared.
std::map<int, 处理列表>& _listeners() {
    // A local static is built on first use, so a subscription made during static initialisation
    // already finds the table.
    static std::map<int, 处理列表> 表;
    return 表;
}

// Merges several lambdas into one overload set, from which std::visit picks the one for the type
// held. A type added to 消息数据 needs a case in each conversion below.
template <class... F> struct 各类 : F... { using F::operator()...; };
// clang 14 does not deduce an aggregate's template arguments from its bases yet.
template <class... F> 各类(F...) -> 各类<F...>;
} // namespace

// As examples, 2.5 gives 2 and 3.5 gives 4; infinity and NaN give 0 without reaching the rounding.
int 转整数(const 消息数据& 数据) {
    return std::visit(各类{[](std::monostate) { return 0; }, [](int v) { return v; },
                           [](bool v) { return v ? 1 : 0; },
                           [](float v) { return std::isfinite(v) ? eng::round_half_even(v) : 0; },
                           [](const std::string& v) {
                               if (auto n = 解析整数(v)) {
                                   return *n;
                               }
                               eng::log_warning("消息数据无法转为整数：" + v);
                               return 0;
                           }},
                      数据);
}

std::string 转文字(const 消息数据& 数据) {
    return std::visit(各类{[](std::monostate) { return std::string(); },
                           [](int v) { return std::to_string(v); },
                           [](bool v) { return std::string(v ? "True" : "False"); },
                           [](float v) { return 小数文字(v); }, [](const std::string& v) { return v; }},
                      数据);
}

bool 转布尔(const 消息数据& 数据) {
    return std::visit(各类{[](std::monostate) { return false; }, [](int v) { return v != 0; },
                           [](bool v) { return v; }, [](float v) { return v != 0; },
                           [](const std::string& v) {
                               const auto t = 去除空白(v);
                               // Just these three spellings count as true, so the text "1" gives
                               // false although the int 1 gives true.
                               return t == "True" || t == "true" || t == "TRUE";
                           }},
                      数据);
}

float 转小数(const 消息数据& 数据) {
    // Text that isn't a number gives 0 here without the warning that 转整数 logs.
    return std::visit(各类{[](std::monostate) { return 0.f; }, [](int v) { return float(v); },
                           [](bool v) { return v ? 1.f : 0.f; }, [](float v) { return v; },
                           [](const std::string& v) { return 解析小数(v).value_or(0.f); }},
                      数据);
}

void 消息处理::调用(const 消息数据& 数据) const {
    // 保持 is not read again, but its lifetime matters: it holds the object until the handler
    // returns, even if the handler destroys its own receiver.
    const auto 保持 = 对象_.lock();
    调用_(数据);
}

void MessageCenter::Subscribe(int msgId, 消息处理 handler) {
    // Equal handlers are not merged: one subscribed twice is called twice and takes two calls of
    // Unsubscribe to remove.
    _listeners()[msgId].push_back(std::move(handler));
}

void MessageCenter::Unsubscribe(int msgId, const 消息处理& handler) {
    auto it = _listeners().find(msgId);
    if (it == _listeners().end()) {
        return;
    }
    auto& 列表 = it->second;
    const auto last = std::find(列表.rbegin(), 列表.rend(), handler);
    if (last != 列表.rend()) {
        // A reverse iterator's base() lies one element further on, hence the step first. In a list
        // A, B, A, removing A erases index 2 and leaves A, B.
        列表.erase(std::next(last).base());
    }
    if (列表.empty()) {
        _listeners().erase(it);
    }
}

void MessageCenter::Broadcast(int msgId, const 消息数据& data) {
    auto it = _listeners().find(msgId);
    if (it == _listeners().end()) {
        return;
    }
    // Handlers may subscribe or unsubscribe while they run, which could invalidate iterators into
    // the live list, so the loop walks a copy.
    const 处理列表 快照 = it->second;
    处理列表 留下;
    留下.reserve(快照.size());
    for (const auto& h : 快照) {
        // Checked just before each call, so a receiver destroyed by an earlier handler of this
        // same broadcast is skipped.
        if (h.接收者已销毁()) {
            continue;
        }
        h.调用(data);
        // Kept without a second check: a receiver that dies during its own call stays listed until
        // the next broadcast of this id.
        留下.push_back(h);
    }
    // A handler may have emptied and erased this id's list meanwhile, so `it` is not trusted here.
    if (留下.empty()) {
        _listeners().erase(msgId);
    } else {
        _listeners()[msgId] = std::move(留下);
    }
}

std::size_t MessageCenter::订阅数(int msgId) {
    auto it = _listeners().find(msgId);
    // Destroyed receivers still count until a broadcast drops them.
    return it == _listeners().end() ? 0 : it->second.size();
}
