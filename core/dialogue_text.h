// 对话文本: the story conversations' text file. Title lines name sections; the lines after a title up to the
// next one are that section's entries, "说话者：内容", where a speaker written with 左 or 右 in front
// stands on that side (right when unmarked).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct 对话条目 {
    std::string 说话者;
    std::string 内容;
    bool 在左边 = false;

    bool operator==(const 对话条目&) const = default;
};

namespace 对话文本 {

// The entries of one section, in file order; empty when the section is not in the text. Lines end in LF,
// CR or CRLF and a leading byte-order mark is ignored; entries without content are dropped.
std::vector<对话条目> 读取段落(std::string_view 文件, std::string_view 段落名);

} // namespace 对话文本
