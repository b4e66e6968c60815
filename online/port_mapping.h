// 端口映射: while this program hosts a room, the home router is asked to forward the room's port, so that a
// player outside the home network can join. The asking runs on a thread of its own (UPnP first, then
// NAT-PMP) and never holds up a frame; the main thread only reads how far it got. The mapping has a lease
// that the thread renews, and it is removed when the room closes or the program ends, so a crash leaves it
// behind only until the lease runs out.
#pragma once

#include "online/router_way.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

struct 映射设置 {
    // The program turns this on when it has a window: headless runs (tests, tools) never touch a router.
    bool 询问路由器 = false;
    路由器位置 位置;
    // Past this the lobby says the port must be forwarded by hand (a late answer is still shown).
    int 限时毫秒 = 3000;
    int 租期秒 = 3600;
    // The end of the program waits this long at most for the removal.
    int 收尾毫秒 = 1000;
};

// What the main thread sees of the mapping of the current room.
struct 映射情况 {
    enum class 阶段 { 无, 不询问, 请求中, 已映射, 失败 };
    阶段 阶 = 阶段::无;
    uint16_t 端口 = 0;
    std::string 方式;       // "UPnP" or "NAT-PMP" once mapped
    std::string 局域网地址; // empty until known
    std::string 公网地址;
    uint16_t 公网端口 = 0;
    std::string 原因; // why it failed
};

class 端口映射 {
  public:
    端口映射() = default;
    // Removes the mapping, waiting at most 收尾毫秒.
    ~端口映射();
    端口映射(const 端口映射&) = delete;
    端口映射& operator=(const 端口映射&) = delete;

    // Called every frame with the port this side's room listens on (0 without a room): a new room starts
    // a mapping, a closed one has its mapping removed.
    void 跟随房间(uint16_t 端口);
    // Removes the current mapping on its thread; never waits.
    void 结束();
    映射情况 情况() const;
    // The mapping's keys of the "联机" dump section.
    void 写入导出(nlohmann::json& 表) const;

    // Taken by each mapping when it starts (tests point it at stand-in routers).
    映射设置 设置;

  private:
    struct 会话;
    static void 映射线程(std::shared_ptr<会话> s);
    static void 续租到结束(会话& s, 路由方式& 方式, int 租期秒, const std::string& 本机);

    std::shared_ptr<会话> 当前_;
    // The last ended mapping, until its removal is done: the next one waits for it, so that a removal
    // arriving late cannot undo a new mapping of the same port.
    std::shared_ptr<会话> 收尾中_;
    映射情况::阶段 已记录_ = 映射情况::阶段::无;
};

const char* 阶段名(映射情况::阶段 阶);
