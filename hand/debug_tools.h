// 作弊工具: what the buttons of the debug window do, apart from drawing them: spawning a card into the
// hand, the draw pile or onto the board, the spawn page's type and cost filters, the one-click cheats, the
// delete of every save with its confirming second click, and the units page's kill / charm / remove /
// side. Every refusal is a toast and changes nothing.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Random;
class World;
} // namespace eng
class 单位;

namespace 作弊工具 {

// Online the other player would be playing against a changed game, so every cheat refuses with this.
inline constexpr const char* 联机禁用提示 = "联机对战中不能使用作弊菜单。";
// The events page while no random event can be opened from a battle.
inline constexpr const char* 事件未接入提示 = "随机事件还没有接进这个版本，暂时不能从这里跳过去。";
inline constexpr double 删档确认秒数 = 3;
inline constexpr int 无限 = 2147483647;

// ---- spawning
// A new hand card at the right end of the hand.
void 生成卡牌(eng::World& 世界, const std::string& 牌名);
// 方式 0 the bottom of the pile, 1 the top, 2 a uniformly random place; printed numbers (0 for a name
// that is no card).
void 生成卡牌到牌库(const std::string& 牌名, int 方式, eng::Random& 随机);
// The unit with its printed numbers; a refusal is a toast. True when the unit was created.
bool 生成单位到场上(eng::World& 世界, const std::string& 牌名, int 阵营, int 位置);
// The side a unit spawned on that cell takes: the computer's rows are its side, the support line is the
// player's, and only the front line follows the chosen side.
int 格子阵营(int 位置, int 选择阵营);

// ---- the spawn page's filters: 类型 0 every card, 1 units, 2 spells; 费用索引 −1 every cost
std::vector<int> 可用费用(int 类型);
std::vector<std::string> 筛选卡牌(int 类型, int 费用索引);
// "-1" (步 −1) or "+1" (步 +1) from 费用索引.
int 移动费用索引(int 类型, int 费用索引, int 步);
// The filter label; an index that no longer fits the costs is put back to −1.
std::string 费用标签(int 类型, int& 费用索引);

// ---- the one-click cheats
void 增加十回合();
void 一键胜利();
void 无限费用血量();
void 加入九十九普通僵尸();
// A click on the delete button at game time 现在: the confirming click within the confirmation time
// deletes every stored preference, any other opens the confirmation.
void 删档点击(double 现在, double& 确认删档至);
bool 等待删档确认(double 现在, double 确认删档至);

// One row of the deck preview: its place in the pile, the name, and the numbers whenever they differ
// from the print or the row is under the pointer.
std::string 牌库行(size_t 索引, bool 悬停);

// ---- the events page: the run's random event scene on that event, or a toast while the run has not
// filled 战斗接口::打开随机事件.
void 打开随机事件(eng::World& 世界, const std::string& 事件名);

// ---- the units page
// The units the page lists: alive and not dead-marked.
std::vector<单位*> 列出单位(const eng::World& 世界);
void 消灭(单位& u);
void 魅惑(单位& u);
void 移出场地(单位& u);
// Front-line units change sides; a support-line unit keeps its side, with a toast.
void 切换阵营(单位& u);

} // namespace 作弊工具
