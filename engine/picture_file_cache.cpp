#include "engine/picture_file_cache.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/picture_file.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace eng {

namespace fs = std::filesystem;

namespace {

// FNV-1a: the same on every build, so the names stay valid from one run to the next.
std::string hash_name(std::string_view s) {
    uint64_t h = 14695981039346656037ull;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits
    // of the hash.
    for (const unsigned char c : s) {
        h = (h ^ c) * 1099511628211ull;
    }
    // Sixteen digits and the terminator; the zero padding keeps the fixed length that is_hash_name
    // looks for.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

bool is_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool is_hash_name(const std::string& s) {
    return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void remove_other_versions(const fs::path& root, const std::string& ours) {
    std::error_code ec;
    int removed = 0;
    for (const auto& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        // Only folders this cache could have made: anything else someone put here stays.
        if (name != ours && is_hash_name(name) && e.is_directory(ec) && fs::remove_all(e.path(), ec) > 0) {
            ++removed;
        }
    }
    if (removed > 0) {
        log_info("图片缓存：删除了 " + std::to_string(removed) + " 个旧版本的缓存文件夹");
    }
}

} // namespace

// The files' layout is part of what a folder is for: a new layout starts a folder of its own, and its first
// write removes the files of the old one.
PictureFileCache::PictureFileCache(std::string root, std::string_view version, uintmax_t most_bytes)
    : root_(std::move(root)), folder_((fs::path(root_) / hash_name(std::string(version) + "|lz4")).string()),
      most_bytes_(most_bytes), has_folder_(is_folder(folder_)) {}

std::string PictureFileCache::file_for(std::string_view key) const {
    return (fs::path(folder_) / (hash_name(key) + ".pic")).string();
}

PicturePtr PictureFileCache::load(std::string_view key, const std::string& name) const {
    if (!has_folder_) {
        return nullptr; // a version not written yet, or a place where no folder can be made
    }
    const std::string path = file_for(key);
    const FileRead read = read_regular_file(path);
    if (read.missing()) {
        return nullptr;
    }
    if (!read.bytes) {
        log_warning("图片缓存：无法读取 " + read.problem + "，重画 " + name);
        return nullptr;
    }
    std::optional<PackedPicture> file = read_packed_picture(*read.bytes);
    if (!file) {
        log_warning("图片缓存：" + path + " 不完整、已损坏或不是本游戏的缓存文件，重画 " + name);
        return nullptr;
    }
    if (file->note != key) {
        log_warning("图片缓存：" + path + " 是另一张图（" + file->note + "）的，重画 " + name);
        return nullptr;
    }
    return std::make_shared<Picture>(name, file->width, file->height, std::move(file->pixels),
                                     file->pixels_per_unit);
}

bool PictureFileCache::store(std::string_view key, const Picture& picture) {
    if (failed_ || full_) {
        return false; // before the packing, which costs more than the check
    }
    const std::string path = file_for(key);
    if (!ready_folder()) {
        failed_ = true;
        log_warning("图片缓存：无法建立 " + folder_ + "，这次运行不保存图片");
        return false;
    }
    const std::string file = packed_picture(picture, key);
    if (!room_for(file.size())) {
        return false;
    }
    if (!write_file_replacing(path, file)) {
        failed_ = true;
        log_warning("图片缓存：无法写入 " + path + "，这次运行不再保存图片");
        return false;
    }
    used_bytes_ += file.size();
    return true;
}

bool PictureFileCache::ready_folder() {
    if (folder_ready_) {
        return true;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The folder's presence decides, not the result of the creation, which also reports false when
    // the folder was already there.
    if (!is_folder(folder_)) {
        return false;
    }
    // True only when the folder was absent at construction, so other versions are cleared once, by
    // the first store of a new version.
    if (!has_folder_) {
        has_folder_ = true;
        remove_other_versions(root_, fs::path(folder_).filename().string());
    }
    // Files from earlier runs count towards the limit. folder_ready_ keeps this sum from being
    // added twice.
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        std::error_code size_ec;
        const uintmax_t size = e.file_size(size_ec); // fails for a folder, or a file gone meanwhile
        used_bytes_ += size_ec ? 0 : size;
    }
    folder_ready_ = true;
    return true;
}

bool PictureFileCache::room_for(size_t bytes) {
    // The limit itself is allowed: with 60 of 100 bytes used, 40 more fit and 41 do not.
    if (used_bytes_ + bytes <= most_bytes_) {
        return true;
    }
    // full_ only keeps the message to one per run; the size test is made afresh each time.
    if (!full_) {
        full_ = true;
        log_info("图片缓存：" + folder_ + " 已满（" + std::to_string(most_bytes_ >> 20) +
                 " MB），这次运行不再保存新的图片");
    }
    return false;
}

} // namespace eng
