// 联机校验: what both sides of a match must agree on at a hand-over, written the same way on both: every
// standing unit as a cell of the receiver's board (cell, name, owner 1 the receiver's / 2 the sender's,
// attack, health, keywords), both heroes' health, the sender's hand and pile sizes and its turn number.
// The sender writes its own board mirrored; the receiver writes its board as it stands after the snapshot,
// counting the peer's units still on their way in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace 联机校验 {

// The sender's account of the board, as the receiver should see it.
std::string 发送方文本(const eng::World& 世界);
// The receiver's own account, to compare with the sender's.
std::string 接收方文本(const eng::World& 世界);
// FNV-1a over the text, as 16 hex digits: the number the line carries and the log names.
std::string 摘要(std::string_view 文本);
// The entries of one text that the other lacks, and the other's that this one lacks ("-" mine, "+" theirs).
std::vector<std::string> 差异(std::string_view 我方, std::string_view 对方);

} // namespace 联机校验
