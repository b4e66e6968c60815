#include "engine/prefs.h"

#include "engine/log.h"
#include "engine/platform.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

Preferences::Preferences(std::string folder) {
    if (!folder.empty()) {
        path_ = (fs::path(folder) / "prefs.json").string();
        load();
    }
}

void Preferences::load() {
    auto text = read_file(path_);
    if (!text) {
        return;
    }
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        const std::string aside = path_ + ".broken-" + std::to_string(stamp);
        std::error_code ec;
        fs::rename(path_, aside, ec);
        log_error("设置文件已损坏，已另存为 " + aside + "，本次以空设置启动");
        return;
    }
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            if (n >= INT32_MIN && n <= INT32_MAX) {
                values_[key] = int(n);
                continue;
            }
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
            continue;
        }
        log_warning("设置项的值无法识别，已忽略：" + key);
    }
}

int Preferences::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) {
        return fallback;
    }
    return std::get<int>(it->second);
}

std::string Preferences::get_string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return fallback;
    }
    return std::get<std::string>(it->second);
}

bool Preferences::save() const {
    if (path_.empty()) {
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        std::visit([&doc, &key = key](auto& x) { doc[key] = x; }, v);
    }
    // Invalid UTF-8 in a value is replaced rather than aborting the save.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!write_file_atomic(path_, text)) {
        log_error("无法保存设置文件：" + path_);
        return false;
    }
    return true;
}

} // namespace eng
