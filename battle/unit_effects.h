// 单位效果: the small questions and changes every per-card rule is made of: which units stand where, drawing,
// the player's cost, the heroes' health, and a unit's numbers with the messages that show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}
class 单位;
class 牌克隆体;

namespace 单位效果 {

// Every unit object, dead or alive, in creation order.
std::vector<单位*> 所有单位(const eng::World& 世界);
// The units still standing (health above 0, not dead).
std::vector<单位*> 活单位(const eng::World& 世界);
// The living units of one side.
std::vector<单位*> 本方活单位(const eng::World& 世界, int 阵营);
// The living unit standing in that cell, if any.
单位* 格上活单位(const eng::World& 世界, int 格子);
// The hand cards that can still be played (role 1, 操作), in hand-index order.
std::vector<牌克隆体*> 可用手牌(const eng::World& 世界);
// One uniformly random element, or null for an empty list.
单位* 随机一个(eng::World& 世界, const std::vector<单位*>& 单位们);

int 计数(const std::vector<std::string>& 表, std::string_view 项);
bool 含有(const std::vector<std::string>& 表, std::string_view 项);
// The number of "光能" tags on the living units of a side.
int 光能数(const eng::World& 世界, int 阵营);
// Whether the deck list (背景::构筑) names no card twice.
bool 构筑无重复();

// Message 123: the player draws n cards.
void 抽牌(int n);
// Message 500: a toast with the text.
void 提示(const std::string& 文本);
// 我方费用 += n and the cost display refreshes.
void 加费用(int n);
// The hero of a side (1 the player, 2 the computer) loses n health; message 600.
void 本体掉血(int 阵营, int n);
// Message 300 for the unit's cell: its labels catch up with its numbers.
void 刷新(const 单位& u);
// Messages 301 then 300: the hit reaction, death when health is 0 or less.
void 受击(const 单位& u);
// Health 0 with messages 301 and 300.
void 击杀(单位& u);
// Side 7 (gone) or 8 (back to the player's hand) and message 1400.
void 离场(单位& u, int 去向);
// 僵尸双子星: every unit of u's side and every unit card of the player's hand double attack and health.
void 双子星翻倍(单位& u);
// With the boss 黑森林, a bird taking the board or a bird's name shows its picture (message 1603).
void 鸟类插图(const 单位& u);
// A new name and message 1500 (the unit re-reads its stats and picture).
void 变形(单位& u, const std::string& 新名);

} // namespace 单位效果
