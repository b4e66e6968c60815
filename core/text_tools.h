// 文字工具: splitting, joining and trimming of stored texts, and numbers written culture-independently.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every piece between separators, empty ones included ("" gives one empty piece, as the stored records
// expect).
std::vector<std::string> 分割(std::string_view 文字, std::string_view 分隔符);
// The same without the empty pieces.
std::vector<std::string> 分割去空(std::string_view 文字, std::string_view 分隔符);
std::string 连接(const std::vector<std::string>& 各项, std::string_view 分隔符);

// White space at both ends removed: ASCII blanks and controls, the no-break space and the ideographic
// space that Chinese input methods type.
std::string_view 去除空白(std::string_view 文字);
bool 全是空白(std::string_view 文字);

// A decimal 32-bit integer with an optional sign and white space around it; none for anything else.
std::optional<int> 解析整数(std::string_view 文字);
// A finite decimal number with "." as the decimal point, whatever the locale.
std::optional<float> 解析小数(std::string_view 文字);
// The shortest decimal text that reads back to the same float.
std::string 小数文字(float 值);

// Characters (code points) of UTF-8 text.
int 字符数(std::string_view 文字);
