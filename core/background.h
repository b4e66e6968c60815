// 背景: the persistent game data object. Its statics are the card database and pools, the run state,
// the settings flags and the player-made card data; the one instance runs the start-up of the game.
#pragma once

#include "core/diy_blocks.h"
#include "core/run_record.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/picture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Random;
class World;
} // namespace eng

struct 卡牌数值 {
    int 费用 = 0;
    int 攻击力 = 0;
    int 血量 = 0;
};

// The battle's pools that random-card keywords may name; empty outside a battle.
struct 战斗牌池 {
    std::span<const std::string> 敌方卡组;
    std::span<const std::string> 场上单位;
};

enum class 存档状态 { 无存档, 已恢复, 已损坏 };

class 背景 final : public eng::Component {
  public:
    // The game data that lives for the whole process, each field at its value at process start.
    // 恢复初值 puts all of it back at once; the game itself never does.
    struct 状态表 {
        // The card statistics: five parallel lists, data-file cards first, then DIY cards.
        std::vector<std::string> 名字列表;
        std::vector<int> 费用列表;
        std::vector<int> 攻击力列表;
        std::vector<int> 血量列表;
        std::vector<std::string> 技能列表;
        // The card pools beside the three fixed ones.
        std::vector<std::string> 卡池;
        std::vector<std::string> 法术;
        std::vector<std::string> DIY卡牌;
        std::vector<std::string> 小卡池;
        std::vector<DIY块> DIY卡牌效果;
        // The run.
        std::vector<std::string> 构筑;
        std::vector<std::string> 敌方构筑;
        std::vector<std::string> 玩家卡组;
        std::vector<int> 玩家卡组费;
        std::vector<int> 玩家卡组攻;
        std::vector<int> 玩家卡组血;
        std::vector<std::string> 整局效果;
        int 我方本体血量 = 0;
        int 纸片 = 0;
        int 种子 = 0;
        eng::Vec3 玩家位置{};
        bool 第一次生成 = false;
        // The run in flight as its record will keep it, and the last run that ended (for its summary).
        局记录 本局;
        std::optional<局记录> 上局;
        // What the run held when it was last checked: the next check books the difference.
        int 对账纸片 = 0;
        std::vector<std::string> 对账构筑;
        // World time of the last play-time mark; negative while no run is being played.
        double 记时起点 = -1;
        int ID数 = 0;
        // The magic bullet's loaded curve shape 0…9; −1 none.
        int 魔弹曲线类型 = -1;
        int 进度 = 101;
        bool 关卡模式 = true;
        std::set<int> 无卡组关卡{110};
        std::optional<std::string> boss名;
        std::string 指定随机事件背景;
        bool 展示卡牌 = true;
        float 滑动 = 0;
        float 起始滑动 = 0;
        // The settings flags.
        bool 更大词条图标 = false;
        bool 异画 = false;
        bool 费用25倍 = false;
        bool 二次确认 = false;
        int 大号文字 = 0; // body text of cards, toasts, tooltips and dialogue: 0 as drawn, 1 × 大号文字倍数,
                          // 2 × 特大文字倍数
        bool 减少晃动 = false; // no camera shake or zoom
        bool 色觉辅助 = false; // stronger patterns where the pictures tell things apart by hue
        // Player-made card pictures: entry i belongs to DIY卡牌[i]; an empty entry has no picture.
        std::vector<std::string> DIY手牌图片;
        std::vector<std::string> DIY单位图片;
        std::vector<eng::ObjectRef> 背景集;
    };
    static 状态表 状态;
    static void 恢复初值() { 状态 = {}; }

    // ---- the card statistics: five parallel lists, data-file cards first, then DIY cards
    static inline std::vector<std::string>& 名字列表 = 状态.名字列表;
    static inline std::vector<int>& 费用列表 = 状态.费用列表;
    static inline std::vector<int>& 攻击力列表 = 状态.攻击力列表;
    static inline std::vector<int>& 血量列表 = 状态.血量列表;
    static inline std::vector<std::string>& 技能列表 = 状态.技能列表;

