/*
 * Loads a flat JSON object of integers and strings into a map at construction and writes the whole
 * map back when save() is called. A file that cannot be read or parsed leaves the map empty, and
 * if it also has to stay where it is, file_kept_ makes save() refuse for the rest of the run.
 * Changes made in between live only in the map.
 */
#include "engine/prefs.h"

#include "engine/log.h"
#include "engine/platform.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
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
    const FileRead read = read_regular_file(path_);
    if (read.missing()) {
        return;
    }
    // An absent file is a fresh start, but one that is there and unreadable may still hold good
    // settings, so saving is switched off for this run.
    if (!read.bytes) {
        file_kept_ = true;
        log_error("设置文件无法读取，本次以空设置启动且不会保存：" + read.problem);
        return;
    }
    read_values(*read.bytes);
}

void Preferences::set_aside_broken() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string problem;
    // Once the broken file has moved, path_ is free and file_kept_ stays false, so the next save()
    // writes a new prefs.json.
    if (const auto aside = move_aside(path_, path_ + ".broken-" + std::to_string(stamp), problem)) {
        log_error("设置文件已损坏，已另存为 " + *aside + "，本次以空设置启动");
        return;
    }
    file_kept_ = true;
    log_error("设置文件已损坏，且无法另存（" + problem + "），原文件保留在 " + path_ +
              "，本次以空设置启动且不会保存");
}

void Preferences::read_values(const std::string& text) {
    // The false argument turns exceptions off, so bad JSON comes back as a discarded value. Valid
    // JSON of another shape, such as [1], is set aside too.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        set_aside_broken();
        return;
    }
    for (auto& [key, v] : doc.items()) {
        // An unsigned value is read as unsigned: as a signed one the largest would wrap to −1.
        if (v.is_number_unsigned()) {
            if (v.get<uint64_t>() <= uint64_t(INT32_MAX)) {
                values_[key] = int(v.get<uint64_t>());
                continue;
            }
        } else if (v.is_number_integer()) {
            const auto n = v.get<int64_t>();
            if (n >= INT32_MIN && n <= INT32_MAX) {
                values_[key] = int(n);
                continue;
            }
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
            continue;
        }
        // Reached by booleans, fractions, null, nested values and integers outside int, such as
        // 2147483648. The key is not stored, so the next save leaves it out.
        log_warning("设置项的值无法识别，已忽略：" + key);
    }
}

int Preferences::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // A value of the other type counts as absent: a key holding the string "5" gives the fallback
    // here.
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
    if (file_kept_) {
        return false;
    }
    // Starting from an object matters for an empty map: a default json value would be written as
    // null, which read_values() treats as broken.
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
