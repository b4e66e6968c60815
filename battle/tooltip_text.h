// 悬浮提示文字: what the hover tooltip says. A unit's own information (marked by its leading "单位信息")
// is shown as it is; any other text is explained: a glossary entry for every keyword it mentions and a
// short summary for every card it underlines.
#pragma once

#include "engine/object.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class 单位;

// The panel's object.
inline constexpr const char* 悬浮提示对象名 = "悬浮提示";

// What an open panel says, kept on its object whatever its columns show: the state dump reads it.
class 悬浮提示内容 final : public eng::Component {
  public:
    std::string 文字;
};

struct 词条释义 {
    std::string_view 词; // found anywhere in the text, also inside longer words ("光能3")
    std::string_view 文; // the entry as the panel shows it
};

// The glossary in the order its entries are listed.
std::span<const 词条释义> 词条释义表();

// The panel's text for a hovered text; none when there is nothing to explain (no panel then).
std::optional<std::string> 悬浮提示文字(std::string_view 原介绍);

inline constexpr std::string_view 单位信息标记 = "单位信息";
std::string 单位信息文字(const 单位& 单);
// Equal words grouped in first-seen order, each written as the word and, from 2 on, its count; groups
// joined by "<br>".
std::string 分组列出(const std::vector<std::string>& 各项);
