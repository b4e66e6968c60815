#include "engine/png_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace eng {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
// Ancillary, private, safe to copy: any PNG reader passes over it.
constexpr std::string_view kNoteType = "pdKy";
constexpr size_t kChunkFrame = 12; // length, type and checksum around the data
constexpr uint32_t kMostSide = 16384;
constexpr size_t kStoredBlock = 65535; // the most a stored deflate block holds

// CRC-32 eight bytes at a time (slicing by eight): a full-screen picture is 7 MB to check.
class Crc32 {
  public:
    Crc32() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t v = n;
            for (int k = 0; k < 8; ++k) {
                v = (v >> 1) ^ (0xEDB88320u & (0u - (v & 1u)));
            }
            t_[0][n] = v;
        }
        for (uint32_t n = 0; n < 256; ++n) {
            for (size_t s = 1; s < t_.size(); ++s) {
                t_[s][n] = (t_[s - 1][n] >> 8) ^ t_[0][t_[s - 1][n] & 0xFF];
            }
        }
    }
    uint32_t operator()(std::string_view bytes) const {
        uint32_t c = 0xFFFFFFFFu;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        size_t n = bytes.size();
        for (; n >= 8; n -= 8, p += 8) {
            uint32_t lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + 4, 4);
            lo ^= c;
            c = t_[7][lo & 0xFF] ^ t_[6][(lo >> 8) & 0xFF] ^ t_[5][(lo >> 16) & 0xFF] ^ t_[4][lo >> 24] ^
                t_[3][hi & 0xFF] ^ t_[2][(hi >> 8) & 0xFF] ^ t_[1][(hi >> 16) & 0xFF] ^ t_[0][hi >> 24];
        }
        for (; n > 0; --n, ++p) {
            c = t_[0][(c ^ *p) & 0xFF] ^ (c >> 8);
        }
        return c ^ 0xFFFFFFFFu;
    }

  private:
    std::array<std::array<uint32_t, 256>, 8> t_{};
};

uint32_t crc32(std::string_view bytes) {
    static const Crc32 crc; // built once; the table never changes
    return crc(bytes);
}

uint32_t read_be32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

void put_be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += char((v >> shift) & 0xFF);
    }
}

void put_chunk(std::string& out, std::string_view type, std::string_view data) {
    put_be32(out, uint32_t(data.size()));
    const size_t from = out.size();
    out += type;
    out += data;
    put_be32(out, crc32(std::string_view(out).substr(from)));
}

// The rows of a zlib stream of stored blocks, appended to `out` as they come: every 65535 bytes a block
// header goes in, and the Adler-32 of the rows is kept on the way.
class StoredStream {
  public:
    StoredStream(std::string& out, size_t total) : out_(out), left_(total) { out_ += "\x78\x01"; }
    void put(const char* bytes, size_t n) {
        while (n > 0) {
            if (in_block_ == 0) {
                start_block();
            }
            // At most 5552 bytes between reductions: the sums cannot overflow before.
            const size_t k = std::min({n, in_block_, size_t(5552)});
            for (size_t i = 0; i < k; ++i) {
                a_ += uint8_t(bytes[i]);
                b_ += a_;
            }
            a_ %= 65521;
            b_ %= 65521;
            out_.append(bytes, k);
            bytes += k;
            n -= k;
            in_block_ -= k;
            left_ -= k;
        }
    }
    void finish() { put_be32(out_, b_ << 16 | a_); }

  private:
    void start_block() {
        in_block_ = std::min(left_, kStoredBlock);
        out_ += char(in_block_ == left_ ? 1 : 0); // the last block says so
        out_ += char(in_block_ & 0xFF);
        out_ += char(in_block_ >> 8);
        out_ += char(~in_block_ & 0xFF);
        out_ += char((~in_block_ >> 8) & 0xFF);
    }
    std::string& out_;
    size_t left_, in_block_ = 0;
    uint32_t a_ = 1, b_ = 0;
};

} // namespace

std::string stored_png(const Picture& picture, std::string_view note) {
    const size_t w = size_t(picture.width()), h = size_t(picture.height());
    const size_t raw = (w * 4 + 1) * h;
    const size_t blocks = std::max<size_t>(1, (raw + kStoredBlock - 1) / kStoredBlock);
    const size_t idat = 2 + raw + blocks * 5 + 4;
    std::string png(kSignature);
    png.reserve(kSignature.size() + 4 * kChunkFrame + 13 + idat + note.size());
    std::string header;
    put_be32(header, uint32_t(w));
    put_be32(header, uint32_t(h));
    header += std::string_view("\x08\x06\x00\x00\x00", 5); // 8 bits a channel, RGBA, no interlace
    put_chunk(png, "IHDR", header);
    put_be32(png, uint32_t(idat));
    const size_t from = png.size();
    png += "IDAT";
    StoredStream z(png, raw);
    const char* pixels = reinterpret_cast<const char*>(picture.pixels().data());
    const char no_filter = 0;
    for (size_t y = 0; y < h; ++y) {
        z.put(&no_filter, 1);
        z.put(pixels + y * w * 4, w * 4);
    }
    z.finish();
    put_be32(png, crc32(std::string_view(png).substr(from)));
    put_chunk(png, kNoteType, note);
    put_chunk(png, "IEND", {});
    return png;
}