    // ---- card pools
    static const std::vector<std::string> 草坪;
    static const std::vector<std::string> 花园;
    static const std::vector<std::string> 中立;
    static inline std::vector<std::string>& 卡池 = 状态.卡池;
    static inline std::vector<std::string>& 法术 = 状态.法术;
    static inline std::vector<std::string>& DIY卡牌 = 状态.DIY卡牌;
    static inline std::vector<std::string>& 小卡池 = 状态.小卡池;
    static inline std::vector<DIY块>& DIY卡牌效果 = 状态.DIY卡牌效果;

    // ---- run state
    static inline std::vector<std::string>& 构筑 = 状态.构筑;
    static inline std::vector<std::string>& 敌方构筑 = 状态.敌方构筑;
    static const std::array<std::vector<std::string>, 7> 所有敌方卡组;
    static inline std::vector<std::string>& 玩家卡组 = 状态.玩家卡组;
    static inline std::vector<int>& 玩家卡组费 = 状态.玩家卡组费;
    static inline std::vector<int>& 玩家卡组攻 = 状态.玩家卡组攻;
    static inline std::vector<int>& 玩家卡组血 = 状态.玩家卡组血;
    static inline std::vector<std::string>& 整局效果 = 状态.整局效果;
    static inline int& 我方本体血量 = 状态.我方本体血量;
    static inline int& 纸片 = 状态.纸片;
    static inline int& 种子 = 状态.种子;
    static inline eng::Vec3& 玩家位置 = 状态.玩家位置;
    static inline bool& 第一次生成 = 状态.第一次生成;
    static inline 局记录& 本局 = 状态.本局;
    static inline std::optional<局记录>& 上局 = 状态.上局;
    static inline int& ID数 = 状态.ID数;
    static inline int& 魔弹曲线类型 = 状态.魔弹曲线类型;
    static inline int& 进度 = 状态.进度;
    static inline bool& 关卡模式 = 状态.关卡模式;
    static inline std::set<int>& 无卡组关卡 = 状态.无卡组关卡;
    static inline std::optional<std::string>& boss名 = 状态.boss名;
    static inline std::string& 指定随机事件背景 = 状态.指定随机事件背景;
    static inline bool& 展示卡牌 = 状态.展示卡牌;
    static inline float& 滑动 = 状态.滑动;
    static inline float& 起始滑动 = 状态.起始滑动;

    // ---- settings flags
    static inline bool& 更大词条图标 = 状态.更大词条图标;
    static inline bool& 异画 = 状态.异画;
    static inline bool& 费用25倍 = 状态.费用25倍;
    static inline bool& 二次确认 = 状态.二次确认;
    static inline int& 大号文字 = 状态.大号文字;
    static inline bool& 减少晃动 = 状态.减少晃动;
    static inline bool& 色觉辅助 = 状态.色觉辅助;
    static constexpr float 大号文字倍数 = 1.25f;
    static constexpr float 特大文字倍数 = 1.5f;
    static constexpr int 大号文字级数 = 3;
    // The body text size for `字号`: larger with the setting on.
    static float 正文字号(float 字号) {
        return 大号文字 == 2 ? 字号 * 特大文字倍数 : 大号文字 ? 字号 * 大号文字倍数 : 字号;
    }
    static const std::array<std::string, 9> 异画数组;

    // ---- player-made card pictures: entry i belongs to DIY卡牌[i]; an empty entry has no picture
    static inline std::vector<std::string>& DIY手牌图片 = 状态.DIY手牌图片;
    static inline std::vector<std::string>& DIY单位图片 = 状态.DIY单位图片;

    static inline std::vector<eng::ObjectRef>& 背景集 = 状态.背景集;

    // Characters a text field refuses as they are typed: card names would break "&" and "," lists,
    // DIY blocks the ","-joined store.
    static constexpr std::string_view 卡名禁用字符 = "&,";
    static constexpr std::string_view DIY禁用字符 = ",";
    static constexpr const char* 存档损坏提示 = "存档已损坏，已备份并重新开始。";
    static constexpr const char* 设置无法读取提示 = "设置文件无法读取，本次不会保存。";
    static constexpr const char* 存档修正提示 = "存档中有超出范围的内容，已修正。";
    static constexpr const char* 局终场景 = "局终";
    // What a stored run may hold: more is an edited or damaged save.
    static constexpr int 最高血量 = 999, 最多纸片 = 99999;

