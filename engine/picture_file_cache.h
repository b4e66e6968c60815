// Pictures kept from one run to the next as files of our own (see picture_file.h), for pictures that cost
// more to make than to read back. The files of one version of the code that makes them share a folder under the root; the first file
// a new version writes removes the folders of the other versions.
//
// Each file carries the key it was written for and the picture's pixels per unit. A file that is cut short,
// damaged, not ours or written for another key is passed over with a log line, and the caller makes the
// picture again and stores it over the bad file.
#pragma once

#include "engine/picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class PictureFileCache {
  public:
    // Nothing on disk is changed until the first store; a version without a folder yet has nothing to
    // load. A version's folder grows to `most_bytes` at the most (a hand card takes about 470 KB, every
    // picture of the game together about 160 MB); pictures past that are not kept.
    PictureFileCache(std::string root, std::string_view version, uintmax_t most_bytes = uintmax_t(1) << 30);

    const std::string& folder() const { return folder_; }
    std::string file_for(std::string_view key) const;

    // Null when the key has no good file.
    PicturePtr load(std::string_view key, const std::string& name) const;
    // Written under a temporary name and renamed into place, so a killed process never leaves half a
    // file under the key's name. After a failure (logged) this run stores nothing more.
    bool store(std::string_view key, const Picture& picture);

  private:
    bool ready_folder();
    bool room_for(size_t bytes);
    std::string root_, folder_;
    uintmax_t most_bytes_, used_bytes_ = 0;
    bool has_folder_, folder_ready_ = false, failed_ = false, full_ = false;
};

} // namespace eng