namespace {

struct Chunks {
    std::string_view header, pixels, note; // the data of each
};

// The chunks of a whole PNG, each with a good checksum: the header first, one pixel chunk, the end chunk
// last and nothing after it. Nothing when the bytes are not so, a file cut short among them.
std::optional<Chunks> split_chunks(std::string_view png) {
    if (png.substr(0, kSignature.size()) != kSignature) {
        return std::nullopt;
    }
    Chunks c;
    for (size_t at = kSignature.size(); at + kChunkFrame <= png.size();) {
        const uint32_t length = read_be32(png, at);
        if (length > png.size() - at - kChunkFrame) {
            return std::nullopt;
        }
        const std::string_view typed = png.substr(at + 4, 4 + length), type = typed.substr(0, 4),
                               data = typed.substr(4);
        if (crc32(typed) != read_be32(png, at + 8 + length) ||
            (at == kSignature.size()) != (type == "IHDR")) {
            return std::nullopt;
        }
        at += kChunkFrame + length;
        if (type == "IEND") {
            return at == png.size() && c.pixels.data() ? std::optional(c) : std::nullopt;
        }
        if (type == "IHDR") {
            c.header = data;
        } else if (type == "IDAT") {
            if (c.pixels.data()) {
                return std::nullopt;
            }
            c.pixels = data;
        } else if (type == kNoteType) {
            c.note = data;
        }
    }
    return std::nullopt;
}

// Copies the rows out of a zlib stream of stored blocks: every row unfiltered, and the rows filling the
// blocks exactly.
bool unstore(std::string_view z, size_t w, size_t h, std::vector<uint32_t>& pixels) {
    if (z.size() < 2 || uint8_t(z[0]) != 0x78 || (uint8_t(z[0]) * 256u + uint8_t(z[1])) % 31 != 0 ||
        (z[1] & 0x20) != 0) {
        return false;
    }
    char* out = reinterpret_cast<char*>(pixels.data());
    const size_t row = w * 4;
    size_t at = 2, y = 0, in_row = 0; // in_row counts the filter byte too
    for (bool last = false; !last;) {
        if (at + 5 > z.size() || (uint8_t(z[at]) >> 1) != 0) {
            return false; // cut short, or a block that is not stored
        }
        last = (z[at] & 1) != 0;
        const size_t length = uint8_t(z[at + 1]) | size_t(uint8_t(z[at + 2])) << 8;
        const size_t check = uint8_t(z[at + 3]) | size_t(uint8_t(z[at + 4])) << 8;
        at += 5;
        if ((length ^ check) != 0xFFFF || length > z.size() - at) {
            return false;
        }
        for (std::string_view block = z.substr(at, length); !block.empty();) {
            if (in_row == 0) {
                if (y == h || block[0] != 0) {
                    return false;
                }
                block.remove_prefix(1);
                in_row = 1;
                continue;
            }
            const size_t n = std::min(block.size(), row + 1 - in_row);
            std::memcpy(out + y * row + in_row - 1, block.data(), n);
            block.remove_prefix(n);
            in_row += n;
            if (in_row == row + 1) {
                in_row = 0;
                ++y;
            }
        }
        at += length;
    }
    // The Adler-32 of the rows follows; the chunk's CRC has vouched for every byte already.
    return y == h && in_row == 0 && at + 4 == z.size();
}

} // namespace

std::optional<StoredPng> read_stored_png(std::string_view png) {
    const std::optional<Chunks> c = split_chunks(png);
    if (!c || c->header.size() != 13 || c->header.substr(8) != std::string_view("\x08\x06\x00\x00\x00", 5)) {
        return std::nullopt;
    }
    const uint32_t w = read_be32(c->header, 0), h = read_be32(c->header, 4);
    if (w - 1 >= kMostSide || h - 1 >= kMostSide) {
        return std::nullopt;
    }
    StoredPng out{int(w), int(h), std::vector<uint32_t>(size_t(w) * h), std::string(c->note)};
    if (!unstore(c->pixels, w, h, out.pixels)) {
        return std::nullopt;
    }
    return out;
}

} // namespace eng
