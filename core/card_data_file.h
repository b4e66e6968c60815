// 卡牌数据文件: the card data text, one card a line as name, cost, attack, health and skill text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct 卡牌行 {
    std::string 名字;
    int 费用 = 0;
    int 攻击力 = 0;
    int 血量 = 0; // 0 marks a spell
    std::string 技能;
};

struct 卡牌数据错误 {
    int 行号 = 0; // 1-based, blank lines counted; 0 for the file as a whole
    std::string 字段;
    std::string 说明;
    std::string 文字() const;
};

// Either every card of the file or the first error, never a part of the file. 警告 tells of lines that
// are read but have no effect: a name that an earlier line already took (that first card is the one).
struct 卡牌数据 {
    std::vector<卡牌行> 卡牌;
    std::optional<卡牌数据错误> 错误;
    std::vector<std::string> 警告;
};

// A UTF-8 byte-order mark at the start is dropped; lines end at LF only, so a CR before it stays in the
// skill text; blank lines are skipped; fields after the fifth are ignored; name and skill text are kept
// exactly as written. A file without a single card is an error.
卡牌数据 解析卡牌数据(std::string_view 文字);
