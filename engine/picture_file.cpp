#include "engine/picture_file.h"

#include <lz4.h>

#include <bit>
#include <cstring>

namespace eng {

namespace {

// Raised with any change of the layout: the magic, then width, height, pixels per unit (float bits), the
// note's bytes and the packed pixels' bytes as 32-bit little-endian numbers, the 64-bit digest, the note
// and the packed pixels.
constexpr std::string_view kMagic{"PDPIC\0\0\1", 8};
constexpr size_t kSizesBytes = kMagic.size() + 5 * 4;
constexpr size_t kHeaderBytes = kSizesBytes + 8;
constexpr uint32_t kMostSide = 16384;

void put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += char((v >> shift) & 0xFF);
    }
}

uint32_t read32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) {
        v = v << 8 | uint8_t(b[at + i]);
    }
    return v;
}

// Sixteen bytes a step in two lanes: a hand card's packed pixels are checked in a few tens of
// microseconds. It guards against a file cut, grown or changed by accident, not against forgery.
uint64_t digest(std::string_view bytes, uint64_t seed) {
    constexpr uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xC2B2AE3D27D4EB4Full;
    uint64_t a = seed ^ k1 ^ bytes.size(), b = seed ^ k2;
    size_t i = 0;
    for (; i + 16 <= bytes.size(); i += 16) {
        uint64_t x, y;
        std::memcpy(&x, bytes.data() + i, 8);
        std::memcpy(&y, bytes.data() + i + 8, 8);
        a = std::rotl((a ^ x) * k1, 31);
        b = std::rotl((b ^ y) * k2, 27);
    }
    for (; i < bytes.size(); ++i) {
        a = std::rotl((a ^ uint8_t(bytes[i])) * k1, 31);
    }
    uint64_t h = a ^ std::rotl(b, 17);
    h ^= h >> 33;
    h *= k2;
    return h ^ (h >> 29);
}

// Of the sizes before it and of everything after it.
uint64_t file_digest(std::string_view file) {
    return digest(file.substr(kHeaderBytes), digest(file.substr(0, kSizesBytes), 0));
}

} // namespace

std::string packed_picture(const Picture& picture, std::string_view note) {
    const auto* pixels = reinterpret_cast<const char*>(picture.pixels().data());
    const int raw = int(picture.pixels().size() * 4);
    std::string file(kMagic);
    put32(file, uint32_t(picture.width()));
    put32(file, uint32_t(picture.height()));
    put32(file, std::bit_cast<uint32_t>(picture.pixels_per_unit()));
    put32(file, uint32_t(note.size()));
    const size_t packed_bytes_at = file.size();
    put32(file, 0);
    file.append(8, '\0');
    file += note;
    const size_t packed_at = file.size();
    file.resize(packed_at + size_t(LZ4_compressBound(raw)));
    const int packed = LZ4_compress_default(pixels, file.data() + packed_at, raw, int(file.size() - packed_at));
    file.resize(packed_at + size_t(packed));
    for (size_t i = 0; i < 4; ++i) {
        file[packed_bytes_at + i] = char((uint32_t(packed) >> (8 * i)) & 0xFF);
    }
    const uint64_t d = file_digest(file);
    std::memcpy(file.data() + kSizesBytes, &d, 8);
    return file;
}

std::optional<PackedPicture> read_packed_picture(std::string_view file) {
    if (file.size() < kHeaderBytes || file.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    const uint32_t w = read32(file, 8), h = read32(file, 12), note_bytes = read32(file, 20),
                   packed_bytes = read32(file, 24);
    const float ppu = std::bit_cast<float>(read32(file, 16));
    uint64_t stored_digest = 0;
    std::memcpy(&stored_digest, file.data() + kSizesBytes, 8);
    if (w - 1 >= kMostSide || h - 1 >= kMostSide || !(ppu > 0) ||
        uint64_t(note_bytes) + packed_bytes != file.size() - kHeaderBytes || file_digest(file) != stored_digest) {
        return std::nullopt;
    }
    PackedPicture out{int(w), int(h), ppu, std::vector<uint32_t>(size_t(w) * h),
                      std::string(file.substr(kHeaderBytes, note_bytes))};
    const int raw = int(out.pixels.size() * 4);
    const std::string_view packed = file.substr(kHeaderBytes + note_bytes);
    char* into = reinterpret_cast<char*>(out.pixels.data());
    if (LZ4_decompress_safe(packed.data(), into, int(packed.size()), raw) != raw) {
        return std::nullopt;
    }
    return out;
}

} // namespace eng
