// 已保存卡组: the decks the player saved by name, kept as JSON under "已保存卡组" in the preference store.
#pragma once

#include <string>
#include <vector>

struct 保存卡组项 {
    std::string 名;
    std::vector<std::string> 牌; // one entry per copy, in deck order
};

class 已保存卡组 {
  public:
    struct 状态表 {
        std::vector<保存卡组项> 已保存; // oldest first
        // A stored text that could not be read and could not be kept aside either: never saved over.
        bool 存储不可写 = false;
    };
    static 状态表 状态;
    static void 恢复初值() { 状态 = {}; }
    static inline std::vector<保存卡组项>& 已保存 = 状态.已保存;

    // Reads the store. An empty text keeps the list as it is; a text that is no saved-deck list is copied
    // to the data folder as 已保存卡组.broken-<time>.json with a warning and the list starts empty;
    // entries of the wrong shape are skipped with a warning.
    static void 读取本地存档();
    static void 写入本地();
    // The trimmed name replaces every deck of that name and goes to the end.
    static void 保存(const std::string& 名, const std::vector<std::string>& 牌);
    static void 删除(size_t 下标);

    // The stored form: {"列表": [{"名": …, "牌": […]}, …]}.
    static std::string 写成文字(const std::vector<保存卡组项>& 列表);
};

inline 已保存卡组::状态表 已保存卡组::状态{};
