// 效果执行器: runs the effect texts of player-made cards on the battle, one segment at a time. Each
// segment is parsed against the state of its moment and its action carried out at once; "选择单位"
// parks the rest of the text until the player has picked a unit.
#pragma once

#include "battle/targeting_cursor.h"
#include "effects/effect_action.h"
#include "effects/effect_result.h"
#include "effects/effect_selectors.h"
#include "effects/effect_value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Random;
class World;
} // namespace eng
class 单位;
class 牌克隆体;
class 卡组插入批;

class 效果执行器 {
  public:
    // Spell name of the unit picker whose pick continues a parked effect.
    static constexpr const char* 选择回调法术 = 指向::DIY选择;
    // The rest of an effect text waiting for the player to pick a unit; the next "选择单位" overwrites it.
    static inline std::optional<std::string> 待执行效果文本;

    // With 插入批, "加入卡组" waits in it and any other action lays the batch in first: a run of pile
    // insertions costs one rebuild of the pile.
    效果执行器(eng::World& 世界, 牌克隆体* 本牌, 单位* 当前单位, 卡组插入批* 插入批 = nullptr);

    // The card's side, else the unit's, else the player's.
    int 阵营() const;
    // The state the effect's conditions and value expressions read now.
    局面数值 当前局面() const;

    // Carries out one action; an error is the segment's (logged by the caller).
    std::optional<解析错误> 执行动作(const 动作& 动);
    解析结果<int> 获取实际数值(const 动作& 动) const;
    std::vector<单位*> 解析目标列表(std::string_view 选择器) const;
    std::vector<牌克隆体*> 解析手牌列表(std::string_view 选择器) const;
    // A random member of a pool keyword's pool, any other text itself; none for an empty pool.
    std::optional<std::string> 解析随机发现关键词(std::string_view 词) const;
    // Opens the unit picker whose pick runs 待执行效果文本.
    void 执行指向();

  private:
    // An action whose targets are units, the value already worked out.
    void 执行伤害(const 动作& 动, int 值);
    void 执行治疗(const 动作& 动, int 值);
    void 执行消灭(const 动作& 动);
    void 执行沉默(const 动作& 动);
    void 执行获得词条(const 动作& 动);
    void 执行设置单位属性(const 动作& 动, int 值);
    void 执行变形(const 动作& 动);
    void 执行魅惑(const 动作& 动);
    void 执行离场(const 动作& 动);
    // The hand, the pile and the heroes.
    void 执行召唤(const std::string& 单位名, std::string_view 阵营关键词);
    void 执行设置手牌属性(const 动作& 动, int 值);
    void 执行设置本体血量(bool 我方, const 动作& 动, int 值);
    void 执行加入卡组(const std::string& 卡牌名, std::string_view 位置);
    void 执行选择手牌();
    void 执行弃掉(const 动作& 动);
    void 执行获取手牌(const std::string& 牌名);
    std::optional<解析错误> 执行发现(const std::vector<std::string>& 选项列表);
    std::optional<解析错误> 执行带值动作(const 动作& 动);

    选择语境 语境() const;
    // For every target unit; 无目标警告 (when not empty) if the selector finds none.
    template <class 做> void 对各目标(const 动作& 动, std::string_view 无目标警告, 做 改);
    // New cards appear where the effect's unit or card is.
    void 放到来源处(牌克隆体& 牌) const;

    eng::World& 世界_;
    牌克隆体* 本牌_;
    单位* 当前单位_;
    卡组插入批* 插入批_;
};

// The discover names of these options: pool keywords drawn, empty texts and repeats dropped (first kept).
std::vector<std::string> 发现名单(std::span<const std::string> 选项列表, eng::Random& 随机);

namespace DIY卡牌工具 {
// Runs a whole effect text for a hand card or a unit (the world is theirs; with neither nothing runs).
// Every segment that fails is logged with its text and the walk goes on.
void 执行效果(std::string_view 效果文本, 牌克隆体* 本牌, 单位* 当前单位);
// The player picked 选中 with the "DIY选择回调" picker: the parked rest runs with 选中 as the acting unit.
void 选择回调(单位& 选中);
// Hands 执行效果 and 选择回调 to the battle (战斗接口).
void 注册到战斗();
} // namespace DIY卡牌工具
