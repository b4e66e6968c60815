// 自选卡 and 自选卡按钮: the deck builder "自选卡" before every level and online battle. The player takes
// cards from the pool column into the deck list (the shared 构筑 of 背景), reads the deck, the enemy's deck
// or the saved decks in the text column, saves and loads decks by name, exchanges decks as a deck code
// through the clipboard and starts the battle.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 自选卡 final : public eng::Component {
  public:
    static constexpr int 窗口ID命名 = 9001;
    static constexpr int 窗口ID删除 = 9002;
    static constexpr int 行数 = 20; // the header, 18 entries and the page line
    static constexpr float 行高 = 0.27f;
    static constexpr float 文字左 = -8.1f, 文字右 = -6.0f; // the band in which the column takes clicks
    static constexpr float 文字顶 = 3.1f;                  // clear of the leave button above
    static inline const eng::Vec3 入场起点{-15, 0, 0};
    static inline const eng::Vec3 入场终点{0, 0, 0};

    std::string 操作音效;
    std::string 图层名 = "卡组选卡";
    int 排序 = 500;
    int 视图模式 = 0;
    int 当前页 = 0;
    std::vector<std::string> 当前可用牌;
    std::vector<std::pair<std::string, int>> 显示列表;
    bool 正在出场 = false;
    bool 命名窗口 = false, 删除窗口 = false;
    std::string 输入名字;
    eng::ObjectRef 搜索框实例;

    void start() override;
    void update() override;
    void on_gui() override;
    void on_destroy() override;

    std::vector<std::string> 获取当前卡组() const;
    void 刷新();
    void 开始游戏();
    void 联机开始();
    // The deck rules for a card taken from the pool (查ban) or from the deck list; true when it joined.
    bool 尝试加入(const std::string& 名字, bool 查ban);
    void 移除一张(const std::string& 名字);
    void 载入保存卡组(size_t 下标);
    void 导入导出卡组();
    void 按下按钮(int 分类);
    void 应用搜索(const std::string& 文本);
    void 放大查看(const std::string& 名字);
    void 打开命名窗口();
    void 打开删除窗口();
    void 关闭弹窗();
    // Whether a line of the column was hit: the pointer's line, none outside the column.
    std::optional<int> 指针所在行() const;
    eng::Vec2 行中心(int 行) const;
    // How far the pool is scrolled, 0 at its top row and 1 at its end; none when every row is in view.
    std::optional<float> 滚动位置() const;
    // The "自选卡" section of the state dump.
    nlohmann::json 导出() const;
    const std::vector<std::string>& 文本行() const { return 文本_; }

  private:
    void 搭建文字栏();
    void 搭建费用曲线();
    void 搭建滚动条();
    void 更新滚动条();
    void 画费用曲线(const std::vector<std::string>& 牌);
    void 读取关卡配置();
    void 建立卡池(const std::vector<std::string>& 名单);
    void 清除卡池();
    void 处理拖动();
    void 处理文字点击();
    bool 行动作(int 行);
    bool 添加动作(int 行);
    int 条目数() const { return int(显示列表.size()); }
    void 绘制命名窗口();
    void 绘制删除窗口();
    eng::Sequence 入场();
    eng::Sequence 出场();

    std::vector<eng::TextLabel*> 行标签_;
    std::vector<std::string> 文本_;
    std::array<eng::SpriteRenderer*, 8> 柱_{};
    std::array<eng::TextLabel*, 8> 柱数_{};
    eng::GameObject* 曲线_ = nullptr;
    eng::SpriteRenderer* 滚动槽_ = nullptr;
    eng::SpriteRenderer* 滚动块_ = nullptr;
    std::array<eng::ObjectRef, 3> 按钮_;
    int 页数_ = 1;
};

class 自选卡按钮 final : public eng::Component {
  public:
    int 分类 = 1;
    std::array<std::string, 3> 贴图数组;

    void start() override;
    void update() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }
};
