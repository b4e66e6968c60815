// PNG files that read back at about the speed of a copy: the pixels are stored without compression (any
// PNG reader opens them, and reading them back here is a copy and a checksum), and a private chunk carries
// a note of the writer's.
#pragma once

#include "engine/picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string stored_png(const Picture& picture, std::string_view note);

struct StoredPng {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // as Picture has them
    std::string note;
};

// The pixels and note of a whole PNG made by stored_png: the chunks all there with good checksums, the
// end chunk last, the pixels uncompressed and unfiltered. Nothing for any other bytes: a file cut short or
// damaged, or a PNG another program compressed.
std::optional<StoredPng> read_stored_png(std::string_view png);

} // namespace eng
