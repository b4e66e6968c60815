// 端口映射: the mapping's thread, its lease and its removal.
#include "online/port_mapping.h"

#include "core/text_tools.h"
#include "engine/log.h"
#include "engine/net.h"
#include "online/room_address.h"
#include "online/transport.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs one router request per hosted room on a detached thread and lets the main thread poll its
// progress. 跟随房间 creates a session and shares it with 映射线程, which waits for the predecessor, asks
// the router, renews until told to end, removes the mapping and calls 完结. Both threads read the
// const fields without locking, while 情况 and the two flags are guarded by 锁, with 变化 announcing
// the flags. 结束 moves the session from 当前_ to 收尾中_, where the next session or the destructor waits
// for it.
struct 端口映射::会话 {
    会话(const 映射设置& 设, uint16_t 口, std::shared_ptr<会话> 前)
        : 设置(设), 端口(口), 开始毫秒(eng::ticks_ms()), 前一个(std::move(前)) {
        情况.阶 = 设置.询问路由器 ? 映射情况::阶段::请求中 : 映射情况::阶段::不询问;
        情况.端口 = 口;
    }
    const 映射设置 设置;
    const uint16_t 端口;
    const uint64_t 开始毫秒;
    std::shared_ptr<会话> 前一个;

    mutable std::mutex 锁;
    std::condition_variable 变化;
    映射情况 情况;
    bool 要结束 = false;
    bool 已完结 = false;

    void 记局域网地址(const std::string& 地址) {
        std::lock_guard l(锁);
        情况.局域网地址 = 地址;
    }
    bool 该结束() const {
        std::lock_guard l(锁);
        return 要结束;
    }
    // True when the end was asked for within 毫秒.
    bool 等结束(uint64_t 毫秒) {
        std::unique_lock l(锁);
        // The predicate is tested before sleeping as well, so an end requested earlier returns at
        // once instead of being missed.
        return 变化.wait_for(l, std::chrono::milliseconds(毫秒), [&] { return 要结束; });
    }
    bool 等完结(uint64_t 毫秒) {
        std::unique_lock l(锁);
        return 变化.wait_for(l, std::chrono::milliseconds(毫秒), [&] { return 已完结; });
    }
    // What the router answered; an address it saw replaces 本机's.
    void 记下(const 映射答复& 答, const char* 方式, const std::string& 本机) {
        std::lock_guard l(锁);
        情况.阶 = 答.成功 ? 映射情况::阶段::已映射 : 映射情况::阶段::失败;
        情况.原因 = 答.原因;
        // A failure leaves 方式 and the addresses as they were, so a failed renewal changes only the
        // stage and the reason.
        if (答.成功) {
            情况.方式 = 方式;
            情况.局域网地址 = 答.局域网地址.empty() ? 本机 : 答.局域网地址;
            情况.公网地址 = 答.公网地址;
            情况.公网端口 = 答.公网端口;
        }
    }
    void 请结束() {
        std::lock_guard l(锁);
        要结束 = true;
        变化.notify_all();
    }
    void 完结() {
        std::lock_guard l(锁);
        已完结 = true;
        变化.notify_all();
    }
};

namespace {

using 找法 = std::function<std::unique_ptr<路由方式>(std::string& 原因)>;

// UPnP first, then NAT-PMP, each while time is left: the way that mapped the port, or none with every
// reason in 答.原因.
std::unique_ptr<路由方式> 求映射(const std::vector<找法>& 找法们, uint16_t 端口, int 租期秒, uint64_t 截止,
                                 const std::function<bool()>& 该结束, 映射答复& 答) {
    std::vector<std::string> 原因;
    for (const auto& 找 : 找法们) {
        if (该结束() || eng::ticks_ms() >= 截止) {
            break;
        }
        std::string 为何;
        if (auto 方式 = 找(为何)) {
            答 = 方式->映射(端口, 租期秒, 截止);
            if (答.成功) {
                return 方式;
            }
            为何 = 答.原因;
        }
        原因.push_back(std::move(为何));
    }
    // The list is empty only when the loop broke before its first attempt, since each failed
    // attempt adds an entry.
    答.原因 = 原因.empty() ? "时间到了" : 连接(原因, "；");
    return nullptr;
}

} // namespace

