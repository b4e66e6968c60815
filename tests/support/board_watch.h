// 棋盘监察: watches a battle frame by frame for what a player would see as a broken board, and keeps a
// report line for each fault it finds (each fault once):
//  - a frozen queue: the head of 动画队列, or of a unit's own queue, has not moved for 上限 frames, or
//    the other side's turn has been waiting on an empty queue that long. A choice the player still has to
//    make (a cursor, an overlay) may wait as long as the watcher is told the player takes;
//  - on a board at rest (no token in any queue), for a few frames running: a label that disagrees with its
//    unit's record, a dead unit still on a cell, a unit marked to leave that stays, occupied cells that
//    are not the cells of the units;
//  - every warning or error that reaches the log.
//
//   测试::棋盘监察 监察("seed 7");
//   每帧后 = [&] { 监察.看(世界()); };
//   …
//   EXPECT_TRUE(监察.问题().empty()) << 监察.报告();
#pragma once

#include "battle/animation_queue.h"
#include "battle/unit.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace 测试 {

class 棋盘监察 {
  public:
    static constexpr long long 上限 = 900; // 15 s: far beyond the longest single board animation
    static constexpr int 静止帧数 = 3;     // a number update queues itself a frame after its message

    static constexpr long long 不限 = 1LL << 60;

    // 玩家限期: how long the player may leave a choice open before the queue counts as frozen.
    explicit 棋盘监察(std::string 名, long long 玩家限期 = 3 * 上限)
        : 名_(std::move(名)), 玩家限期_(玩家限期) {
        日志_ = eng::add_log_sink([this](eng::LogLevel 级别, std::string_view 行) {
            if (级别 != eng::LogLevel::Info) {
                记("log: " + std::string(行));
            }
        });
    }
    ~棋盘监察() { eng::remove_log_sink(日志_); }
    棋盘监察(const 棋盘监察&) = delete;
    棋盘监察& operator=(const 棋盘监察&) = delete;

    // Call after every frame.
    void 看(const eng::World& 世界) {
        ++帧_;
        const auto& 队列 = 牌本体::动画队列;
        const std::string 头 = 队列.empty() ? "" : 队列.front();
        跟踪(战场头_, 头);
        if (!头.empty() && 头 != 队列令牌::冻结 && 帧_ - 战场头_.自 > 限期(头)) {
            记("动画队列 stuck at " + 头);
        }
        bool 静止 = 队列.empty();
        std::map<float, 队首> 新个体头;
        for (const 单位* u : 世界.find_all<单位>()) {
            const std::string 个体头 = u->个体动画队列.empty() ? "" : u->个体动画队列.front();
            静止 = 静止 && 个体头.empty();
            队首 记录 = 个体头_.contains(u->ID) ? 个体头_[u->ID] : 队首{"", 帧_};
            跟踪(记录, 个体头);
            if (!个体头.empty() && 帧_ - 记录.自 > 个体限期(个体头, 头)) {
                记(描述(*u) + ": own queue stuck at " + 个体头);
            }
            新个体头[u->ID] = 记录;
        }
        个体头_ = std::move(新个体头);
        空等自_ = 牌本体::回合阶段 == 2 && 队列.empty() ? (空等自_ < 0 ? 帧_ : 空等自_) : -1;
        if (空等自_ >= 0 && 帧_ - 空等自_ > 上限) {
            记("the other side's turn waits on an empty queue and never ends");
        }
        std::map<std::string, int> 仍在;
        for (const std::string& 问题 : 静止 ? 静止问题(世界) : std::vector<std::string>{}) {
            const int 帧数 = 持续_[问题] + 1;
            仍在[问题] = 帧数;
            if (帧数 == 静止帧数) {
                记(问题);
            }
        }
        持续_ = std::move(仍在);
    }

    const std::vector<std::string>& 问题() const { return 问题_; }
    std::string 报告() const {
        std::string 文;
        for (const auto& 行 : 问题_) {
            文 += 行 + "\n";
        }
        return 文;
    }

  private:
    struct 队首 {
        std::string 令牌;
        long long 自 = 0;
    };

    void 跟踪(队首& 记录, const std::string& 令牌) const {
        if (记录.令牌 != 令牌) {
            记录 = {令牌, 帧_};
        }
    }
    static bool 等玩家(const std::string& 令牌) { return 令牌.ends_with("指向") || 令牌.ends_with("选择"); }
    long long 限期(const std::string& 令牌) const { return 等玩家(令牌) ? 玩家限期_ : 上限; }
    // An attack, a move or a leave also waits for its battle-wide token, whose own wait is watched above;
    // behind a finished battle's freeze it waits for good.
    long long 个体限期(const std::string& 令牌, const std::string& 战场头) const {
        const bool 等战场 = 令牌.starts_with("攻击") || 令牌.starts_with("移动") || 令牌 == "离场";
        if (!等战场) {
            return 上限;
        }
        return 战场头 == 队列令牌::冻结 ? 不限 : std::max(3 * 上限, 限期(战场头) + 上限);
    }
    static std::string 描述(const 单位& u) {
        return u.名字 + " (id " + 队列令牌::ID文字(u.ID) + ", side " + std::to_string(u.阵营) + ", cell " +
               std::to_string(u.位置) + ")";
    }

    static std::vector<std::string> 静止问题(const eng::World& 世界) {
        std::vector<std::string> 问题;
        std::vector<int> 单位格;
        for (const 单位* u : 世界.find_all<单位>()) {
            if (u->阵营 == 单位::死亡阵营 || u->血量 <= 0) {
                问题.push_back(描述(*u) + ": dead but still on the board");
            } else if (u->阵营 != 1 && u->阵营 != 2) {
                问题.push_back(描述(*u) + ": marked to leave but stays");
            } else {
                单位格.push_back(u->位置);
                if (u->所示攻击力() != u->攻击力 || u->所示血量() != u->血量) {
                    问题.push_back(描述(*u) + ": shows " + std::to_string(u->所示攻击力()) + "/" +
                                   std::to_string(u->所示血量()) + ", its record says " +
                                   std::to_string(u->攻击力) + "/" + std::to_string(u->血量));
                }
            }
        }
        auto 牌桌 = 牌本体::牌桌;
        std::ranges::sort(牌桌);
        std::ranges::sort(单位格);
        if (牌桌 != 单位格) {
            问题.push_back("occupied cells " + 列出(牌桌) + " but units stand on " + 列出(单位格));
        }
        return 问题;
    }
    static std::string 列出(const std::vector<int>& 格们) {
        std::string 文 = "[";
        for (int 格 : 格们) {
            文 += (文.size() > 1 ? " " : "") + std::to_string(格);
        }
        return 文 + "]";
    }

    // Each fault once (the first time it is seen), with the frame it was seen at.
    void 记(const std::string& 问题) {
        if (std::ranges::find(已记_, 问题) != 已记_.end()) {
            return;
        }
        已记_.push_back(问题);
        问题_.push_back(名_ + ", frame " + std::to_string(帧_) + ": " + 问题);
    }

    std::string 名_;
    long long 玩家限期_;
    int 日志_ = 0;
    long long 帧_ = 0;
    队首 战场头_;
    std::map<float, 队首> 个体头_;
    long long 空等自_ = -1;
    std::map<std::string, int> 持续_; // faults of the board at rest, by the frames they have lasted
    std::vector<std::string> 已记_;
    std::vector<std::string> 问题_;
};

} // namespace 测试
