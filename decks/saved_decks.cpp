// 已保存卡组.
#include "decks/saved_decks.h"

#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>

namespace {

using json = nlohmann::json;

// Keeps the saved decks in the list 已保存 and mirrors it as one JSON text under a single preference
// key. 读取本地存档 fills the list, and 保存 and 删除 change it and then write it out whole. Loading must
// therefore come before the first change, or the stored decks are overwritten. 状态.存储不可写 blocks
// writing when unreadable text could not be backed up.
std::optional<保存卡组项> 读一项(const json& 项) {
    if (!项.is_object() || !项.contains("名") || !项["名"].is_string() || !项.contains("牌") ||
        !项["牌"].is_array()) {
        return std::nullopt;
    }
    保存卡组项 结果{项["名"].get<std::string>(), {}};
    for (const json& 牌 : 项["牌"]) {
        if (!牌.is_string()) {
            // One card that is not a string rejects the whole deck.
            return std::nullopt;
        }
        结果.牌.push_back(牌.get<std::string>());
    }
    return 结果;
}

// The unreadable text goes to a file of its own before anything may be saved over it.
void 收起损坏文字(const std::string& 文字) {
    if (!eng::App::exists() || eng::App::current().data_dir().empty()) {
        已保存卡组::状态.存储不可写 = true;
        eng::log_error("已保存卡组无法读取，也没有数据文件夹可以备份，本次不会保存卡组");
        return;
    }
    const auto 秒 =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto 基名 =
        (std::filesystem::path(eng::App::current().data_dir()) / ("已保存卡组.broken-" + std::to_string(秒)))
            .string();
    std::string 路径 = 基名 + ".json";
    // A second backup within the same second gets the suffix -2, then -3, so an earlier one is not
    // overwritten.
    for (int n = 2; eng::file_exists(路径); ++n) {
        路径 = 基名 + "-" + std::to_string(n) + ".json";
    }
    if (eng::write_file_atomic(路径, 文字)) {
        eng::log_warning("已保存卡组无法读取，已备份为 " + 路径 + "，卡组列表从空开始");
        return;
    }
    已保存卡组::状态.存储不可写 = true;
    eng::log_error("已保存卡组无法读取且无法备份，本次不会保存卡组");
}

} // namespace

void 已保存卡组::读取本地存档() {
    if (!eng::App::exists()) {
        return;
    }
    const std::string 文字 = eng::App::current().prefs().get_string(偏好键::已保存卡组, "");
    if (文字.empty()) {
        return;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    const json 文档 = json::parse(文字, nullptr, false);
    if (文档.is_discarded() || !文档.is_object() || !文档.contains("列表") || !文档["列表"].is_array()) {
        收起损坏文字(文字);
        已保存.clear();
        return;
    }
    std::vector<保存卡组项> 列表;
    for (const json& 项 : 文档["列表"]) {
        if (auto 读到 = 读一项(项)) {
            列表.push_back(std::move(*读到));
        } else {
            eng::log_warning("已保存卡组里有一项格式不对，已跳过");
        }
    }
    已保存 = std::move(列表);
}

std::string 已保存卡组::写成文字(const std::vector<保存卡组项>& 列表) {
    json 数组 = json::array();
    for (const auto& 项 : 列表) {
        数组.push_back({{"名", 项.名}, {"牌", 项.牌}});
    }
    // Invalid UTF-8 in a name is written as a replacement character; the default handler would
    // throw.
    return json{{"列表", 数组}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

void 已保存卡组::写入本地() {
    if (!eng::App::exists() || 状态.存储不可写) {
        return;
    }
    auto& 偏好 = eng::App::current().prefs();
    偏好.set_string(偏好键::已保存卡组, 写成文字(已保存));
    偏好.save();
}

void 已保存卡组::保存(const std::string& 名, const std::vector<std::string>& 牌) {
    const std::string 名字(去除空白(名));
    // Saving under an existing name replaces that deck and moves it to the end. Trimming first
    // makes " A " and "A" the same name.
    std::erase_if(已保存, [&](const 保存卡组项& 项) { return 项.名 == 名字; });
    已保存.push_back({名字, 牌});
    写入本地();
}

void 已保存卡组::删除(size_t 下标) {
    // An index past the end changes nothing and writes nothing.
    if (下标 < 已保存.size()) {
        已保存.erase(已保存.begin() + std::ptrdiff_t(下标));
        写入本地();
    }
}
