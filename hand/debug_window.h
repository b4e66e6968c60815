// 作弊窗口: the battle's debug window ("作弊菜单", F12) with its spawn, units and events pages, and its two
// side windows, the draw pile (deck preview, beside the spawn page into the pile) and the names on the
// board (board preview, beside the units page). All three are dragged by their tops, the main one is
// resized at its lower right corner, and the board under any of them takes no clicks. The buttons'
// effects are 作弊工具's; this draws them in the immediate-mode layer and keeps the window state of one
// battle scene.
#pragma once

#include "engine/math.h"

#include <string>

namespace eng {
class Input;
class World;
} // namespace eng

// A screen rectangle in pixels, origin top-left.
struct 屏幕矩形 {
    float x = 0, y = 0, w = 0, h = 0;
    bool 包含(eng::Vec2 点) const { return 点.x >= x && 点.x <= x + w && 点.y >= y && 点.y <= y + h; }
};

enum class 生成模式 { 手牌 = 0, 场上 = 1, 牌库 = 2 };

class 作弊窗口 {
  public:
    static constexpr float 最小宽 = 300, 最小高 = 400;
    static constexpr float 拖动条高 = 30, 预览拖动条高 = 28, 缩放角 = 20;
    static constexpr float 预览行高 = 24, 预览首行 = 32;

    bool 显示窗口 = false;
    屏幕矩形 窗口矩形, 牌库预览矩形, 场上单位预览矩形;
    int 当前页 = 1; // 1 spawn, 2 units, 3 events
    生成模式 当前生成模式 = 生成模式::手牌;
    int 牌库插入方式 = 0; // 0 bottom, 1 top, 2 random
    int 生成阵营 = 1;
    int 生成位置 = 10;
    int 卡牌类型筛选 = 0;      // 0 all, 1 units, 2 spells
    int 卡牌费用筛选索引 = -1; // into 作弊工具::可用费用; −1 every cost
    double 确认删档至 = 0;     // game seconds
    float 牌库滚动位置 = 0, 场上单位滚动位置 = 0;

    // The main window centred on a screen of that size, the side windows right of it.
    void 布置(eng::Vec2 屏);
    bool 显示牌库预览() const;
    bool 显示场上单位预览() const;
    // The pointer is over one of the shown windows.
    bool 包含(eng::Vec2 点) const;
    // Drags, the resize and the side windows' wheel; once a frame before the board reads the pointer.
    void 处理指针(const eng::Input& 输入);
    // The windows in the immediate-mode layer, when shown.
    void 绘制(eng::World& 世界);

  private:
    enum class 拖动 { 无, 主窗口, 缩放, 牌库预览, 场上单位预览 };
    void 开始拖动(eng::Vec2 点);
    void 跟随指针(eng::Vec2 点);
    void 滚动预览(float 滚轮, eng::Vec2 点);
    void 绘制主窗口(eng::World& 世界);
    void 绘制生成页(eng::World& 世界, 屏幕矩形 页);
    void 绘制作弊按钮(eng::World& 世界, float Y);
    void 绘制筛选行(float Y);
    float 绘制模式行(float Y);
    void 绘制卡牌列表(eng::World& 世界, 屏幕矩形 区);
    void 生成(eng::World& 世界, const std::string& 名字);
    void 绘制单位页(eng::World& 世界, 屏幕矩形 页);
    void 绘制事件页(eng::World& 世界, 屏幕矩形 页);
    void 绘制牌库预览();
    void 绘制场上单位预览();
    拖动 拖动_ = 拖动::无;
    eng::Vec2 拖动偏移_{};
};
