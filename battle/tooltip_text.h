// 单位信息文字: the hover text of a unit, as the tooltip panel shows it (it starts with "单位信息", the mark
// by which the panel knows a unit's own information).
#pragma once

#include <string>
#include <vector>

class 单位;

std::string 单位信息文字(const 单位& 单);
// Equal words grouped in first-seen order, each written as the word and, from 2 on, its count; groups
// joined by "<br>".
std::string 分组列出(const std::vector<std::string>& 各项);
