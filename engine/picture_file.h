// The files the picture cache keeps: the pixels packed with LZ4 (its decoder runs at about a quarter of a
// millisecond for a hand card, faster than reading the raw pixels back from disk), after a header that
// holds the sizes and a digest of the rest, so a file of ours is checked without a pass of a checksum over
// every pixel and anything else is told apart at once. Private: no other program reads them.
#pragma once

#include "engine/picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string packed_picture(const Picture& picture, std::string_view note);

struct PackedPicture {
    int width = 0, height = 0;
    float pixels_per_unit = 0;
    std::vector<uint32_t> pixels; // as Picture has them
    std::string note;
};

// Nothing for any bytes but a whole file made by packed_picture: one cut short or grown, a byte changed
// anywhere, a picture file of another program.
std::optional<PackedPicture> read_packed_picture(std::string_view file);

} // namespace eng
