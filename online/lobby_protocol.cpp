// 联机: the deck builder's side of the match protocol: the peer's deck list, bans, the ready handshake,
// the results and the way back to the deck builder. Everything the peer sends is untrusted: a line that is
// not one of the known forms changes nothing and is counted, and peer text shown on screen is escaped.
#include "online/online_state.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/log.h"
#include "engine/rich_text.h"
#include "engine/utf8.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <utility>

namespace {

constexpr long long k记录丢弃行数 = 20;

void 提示(const std::string& 文本) {
    MessageCenter::Broadcast(消息::提示文字, 文本);
}

void 刷新构筑() {
    if (联机::状态.刷新构筑) {
        联机::状态.刷新构筑();
    }
}

// Takes every copy of the card out of this player's deck; the count taken.
size_t 移出构筑(const std::string& 名字) {
    const size_t n = std::erase(背景::构筑, 名字);
    刷新构筑();
    return n;
}

// Names this game does not know are dropped, as the ban list does: the deck builder shows the opponent's
// deck as rich text and a card for each name.
void 收到构筑(const std::string& 行) {
    auto 名们 = 分割去空(std::string_view(行).substr(2), ",");
    const size_t 未知 = std::erase_if(名们, [](const std::string& 名) { return 背景::卡牌索引(名) < 0; });
    if (未知 > 0 && ++联机::状态.未知卡组次数 <= k记录丢弃行数) {
        eng::log_warning("联机：对方卡组里有" + std::to_string(未知) + "个未知卡名，已去掉");
    }
    联机::对方构筑 = std::move(名们);
    刷新构筑();
}

// "B|" + card sets the peer's ban, "B|" alone lifts it; false for a card the game does not know.
bool 收到ban(const std::string& 行) {
    const std::string 名字 = 行.substr(2);
    auto& 对方ban = 联机::状态.对方ban;
    if (!名字.empty() && 背景::卡牌索引(名字) < 0) {
        return false;
    }
    if (名字 == 对方ban) {
        return true;
    }
    对方ban = 名字;
    if (名字.empty()) {
        提示("对方取消了ban牌。");
        return true;
    }
    const size_t n = 移出构筑(名字);
    提示("对方ban掉了「" + eng::escape_rich_text(名字) + "」！这张牌不能携带了");
    if (n > 0) {
        联机::取消准备();
    }
    return true;
}

} // namespace

// The side that lost sends no snapshot once a hero is down, so the fallen hero is put down here: the
// winner's board would otherwise show the loser's last health under "胜利！". The peer's claim of its own
// win waits until this side's hero is down here too; its concession is always taken.
void 联机::收到结果(bool 对方赢了) {
    auto& s = 联机::状态;
    if (s.对局.对战已结束) {
        return;
    }
    if (对方赢了 && 背景::我方本体血量 > 0) {
        if (!std::exchange(s.对局.对方称胜, true)) {
            eng::log_warning("联机：对方声称获胜，但我方本体还有" + std::to_string(背景::我方本体血量) +
                             "血，暂不认");
        }
        return;
    }
    s.对局.对战已结束 = true;
    s.胜负结果 = 对方赢了 ? "你输了……" : "胜利！";
    (对方赢了 ? 背景::我方本体血量 : 牌本体::敌方本体血量) = 0;
    MessageCenter::Broadcast(消息::本体血量变化, 对方赢了);
}

namespace {

// The kinds of the deck builder and of the result; false for a line that is none of them or is malformed
// (the in-battle protocol gets its turn then).
bool 处理大厅消息(const std::string& 行, std::string_view 场景) {
    auto& s = 联机::状态;
    if (行 == "P") {
        return true;
    }
    // The peer that left the result window first is back in its deck builder and sends its deck while
    // this side still shows the result.
    if (行.starts_with("D|")) {
        if ((场景 == "自选卡" || s.对局.对战已结束) && 行.size() > 2) {
            收到构筑(行);
        }
        return true;
    }
    if (行.starts_with("B|")) {
        return 收到ban(行);
    }
    if (行 == "R") {
        s.对方已准备 = true;
        if (s.我已准备) {
            联机::双方就绪开始();
        }
        return true;
    }
    if (行 == "U") {
        s.对方已准备 = false;
        提示("对方取消了准备！");
        return true;
    }
    // A result only means something during the battle.
    if (行 == "W" || 行 == "L") {
        if (场景 == "战斗") {
            联机::收到结果(行 == "W");
        }
        return true;
    }
    return false;
}

} // namespace

