#include "engine/resources.h"

#include "engine/log.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Resources::Resources(std::string asset_dir) : asset_dir_(std::move(asset_dir)) {}

PicturePtr Resources::picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        return it->second;
    }
    PicturePtr p;
    // Names come from game data; a ".." piece must not reach outside the asset folder.
    if (name.find("..") == std::string::npos) {
        const fs::path file = fs::path(asset_dir_) / "pictures" / (name + ".png");
        std::error_code ec;
        if (fs::exists(file, ec)) {
            p = load_picture_file(name, file.string());
        }
    }
    for (size_t i = 0; !p && i < picture_generators_.size(); ++i) {
        p = picture_generators_[i](name);
    }
    pictures_[name] = p;
    return p;
}

SoundPtr Resources::sound(const std::string& name) {
    if (auto it = sounds_.find(name); it != sounds_.end()) {
        return it->second;
    }
    SoundPtr s;
    for (size_t i = 0; !s && i < sound_generators_.size(); ++i) {
        if (auto data = sound_generators_[i](name)) {
            s = std::make_shared<SoundData>(std::move(*data));
        }
    }
    sounds_[name] = s;
    return s;
}

std::optional<std::string> Resources::text(const std::string& name) const {
    if (name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    for (const char* ext : {"", ".txt", ".csv", ".json"}) {
        const fs::path file = fs::path(asset_dir_) / (name + ext);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            return ss.str();
        }
    }
    return std::nullopt;
}

void Resources::clear_cache() {
    pictures_.clear();
    sounds_.clear();
}

std::string default_asset_dir() {
    if (const char* env = SDL_getenv("PAPERDUEL_ASSETS")) {
        return env;
    }
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(beside, ec)) {
            return beside.string();
        }
    }
    return PD_ASSET_DIR;
}

} // namespace eng