    // ---- the instance: the asset it reads the card data from and the scene the start-up opens
    std::string 卡牌数据文件 = "卡牌数据文件";
    std::string 首个场景 = "开始界面";
    void start() override;

    // ---- card database
    static void 添加(std::string 名字, int 费用, int 攻击力, int 血量, std::string 技能);
    // Index of the first card of that name, −1 when there is none.
    static int 卡牌索引(std::string_view 名字);
    // All zero for a name without statistics.
    static 卡牌数值 查卡牌数值(std::string_view 名字);
    static std::string 查技能(std::string_view 名字);
    // Replaces the statistics and 法术 with the cards of the card data text. A malformed line changes
    // nothing and gives its line, field and reason.
    static std::optional<std::string> 载入卡牌数据(std::string_view 文字);
    static void 构建卡池();
    // Rebuilds DIY卡牌 from DIY卡牌效果 and adds each well-formed block to the statistics.
    static void 注册DIY卡牌();
    // A labelled value of a DIY card's block, empty for every miss.
    static std::string 获取卡牌属性(std::string_view 卡牌名字, std::string_view 用途);
    // A random member of the pool a keyword names, the text itself when it is no keyword, none (with a
    // warning) when the pool is empty.
    static std::optional<std::string> 随机卡名(std::string_view 文字, eng::Random& 随机,
                                               const 战斗牌池& 战斗 = {});

    // ---- run state services
    static void 卡组插入(const std::string& 牌名, int 位置);
    // 张数 copies, each at a uniformly random index 0 … pile size as the copies before it left the pile;
    // many copies cost one rebuild of the pile (卡组插入批).
    static void 卡组随机插入(const std::string& 牌名, eng::Random& 随机, int 张数 = 1);
    static void 卡组移除(int 位置);
    static std::vector<std::string> 独一无二去重(const std::vector<std::string>& 牌组);
    static bool 当前无卡组关卡();
    static void 重置整局();
    // Writes "存档" from the run state and saves the store.
    static void 写入存档();
    // Restores the run from "存档". A damaged record is backed up in the data folder, the key cleared and
    // the store saved; the caller then starts a new run and shows 存档损坏提示.
    static 存档状态 读取存档();
    static void 清除存档();
    // ---- the run's own record (run_ledger.cpp)
    // A new run's first map: its record begins with the seed, the start time and the deck it holds.
    static void 开始记录本局(double 世界时间);
    // Books the scraps and cards gained or lost since the last check, and the play time since the last mark.
    static void 整局对账(double 世界时间);
    // The run ends: its record is appended to the run record and kept as 上局, the run is reset and its save
    // cleared. The scene that shows the summary.
    static std::string 结束整局(const char* 结果, const std::string& 终结, double 世界时间);
    // The player leaves the run on the map: the play so far is booked and saved, the clock stops.
    static void 离开整局(double 世界时间);
    // A level battle ended: one entry in the run record.
    static void 记录关卡结果(int 关卡, bool 胜);

    // ---- settings and player-made data
    static void 读取设置();
    static void 加载图片存档();
    static eng::PicturePtr 获取DIY手牌图片(std::string_view 卡牌名);
    static eng::PicturePtr 获取DIY单位图片(std::string_view 卡牌名);
    static void 删除所有DIY数据();

    // ---- text fields and input
    static std::string 滤掉非ASCII(std::string_view 输入);
    // 禁用字符 are ASCII characters.
    static std::string 滤掉禁用字符(std::string_view 输入, std::string_view 禁用字符);
    static void 拦截中文输入_开启();
    static void 拦截中文输入_恢复();
    // Drag scrolling of list screens, called once a frame by the screen.
    static void 更新滑动(eng::World& 世界);

    static void 场景载入清理(eng::World& 世界);
    // The "背景" section of the state dump.
    static nlohmann::json 导出();

  private:
    bool 已有同名实例() const;
    void 启动失败(const std::string& 说明);
};

inline 背景::状态表 背景::状态{};
