// 对话系统: the story conversation of the scene "对话场景", opened on top of the deck builder or the battle.
// It plays the section named in 战斗接口::请求段落名: portraits of the speakers (the one speaking bright in
// front, the others grey on the other side), a speech bubble that types each line with the speaker's
// voice, a click to finish the line or go on, and at the end it closes its own scene. A level whose
// opening section is missing means the levels are over: every card is unlocked, the progress goes back to
// 1-1 and the section "通关" is played before the deck builder opens again.
#pragma once

#include "core/dialogue_text.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 对话系统 final : public eng::Component {
  public:
    static constexpr const char* 场景名 = "对话场景";
    static constexpr const char* 通关段落 = "通关";
    static constexpr double 跳过按住秒数 = 0.5;
    static constexpr double 隐藏最长等待 = 2;

    eng::GameObject* 气泡物体 = nullptr;
    eng::TextLabel* 气泡文字 = nullptr;
    eng::TextLabel* 完句标记 = nullptr; // the blinking "▼" of a complete line
    eng::GameObject* 跳过按钮 = nullptr;
    eng::Vec2 左侧立绘位置{0.25f, 0.5f}, 右侧立绘位置{0.75f, 0.5f};
    float 目标立绘高度 = 10;
    eng::Vec2 左侧气泡位置{0.25f, 0.2f}, 右侧气泡位置{0.75f, 0.2f};
    float 目标气泡高度 = 3;
    std::string 立绘图层 = "单位";
    int 说话者排序 = 100;
    int 沉默者排序 = 0;
    int 气泡排序 = 200;
    float 渐变速度 = 6;
    float 跳跃高度 = 0.3f;
    float 跳跃单程时间 = 0.15f;
    std::string 默认说话音效;
    std::string 结束一句音效;
    float 打字间隔 = 0.05f;

    std::string 段落;
    std::vector<对话条目> 对话列表;
    std::map<std::string, eng::ObjectRef> 立绘字典;
    std::set<eng::GameObject*> 正在隐藏;
    int 当前索引 = 0;
    bool 正在打字 = false;
    bool 通关对话 = false;

    void start() override;
    void update() override;

    void 解析文本(const std::string& 段落名);
    void 显示对话(int 索引);
    void 结束对话();
    eng::GameObject* 创建立绘(const std::string& 角色名);
    void 设置立绘颜色(eng::GameObject* 立绘, eng::Color 目标);
    void 隐藏立绘(eng::GameObject* 立绘);
    eng::Vec3 屏幕百分比转世界坐标(eng::Vec2 比例) const;
    eng::GameObject* 立绘(const std::string& 角色名) const;
    // The "对话" section of the state dump: null while no conversation runs.
    nlohmann::json 导出() const;

  private:
    struct 跳跃 {
        eng::SequenceHandle 序列;
        eng::Vec3 起点;
    };
    void 点击();
    void 处理跳过();
    bool 打开通关对话();
    void 放置气泡(bool 在左边);
    void 停止动画(eng::GameObject* 立绘);
    void 移到(eng::GameObject* 立绘, eng::Vec3 位置);
    eng::Sequence 渐变(eng::GameObject* 立绘, eng::Color 目标);
    eng::Sequence 跳(eng::GameObject* 立绘);
    eng::Sequence 淡出(eng::GameObject* 立绘);
    eng::Sequence 逐字显示();
    eng::Sequence 前进();

    eng::AudioSource* 音源_ = nullptr;
    std::map<eng::GameObject*, eng::SequenceHandle> 立绘动画_;
    std::map<eng::GameObject*, 跳跃> 跳跃动画_;
    eng::SequenceHandle 打字_, 前进_;
    double 按住Esc起_ = -1;
};

// Registers the scene "对话场景": the controller with its bubble, the blinking mark and the skip button.
void 注册对话场景(eng::World& 世界);
