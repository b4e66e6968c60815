// 局种子.
#include "run/run_seed.h"

#include "core/background.h"
#include "core/text_tools.h"
#include "engine/random.h"
#include "engine/world.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace 局种子 {

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
uint64_t 混合(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t 名字散列(std::string_view 名) {
    // FNV-1a over the name's bytes. The cast to uint8_t keeps the bytes of Chinese names from
    // being sign-extended where char is signed, which would change the hash.
    uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : 名) {
        h = (h ^ uint8_t(c)) * 0x100000001B3ull;
    }
    return h;
}

constexpr std::array<std::string_view, 5> k房间 = {"战斗", "随机事件", "商店", "新增卡牌", "选关"};

} // namespace

bool 是房间(std::string_view 场景) {
    return std::ranges::find(k房间, 场景) != k房间.end();
}

uint64_t 房间流(int 种子, int 行, int 列, std::string_view 场景) {
    // The casts to 32 bits keep a negative seed from filling the upper half with ones. Mixing
    // after each part makes the order count, so row 1, column 2 is not row 2, column 1.
    uint64_t h = 混合(uint32_t(种子));
    h = 混合(h ^ uint32_t(行));
    h = 混合(h ^ (uint64_t(uint32_t(列)) << 32));
    return 混合(h ^ 名字散列(场景));
}

void 进入场景(eng::World& 世界, std::string_view 场景) {
    // Seed 0 means that none is set; the generator then goes on as it is.
    if (背景::关卡模式 || 背景::种子 == 0 || !是房间(场景)) {
        return;
    }
    const auto& p = 背景::玩家位置;
    世界.random().seed(房间流(背景::种子, int(p.y), int(p.x), 场景));
}

std::string 文字(int 种子) {
    return std::to_string(uint32_t(种子));
}

std::optional<int> 解析(std::string_view 文字) {
    const std::string_view 数 = 去除空白(文字);
    // 4294967295 has ten digits; the limit also keeps v far from overflowing. Leading zeros count
    // towards it.
    if (数.empty() || 数.size() > 10) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (const char c : 数) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + uint64_t(c - '0');
    }
    if (v == 0 || v > UINT32_MAX) {
        return std::nullopt;
    }
    // Seeds above 2147483647 are stored as negative numbers: 4294967295 becomes -1, and 文字 turns
    // it back.
    return int(uint32_t(v));
}

int 每日(int 年, int 月, int 日) {
    const uint64_t 天 = uint64_t(年) * 10000 + uint64_t(月) * 100 + uint64_t(日);
    const auto 种子 = uint32_t(混合(天 ^ 0x6D6569726952ull));
    // 0 would read as no seed, so it is replaced by 1.
    return 种子 == 0 ? 1 : int(种子);
}

std::string 今日日期() {
    const std::time_t 现在 = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&现在, &utc);
    char 字[16];
    std::strftime(字, sizeof 字, "%Y-%m-%d", &utc);
    return 字;
}

int 今日种子() {
    const std::string d = 今日日期();
    return 每日(解析整数(d.substr(0, 4)).value_or(0), 解析整数(d.substr(5, 2)).value_or(0),
                解析整数(d.substr(8, 2)).value_or(0));
}

} // namespace 局种子
