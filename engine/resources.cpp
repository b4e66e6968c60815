/*
 * Looks assets up by name and remembers the answers. A picture is sought as a file, then from the
 * generators; pictures_ refers to it weakly while recent_ owns the latest ones within the budget,
 * so an older picture lives only as long as someone else holds it. Sounds stay until
 * clear_cache(), and text is read afresh on each call.
 */
#include "engine/resources.h"

#include "engine/log.h"
#include "engine/platform.h"

#include <SDL.h>

#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

Resources::Resources(std::string asset_dir) : asset_dir_(std::move(asset_dir)) {}

PicturePtr Resources::picture(const std::string& name) {
    if (missing_pictures_.contains(name)) {
        return nullptr;
    }
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        // The lock fails once the last owner has let go; the picture is then made again and its
        // stale entry replaced below.
        if (PicturePtr p = it->second.lock()) {
            return p;
        }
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
    if (!p) {
        // Remembering the failure spares repeated disk checks and generator calls. A file added
        // later is noticed only after clear_cache() or a new picture generator.
        missing_pictures_.insert(name);
        return nullptr;
    }
    pictures_[name] = p;
    keep_recent(p);
    return p;
}

void Resources::keep_recent(const PicturePtr& p) {
    recent_.push_back(p);
    // Halved copies and textures are made after a picture arrives, so every size is taken anew.
    size_t bytes = 0;
    for (const PicturePtr& q : recent_) {
        bytes += q->memory_bytes();
    }
    // With a 32 MiB budget, pictures of 20, 8 and 10 MiB total 38, so the first goes and 18
    // remain. The newest stays even if it alone exceeds the budget.
    while (bytes > picture_budget_bytes && recent_.size() > 1) {
        bytes -= recent_.front()->memory_bytes();
        recent_.pop_front();
    }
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
    // A null answer is cached too, so sound generators have to be registered before a name is
    // first asked for.
    sounds_[name] = s;
    return s;
}

FileRead Resources::text(const std::string& name) const {
    if (name.find("..") != std::string::npos) {
        return {};
    }
    for (const char* ext : {"", ".txt", ".csv", ".json"}) {
        FileRead r = read_regular_file((fs::path(asset_dir_) / (name + ext)).string());
        if (!r.missing()) {
            return r;
        }
    }
    return {};
}

void Resources::clear_cache() {
    // Pictures already handed out live on with their holders, but the next lookup makes a separate
    // copy.
    pictures_.clear();
    missing_pictures_.clear();
    recent_.clear();
    sounds_.clear();
}

std::string default_asset_dir() {
    if (const char* env = SDL_getenv("PAPERDUEL_ASSETS")) {
        return env;
    }
    // Beside the program in a build folder, in share/ beside bin/ after an install.
    if (char* base = SDL_GetBasePath()) {
        const fs::path here(base);
        // SDL allocates the base path and the caller must free it; here already has its own copy.
        SDL_free(base);
        for (const fs::path& dir : {here / "assets", here / ".." / "share" / "paperduel" / "assets"}) {
            std::error_code ec;
            if (fs::is_directory(dir, ec)) {
                return dir.lexically_normal().string();
            }
        }
    }
    return PD_ASSET_DIR;
}

} // namespace eng
