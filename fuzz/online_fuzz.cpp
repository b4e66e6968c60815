// The fuzz entry of the online line handler: any bytes cut into lines, each handled as if the peer had sent
// it, in the deck builder or in the battle (the first byte chooses), from a lobby with a deck and a ban.
// After every line the online state must still be one the game can show and dump.
#include "core/background.h"
#include "engine/platform.h"
#include "online/online_state.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void 模糊失败(const char* 说明, std::string_view 行) {
    std::fprintf(stderr, "%s: %.*s\n", 说明, int(std::min<size_t>(行.size(), 200)), 行.data());
    std::abort();
}

// The cards must be known, or every ban would be refused for an unknown name.
bool 模糊载入卡牌() {
    const auto 文 = eng::read_file(PD_SOURCE_DIR "/assets/卡牌数据文件.txt");
    return 文 && !背景::载入卡牌数据(*文).has_value();
}

void 模糊开局() {
    联机::断开并重置();
    联机::进入联机();
    背景::构筑 = {"普通僵尸", "豌豆射手", "普通僵尸"};
    联机::状态.我的ban = "路障僵尸";
    联机::状态.我已准备 = true;
}

void 模糊检查(std::string_view 行, long long 之前) {
    const auto& s = 联机::状态;
    if (s.已处理行数 != 之前 + 1 || s.丢弃行数 > s.已处理行数) {
        模糊失败("line counts out of step", 行);
    }
    if (s.胜负结果 != "" && s.胜负结果 != "胜利！" && s.胜负结果 != "你输了……") {
        模糊失败("a result that is none of the two", 行);
    }
    if (s.对局.对战已结束 != !s.胜负结果.empty()) {
        模糊失败("over without a result or a result without over", 行);
    }
    for (const auto& 名 : 联机::对方构筑) {
        if (名.empty() || 名.find(',') != std::string::npos) {
            模糊失败("an empty or joined name in the opponent's deck", 行);
        }
    }
    if (!s.对方ban.empty() &&
        (背景::卡牌索引(s.对方ban) < 0 || std::ranges::find(背景::构筑, s.对方ban) != 背景::构筑.end())) {
        模糊失败("the opponent's ban is unknown or still in the deck", 行);
    }
    (void)联机::导出().dump(); // throws on text that is not UTF-8
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 大小) {
    static const bool 已载入 = 模糊载入卡牌();
    if (!已载入 || 大小 == 0) {
        return 0;
    }
    模糊开局();
    const std::string_view 场景 = 数据[0] % 2 ? "战斗" : "自选卡";
    std::string_view 输入(reinterpret_cast<const char*>(数据) + 1, 大小 - 1);
    while (!输入.empty()) {
        const size_t 换行 = std::min(输入.find('\n'), 输入.size());
        const std::string 行(输入.substr(0, 换行));
        输入.remove_prefix(std::min(换行 + 1, 输入.size()));
        if (行.empty()) {
            continue;
        }
        const long long 之前 = 联机::状态.已处理行数;
        联机::处理消息(行, 场景);
        模糊检查(行, 之前);
    }
    return 0;
}