void 端口映射::映射线程(std::shared_ptr<会话> s) {
    // The old mapping is done at most its time limit and its removal's wait after it was ended.
    if (s->前一个) {
        s->前一个->等完结(uint64_t(s->前一个->设置.限时毫秒 + s->前一个->设置.收尾毫秒));
        // Dropping the link lets the old session be freed; kept, it would hold the whole chain of
        // earlier rooms in memory.
        s->前一个.reset();
    }
    const std::string 本机 = 本机IP();
    s->记局域网地址(本机);
    if (!s->设置.询问路由器) {
        s->完结();
        return;
    }
    const auto& 设 = s->设置;
    const std::vector<找法> 找法们 = {[&](std::string& 为何) { return 找UPnP路由(设.位置, 为何); },
                                      [&](std::string& 为何) { return 找NATPMP网关(设.位置, 为何); }};
    映射答复 答;
    // The deadline counts from the session's creation, so waiting for the predecessor uses it up:
    // 1000 ms spent there leaves 2000 of the default 3000.
    const auto 方式 = 求映射(
        找法们, s->端口, 设.租期秒, s->开始毫秒 + uint64_t(设.限时毫秒), [&] { return s->该结束(); }, 答);
    s->记下(答, 方式 ? 方式->名字() : "", 本机);
    if (方式) {
        续租到结束(*s, *方式, 答.租期秒 > 0 ? 答.租期秒 : 设.租期秒, 本机);
        方式->删除(s->端口, eng::ticks_ms() + uint64_t(设.收尾毫秒));
    }
    // Signalled after 删除 has returned, because waiters take it as leave to go on.
    s->完结();
}

// Renewed at half the lease the router granted last, so it never runs out while the room is open.
void 端口映射::续租到结束(会话& s, 路由方式& 方式, int 租期秒, const std::string& 本机) {
    // Seconds times 500 is half the lease in milliseconds: 3600 s gives 1,800,000 ms, or 30
    // minutes.
    while (!s.等结束(uint64_t(租期秒) * 500)) {
        映射答复 答 = 方式.映射(s.端口, s.设置.租期秒, eng::ticks_ms() + uint64_t(s.设置.限时毫秒));
        if (!答.成功) {
            答.原因 = "续租失败：" + 答.原因;
        } else if (答.租期秒 > 0) {
            租期秒 = 答.租期秒;
        }
        s.记下(答, 方式.名字(), 本机);
    }
}

端口映射::~端口映射() {
    结束();
    if (收尾中_) {
        收尾中_->等完结(uint64_t(收尾中_->设置.收尾毫秒));
    }
}

void 端口映射::跟随房间(uint16_t 端口) {
    if (端口 != (当前_ ? 当前_->端口 : 0)) {
        结束();
        if (端口 != 0) {
            // 结束 must run first: it fills 收尾中_, which is handed over here and left null.
            当前_ = std::make_shared<会话>(设置, 端口, std::move(收尾中_));
            std::thread(映射线程, 当前_).detach();
        }
    }
    const 映射情况 q = 情况();
    // Called every frame, so only a change of stage gets logged.
    if (q.阶 == 已记录_) {
        return;
    }
    已记录_ = q.阶;
    if (q.阶 == 映射情况::阶段::已映射) {
        eng::log_info("端口映射：" + q.方式 + " 把公网 " + 地址文字(q.公网地址, q.公网端口) +
                      " 转发到本机端口 " + std::to_string(q.端口));
    } else if (q.阶 == 映射情况::阶段::失败) {
        eng::log_warning("端口映射：路由器没有转发端口 " + std::to_string(q.端口) + "（" + q.原因 + "）");
    }
}

void 端口映射::结束() {
    if (当前_) {
        当前_->请结束();
        收尾中_ = std::move(当前_);
    }
}

映射情况 端口映射::情况() const {
    if (!当前_) {
        return {};
    }
    std::lock_guard l(当前_->锁);
    映射情况 q = 当前_->情况;
    // The timeout is applied to the copy only; the session stays 请求中, so a late answer can still
    // replace it.
    if (q.阶 == 映射情况::阶段::请求中 &&
        eng::ticks_ms() - 当前_->开始毫秒 >= uint64_t(当前_->设置.限时毫秒)) {
        q.阶 = 映射情况::阶段::失败;
        q.原因 = "路由器" + std::to_string(当前_->设置.限时毫秒) + "毫秒内没有答复";
    }
    return q;
}

void 端口映射::写入导出(nlohmann::json& 表) const {
    const 映射情况 q = 情况();
    表["端口映射"] = 阶段名(q.阶);
    表["映射方式"] = q.方式;
    表["局域网地址"] = q.局域网地址.empty() ? "" : 地址文字(q.局域网地址, q.端口);
    表["公网地址"] = q.公网地址.empty() ? "" : 地址文字(q.公网地址, q.公网端口);
    表["映射原因"] = q.原因;
}

const char* 阶段名(映射情况::阶段 阶) {
    // In the order of the enumeration.
    constexpr const char* 名[] = {"无", "不询问", "请求中", "已映射", "失败"};
    return 名[size_t(阶)];
}
