// 战果横幅: the banner at the end of an offline battle. "胜利！" or "失败……" on a sheet of notebook paper
// over the board, with what the battle changed (paper scraps earned and held, the level and the cards
// unlocked, the health the run carries on). It holds the frozen board until a click or three seconds,
// then the curtain leaves for the scene the rules chose. Online the result window says it instead.
#pragma once

#include "battle/battle_result.h"
#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class TextLabel;
class World;
} // namespace eng

namespace 战果文字 {
inline constexpr const char* 胜利标题 = "胜利！";
inline constexpr const char* 失败标题 = "失败……";
inline constexpr const char* 继续提示 = "点击任意处继续";
std::string 标题(const 战斗结果& 结果);
// The lines under the title. 配置 is the level configuration's text: a won level names the next level
// and the cards it unlocks from there.
std::vector<std::string> 行(const 战斗结果& 结果, std::string_view 配置);
// 102 is "1-2".
std::string 关卡名(int 进度);
} // namespace 战果文字

class 战果横幅 final : public eng::Component {
  public:
    static constexpr double 停留秒数 = 3;
    // A press in the battle's last moment was meant for the board, not for the banner it had not seen.
    static constexpr double 最短秒数 = 0.4;

    std::string 标题;
    std::vector<std::string> 行;
    std::string 下一场景;
    eng::TextLabel* 标题文字 = nullptr;
    eng::TextLabel* 正文文字 = nullptr;

    void start() override;
    void update() override;
    bool 已离开() const { return 已离开_; }
    nlohmann::json 导出() const;

  private:
    void 离开();
    double 出现时刻_ = 0;
    bool 已离开_ = false;
};

// The banner for that result in the battle being shown, leaving for 场景; a second result is ignored.
void 放置战果横幅(eng::World& 世界, const 战斗结果& 结果, const std::string& 场景);
