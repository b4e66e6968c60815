// PNG files that read back at about the speed of a copy: the pixels are stored without compression (any
// PNG reader opens them), and a private chunk carries a note of the writer's.
#pragma once

#include "engine/picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string stored_png(const Picture& picture, std::string_view note);

// The note of a whole PNG made by stored_png: the signature, a header of a sane size first, the note's
// chunk with a good checksum, and the end chunk last, so that a file cut short anywhere has none.
// Nothing for any other bytes.
std::optional<std::string> png_note(std::string_view png);

} // namespace eng
