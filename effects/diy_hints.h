// 编辑提示: what the card editor suggests while the player types a block, the Tab completion of the word
// at the caret, and the colour of the syntax verdict.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace 编辑提示 {

// Every word list the editor offers, in the order 获取候选词 shows them.
struct 词表 {
    std::string_view 名称;
    std::vector<std::string_view> 词;
};
const std::vector<词表>& 全部词表();
// One row per verb of the effect language: what its arguments take.
struct 参数行 {
    std::string_view 动作;
    std::string_view 第一个, 第二个, 第三个;
};
const std::vector<参数行>& 参数表();

// The suggestions for the text with the caret at 光标 (in characters), in order, without repeats.
std::vector<std::string> 获取候选词(std::string_view 文本, int 光标);

// The word around the caret replaced by 词, the caret just after it (in characters).
struct 补全结果 {
    std::string 文本;
    int 光标 = 0;
};
补全结果 替换光标处的词(std::string_view 文本, int 光标, std::string_view 词);

enum class 结论色 { 红, 绿, 灰 };
结论色 结论颜色(std::string_view 结论);

// Characters (code points) and bytes of UTF-8 text, one into the other; a count past the end gives the
// end.
size_t 字符到字节(std::string_view 文本, int 字符);
int 字节到字符(std::string_view 文本, size_t 字节);

} // namespace 编辑提示
