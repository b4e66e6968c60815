// 联机对局: the in-battle half of the online protocol. The connection hands every line from the peer to
// 处理对局行; the battle reaches this side through the hooks 注册联机对局 fills at start-up. The side
// whose turn it is owns the board and reports it in snapshots; the waiting side shows the mover's
// attacks and played cards and takes the turn over at "E".
#pragma once

#include <string>

namespace eng {
class World;
}

namespace 联机对局 {

// One line of the peer; false when its kind is not one of the battle's. Lines that fail their checks
// are dropped here (snapshots with a log line), never half applied.
bool 处理对局行(const std::string& 行);
// The snapshot sent now, whether or not the board changed (the turn's end, an extra turn).
void 立即发送快照(eng::World& 世界);
// The board as this side's win leaves it, sent once the match is decided.
void 发送终局快照();
// Every frame of the battle: a snapshot at most every 0.2 s, and only when the board changed.
void 定时发送快照(eng::World& 世界);
// The units that arrived as this player's own run their battlecries now (this player's turn starts).
void 结算待战吼();
// After a rejoin's resend: the side whose turn it is sends its whole board and its account of it, which the
// waiting side checks as at a hand-over.
void 续连后对账();
// The battle's hooks, the line handler and the face-down hand's template.
void 注册联机对局(eng::World& 世界);

} // namespace 联机对局
