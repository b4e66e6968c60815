// 单位信息文字: name, side, numbers, keywords and BUFF tags in the tooltip's rich text.
#include "battle/tooltip_text.h"

#include "battle/unit.h"
#include "core/background.h"

#include <algorithm>
#include <utility>

std::string 分组列出(const std::vector<std::string>& 各项) {
    std::vector<std::pair<std::string, int>> 组;
    for (const auto& 项 : 各项) {
        auto it = std::find_if(组.begin(), 组.end(), [&](const auto& g) { return g.first == 项; });
        if (it == 组.end()) {
            组.emplace_back(项, 1);
        } else {
            ++it->second;
        }
    }
    std::string 文;
    for (size_t i = 0; i < 组.size(); ++i) {
        文 += (i ? "<br>" : "") + 组[i].first + (组[i].second >= 2 ? std::to_string(组[i].second) : "");
    }
    return 文;
}

std::string 单位信息文字(const 单位& 单) {
    const std::string 阵营 = 单.阵营 == 单位::玩家方   ? "<color=green>己方</color>"
                             : 单.阵营 == 单位::电脑方 ? "<color=red>敌方</color>"
                                                       : std::to_string(单.阵营);
    const long long 费用 = 背景::费用25倍 ? 单.费用 * 25LL : 单.费用;
    std::string 文 = "单位信息<b>" + 单.名字 + "</b><br>阵营：" + 阵营 + "<br>费用：" + std::to_string(费用) +
                     "<br>攻击力：" + std::to_string(单.攻击力) + "<br>血量：" + std::to_string(单.血量) +
                     "<br><br>词条：<br>" + 分组列出(单.词条);
    if (!单.BUFF.empty()) {
        文 += "<br><br>BUFF：<br>" + 分组列出(单.BUFF);
    }
    return 文;
}
