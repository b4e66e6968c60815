// 了不起的傻子村民: the advisor spell. It weighs every normal card of the game against the battle as it
// stands, reading the keywords of each card's printed text to guess what playing it now would do, and
// offers a discover of up to three: the cards it must offer first, then the best card of each kind of
// help in an order set by the danger the player is in, then the best of the rest.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}

namespace 参谋 {

inline constexpr const char* 卡名 = "了不起的傻子村民";
inline constexpr const char* 空结果提示 = "没有可发现的卡牌。";

// The kinds of help, as the scores name them.
inline constexpr const char* 斩杀 = "斩杀";
inline constexpr const char* 保命 = "保命";
inline constexpr const char* 解场 = "解场";
inline constexpr const char* 站场 = "站场";
inline constexpr const char* 资源 = "资源";

// The battle when the spell runs: its own cost is paid and it has left the hand.
struct 局势 {
    std::vector<int> 敌方单位血量;   // of each living enemy unit
    std::vector<std::string> 我方名; // of each living own unit
    int 我方数 = 0, 敌方数 = 0;
    int 费用 = 0;
    int 我方血量 = 0, 敌方血量 = 0; // of the heroes
    int 牌库 = 0, 回合 = 0, 手牌 = 0;
    int 敌方攻击 = 0, 我方攻击 = 0;
    bool 手中有白夜 = false;

    bool 危险() const { return 敌方攻击 >= 我方血量; }
};

局势 拍下局势(const eng::World& 世界);

struct 候选 {
    std::string 名;
    float 分 = 0;
    std::string 类别;
};
// The score of a card that would bring its own hero down: never the best of its kind, offered only when
// nothing else fills the slots.
inline constexpr float 自毁分 = -100;

// What playing the card now would achieve, as far as its text tells.
候选 评分(const std::string& 名, const 局势& 势);

// Special rulings by name.
enum class 裁决 { 必选, 不选, 照常 };
struct 裁定条目 {
    std::string_view 名;
    裁决 (*判)(const 局势&);
};
std::span<const 裁定条目> 裁定表();
裁决 裁定(std::string_view 名, const 局势& 势);

// Words of the printed text that add to a score, each with what it adds.
struct 词条加分 {
    std::string_view 词;
    float (*分)(const 局势&);
};
std::span<const 词条加分> 词条加分表();

// The forced names in pool order and the candidates in pool order.
struct 候选池 {
    std::vector<std::string> 必选;
    std::vector<候选> 候选们;
};
候选池 收集候选(const 局势& 势);
// The kinds in the order they are filled.
std::vector<std::string> 类别顺序(const 局势& 势, const std::vector<候选>& 候选们);
// Up to three names, in the order the discover shows them.
std::vector<std::string> 推荐(const 局势& 势);

// The number between the first 前 and the first 后 after it: its first run of decimal digits; −1 when a
// marker or the digits are missing.
int 中间数字(std::string_view 文, std::string_view 前, std::string_view 后);
// The text with every tag from "<" to the next ">" removed; a "<" with no ">" after it stays.
std::string 去标签(std::string_view 文);

} // namespace 参谋
