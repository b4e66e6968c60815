// The dialogue file: sections, sides, blank and empty lines, every line ending and a byte-order mark.
#include "core/dialogue_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using 条目们 = std::vector<对话条目>;

// 文件 is the whole dialogue file as text and 段落 the title asked for. 应得 is compared entry by entry,
// so the order of the lines counts as well as speaker, content and side.
struct 段落用例 {
    const char* 名;
    std::string 文件;
    const char* 段落;
    条目们 应得;
};

// The last field is true for a speaker on the left. The side mark is not part of the speaker's
// name: the line "左你：嗯。" gives "你" with true, and "右村民：走吧。" gives "村民" with false.
const 对话条目 k左你{"你", "嗯。", true};
const 对话条目 k右村民{"村民", "走吧。", false};

} // namespace

TEST(DialogueText, SectionsSidesAndLineEndings) {
    const std::vector<段落用例> 用例 = {
        {"a section ends at the next title", "甲\n左你：嗯。\n乙\n右村民：走吧。\n", "甲", {k左你}},
        {"the second section", "甲\n左你：嗯。\n乙\n右村民：走吧。\n", "乙", {k右村民}},
        {"a section named twice is read up to its second title",
         "甲\n左你：嗯。\n甲\n右村民：走吧。\n",
         "甲",
         {k左你}},
        {"a missing section is empty", "甲\n左你：嗯。\n", "丙", {}},
        {"an unmarked speaker stands right", "甲\n爱丽丝：你好。\n", "甲", {{"爱丽丝", "你好。", false}}},
        {"左 before a name moves it left", "甲\n左爱丽丝：你好。\n", "甲", {{"爱丽丝", "你好。", true}}},
        {"only the first colon splits", "甲\n右村民：一：二\n", "甲", {{"村民", "一：二", false}}},
        {"blank and white lines are skipped",
         "甲\n\n   \n\t\n左你：嗯。\n\n右村民：走吧。\n",
         "甲",
         {k左你, k右村民}},
        {"speaker and content are trimmed", "  甲  \n  左你 ：  嗯。  \n", "甲", {k左你}},
        {"an entry without content is dropped", "甲\n左你：   \n右村民：走吧。\n", "甲", {k右村民}},
        {"CRLF endings", "甲\r\n左你：嗯。\r\n\r\n乙\r\n右村民：走吧。\r\n", "甲", {k左你}},
        {"CR endings", "甲\r左你：嗯。\r乙\r右村民：走吧。", "乙", {k右村民}},
        {"a byte-order mark before the first title", "\xEF\xBB\xBF甲\n左你：嗯。\n", "甲", {k左你}},
        {"a title holding the colon is an entry", "甲：乙\n左你：嗯。\n", "甲：乙", {}},
        {"entries before any title belong nowhere", "左你：嗯。\n甲\n右村民：走吧。\n", "甲", {k右村民}},
        {"a title that only starts like the name", "甲乙\n左你：嗯。\n甲\n右村民：走吧。\n", "甲", {k右村民}},
    };
    // EXPECT rather than ASSERT, so one failing row is reported by its name and the remaining rows
    // still run.
    for (const 段落用例& c : 用例) {
        EXPECT_EQ(对话文本::读取段落(c.文件, c.段落), c.应得) << c.名;
    }
}
