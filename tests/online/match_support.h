// 联机对局夹具: one side of an online battle against a fake peer. The peer's lines go in through the
// connection's entry 联机::处理对局消息; what this side sends is captured from 战斗接口::联机发送. Two
// battles cannot share one process (the battle state is static), so the other side is written out as the
// lines its game would send.
#pragma once

#include "engine/log.h"
#include "online/enemy_hand_manager.h"
#include "online/match_protocol.h"
#include "online/online_state.h"
#include "tests/support/battle_fixture.h"

#include <string>
#include <vector>

namespace 测试 {

class 联机对局夹具 : public 战斗夹具 {
  protected:
    void SetUp() override {
        战斗夹具::SetUp();
        日志钩 = eng::add_log_sink([this](eng::LogLevel, std::string_view 行) { 日志.emplace_back(行); });
    }
    void TearDown() override {
        eng::remove_log_sink(日志钩);
        战斗夹具::TearDown();
        联机::恢复初值();
    }

    // A battle of the room's host (or, with 联机模式 2, of the joiner) with the match protocol in place.
    void 联机开战(开战选项 选项 = {}) {
        联机::恢复初值();
        if (选项.联机模式 == 0) {
            选项.联机模式 = 1;
        }
        开战(选项);
        联机对局::注册联机对局(世界());
        战斗接口::联机发送 = [this](const std::string& 行) { 发出.push_back(行); };
        敌方手牌管理::启动(世界());
    }
    void 收(const std::string& 行) { 联机::处理对局消息(行); }

    // A unit with the given id; 幽灵 marks a mirror of the peer's unit.
    单位& 放置(const std::string& 名字, int 格子, int 阵营, float ID) {
        const 卡牌数值 印 = 背景::查卡牌数值(名字);
        牌本体::牌桌.push_back(格子);
        单位* u = 生成单位(世界(), {名字, 格子, 阵营, 印.费用, 印.攻击力, 印.血量, ID});
        EXPECT_NE(u, nullptr);
        u->幽灵 = 阵营 == 单位::电脑方;
        帧();
        return *u;
    }
    单位* 按ID(float ID) {
        for (单位* u : 世界().find_all<单位>()) {
            if (u->ID == ID && u->阵营 != 单位::死亡阵营) {
                return u;
            }
        }
        return nullptr;
    }
    std::vector<std::string> 发出的(char 类) const {
        std::vector<std::string> 行;
        for (const auto& l : 发出) {
            if (!l.empty() && l[0] == 类) {
                行.push_back(l);
            }
        }
        return 行;
    }
    int 快照错误数() const {
        return int(std::ranges::count_if(
            日志, [](const std::string& l) { return l.starts_with("应用快照出错："); }));
    }
    static 联机::对局状态& 局() { return 联机::状态.对局; }

    std::vector<std::string> 发出;
    std::vector<std::string> 日志;

  private:
    int 日志钩 = 0;
};

} // namespace 测试