void 联机::处理消息(const std::string& 原文, std::string_view 场景) {
    // Broken UTF-8 becomes U+FFFD here, so nothing the peer sends can make a text invalid downstream.
    const std::string 行 = eng::valid_utf8(原文);
    ++状态.已处理行数;
    // While paused only the rejoin's "J|" counts: anything before it is not the match's peer.
    if (状态.续连.暂停中) {
        if (行 != "P") {
            处理续连行(行);
        }
        return;
    }
    记下收到(行);
    if (!处理续连行(行) && !处理大厅消息(行, 场景) && !处理对局消息(行)) {
        ++状态.丢弃行数;
        // A flood of junk must not fill the log: the first few are logged (their start only, a line can be
        // 64 KiB), the rest only counted.
        if (状态.丢弃行数 <= k记录丢弃行数) {
            eng::log_warning("联机：无法识别的消息：" + eng::valid_utf8(std::string_view(行).substr(0, 80)));
        } else if (状态.丢弃行数 == k记录丢弃行数 + 1) {
            eng::log_warning("联机：无法识别的消息太多，以后只计数");
        }
    }
}

bool 联机::被ban(const std::string& 名字) {
    return 名字 == 状态.我的ban || 名字 == 状态.对方ban || std::ranges::find(禁卡表, 名字) != 禁卡表.end();
}

void 联机::切换ban(const std::string& 名字) {
    if (std::ranges::find(禁卡表, 名字) != 禁卡表.end()) {
        提示("「" + 名字 + "」已在联机禁卡表内，无需ban。");
        return;
    }
    if (名字 == 状态.我的ban) {
        状态.我的ban.clear();
        发消息("B|");
        return;
    }
    状态.我的ban = 名字;
    const size_t n = 移出构筑(名字);
    发消息("B|" + 名字);
    提示("你ban掉了「" + 名字 + "」，构筑中移除了" + std::to_string(n) + "张！");
    if (n > 0) {
        取消准备();
    }
}

void 联机::取消准备() {
    if (状态.我已准备 && !状态.准备流程已启动) {
        状态.我已准备 = false;
        发消息("U");
        提示("已取消准备，请调整构筑后再点击开始。");
    }
}

void 联机::玩家准备() {
    状态.我已准备 = true;
    发消息("R");
    if (状态.对方已准备) {
        双方就绪开始();
    } else {
        提示("已准备，等待对方准备……");
    }
}

void 联机::双方就绪开始() {
    if (状态.准备流程已启动) {
        return;
    }
    状态.准备流程已启动 = true;
    if (状态.联机开始) {
        状态.联机开始();
    }
}

void 联机::我方获胜() {
    if (!状态.对局.对战已结束) {
        状态.对局.对战已结束 = true;
        状态.胜负结果 = "胜利！";
        发消息("W");
    }
}

void 联机::我方战败() {
    if (!状态.对局.对战已结束) {
        状态.对局.对战已结束 = true;
        状态.胜负结果 = "你输了……";
        发消息("L");
    }
}

void 联机::返回大厅(eng::World& 世界) {
    状态.我已准备 = 状态.对方已准备 = 状态.准备流程已启动 = false;
    状态.对局 = {};
    状态.胜负结果.clear();
    // The peer's deck stays: the peer may have sent it again before this side left the result window.
    状态.上次发送构筑.clear();
    牌本体::永久效果.clear();
    牌本体::弹窗打开中 = false;
    战斗接口::转场到(世界, "自选卡");
}

nlohmann::json 联机::导出() {
    const auto& s = 状态;
    nlohmann::json j = {{"模式", s.模式},
                        {"已连接", s.已连接},
                        {"状态文字", s.状态文字},
                        {"我已准备", s.我已准备},
                        {"对方已准备", s.对方已准备},
                        {"对方构筑", s.对方构筑},
                        {"我的ban", s.我的ban},
                        {"对方ban", s.对方ban},
                        {"胜负结果", s.胜负结果},
                        {"已处理行数", s.已处理行数},
                        {"丢弃行数", s.丢弃行数},
                        {"早到丢弃行数", s.早到丢弃行数},
                        {"校验不一致", s.校验不一致},
                        {"快捷消息丢弃", s.快捷消息丢弃},
                        {"线程代", s.线程代},
                        {"监听端口", 传输.监听端口()}};
    j.update(导出续连());
    return j;
}
