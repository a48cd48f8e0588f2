// qdp_artpreview <art directory> <output.bmp>: lays the generated board out as the game does
// (background tiles, back art scaled and raised by a sixth of a cell, counters, front art) at
// several cell sizes side by side, with counters of both colours, for a look by eye.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An image of one-byte colour indices. The table holds 256 entries of four bytes, so the colour of
// index v starts at table[4 * v]. at() does not check its arguments; callers keep them within
// width and height.
struct Bitmap {
    int width = 0, height = 0;
    std::array<std::uint8_t, 1024> table{};  // blue, green, red, reserved
    std::vector<std::uint8_t> pixels;        // top row first
    std::uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::uint32_t le32(const std::string& s, size_t at) {
    std::uint32_t v = 0;
    // Starts at the highest byte, so the bytes 78 03 00 00 give 0x378, which is 888. The cast
    // keeps a char of 0x80 or above from being sign-extended and setting all the higher bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

Bitmap load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 14-byte file header, the 40-byte info header and the 256-entry table must be there
    // before the fixed offsets below are read. A file that cannot be opened yields an empty string
    // and ends here too.
    if (s.size() < 14 + 40 + 1024) throw std::runtime_error("short bitmap " + path);
    Bitmap b;
    b.width = static_cast<int>(le32(s, 18));
    b.height = static_cast<int>(le32(s, 22));
    const std::uint32_t offset = le32(s, 10);
    std::copy(s.begin() + 54, s.begin() + 54 + 1024, b.table.begin());
    // Bitmap rows are padded to a multiple of four bytes: a width of 111 takes 112 bytes, while
    // 888 needs no padding.
    const int stride = (b.width + 3) & ~3;
    if (s.size() < offset + static_cast<size_t>(stride) * b.height)
        throw std::runtime_error("short pixels " + path);
    b.pixels.resize(static_cast<size_t>(b.width) * b.height);
    // The file stores its bottom row first, so row y comes from file row height - 1 - y; the
    // padding is dropped on the way.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.pixels[static_cast<size_t>(y) * b.width + x] = static_cast<std::uint8_t>(
                s[offset + static_cast<size_t>(b.height - 1 - y) * stride + x]);
    return b;
}

// A view-sized surface of colour indices, as the game's frame canvas.
struct Frame {
    int width, height;
    std::vector<std::uint8_t> pixels;
    Frame(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    // Clips to the frame, so callers may draw partly outside it.
    void put(int x, int y, std::uint8_t v) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<size_t>(y) * width + x] = v;
    }
    // Nearest-neighbour copy of the source rectangle scaled into w x h at (dx, dy).
    void copy(const Bitmap& src, int sw, int sh, int dx, int dy, int w, int h, bool keyed) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Integer division rounds down, and since x < w the source column stays below sw:
                // for 888 scaled to 504, the last column 503 reads column 886. When keyed, index 0
                // is transparent and leaves the frame as it was.
                const std::uint8_t v = src.at(x * sw / w, y * sh / h);
                if (!keyed || v != 0) put(dx + x, dy + y, v);
            }
    }
};

void composeBoard(Frame& f, int ox, int oy, int n, int spriteIndex, const Bitmap& front,
                  const Bitmap& back, const std::vector<Bitmap>& sprites) {
    // The board is 8 cells wide, 7 columns with half a cell on either side, and 7.5 cells high.
    // For n = 111 this gives 888 x 832, with the half pixel cut off, so the art is copied at its
    // own size.
    const int bw = 8 * n, bh = static_cast<int>(n * 7.5);
    f.copy(back, 888, 832, ox, oy - n / 6, bw, bh, true);
    // A little game: a few counters of both sides, and a counter falling above the board.
    static const char* rows[6] = {".......", ".......", "...B...", "..WB...", "..BWW..", ".WBBWB."};
    const Bitmap& sprite = sprites[spriteIndex];
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const char cell = rows[r][c];
            if (cell == '.') continue;
            const int face = cell == 'B' ? 0 : 1;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    // The sprite stacks its two faces: Black in rows 0 to n - 1 and White in the n
                    // rows below.
                    const std::uint8_t v = sprite.at(x, face * n + y);
                    if (v) f.put(ox + n / 2 + n * c + x, oy + n / 2 + n * r + y, v);
                }
        }
    // The front goes on after the counters, which then show only where its pixels are index 0.
    f.copy(front, 888, 832, ox, oy, bw, bh, true);
    for (int y = 0; y < n;
         ++y)  // a White counter about to drop into column F, drawn over the front
        for (int x = 0; x < n; ++x) {
            const std::uint8_t v = sprite.at(x, n + y);
            if (v) f.put(ox + n / 2 + n * 5 + x, oy - n / 3 + y, v);
        }
}

// Every index in the frame is looked up in this one table, so all the pictures drawn into it must
// share the same colours.
void save24(const std::string& path, const Frame& f, const Bitmap& palette) {
    const int stride = (f.width * 3 + 3) & ~3;
    // The zero fill also supplies the row padding and the header fields not set below, among them
    // the compression field, where 0 means uncompressed.
    std::string out(54 + static_cast<size_t>(stride) * f.height, '\0');
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B', out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, 54), put32(14, 40), put32(18, f.width), put32(22, f.height);
    out[26] = 1, out[28] = 24;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const std::uint8_t v = f.pixels[static_cast<size_t>(y) * f.width + x];
            const size_t at = 54 + static_cast<size_t>(f.height - 1 - y) * stride + 3 * x;
            // The table and a 24-bit pixel both run blue, green, red, so the three bytes are
            // copied in order.
            for (int k = 0; k < 3; ++k) out[at + k] = static_cast<char>(palette.table[4 * v + k]);
        }
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qdp_artpreview <art directory> <output.bmp>\n");
        return 2;
    }
    try {
        const std::string dir = std::string(argv[1]) + "/";
        const Bitmap front = load(dir + "BoardFront.bmp"), back = load(dir + "BoardBack.bmp");
        const Bitmap tile = load(dir + "Background.bmp");
        std::vector<Bitmap> sprites;
        // The sizes step down by 6 from 111, so size n sits at index (111 - n) / 6: 63 is at 8 and
        // 27 at 14. composeBoard is given that index below.
        for (int n = 111; n >= 27; n -= 6)
            sprites.push_back(load(dir + "Counter" + std::to_string(n) + ".bmp"));
        const int sizes[] = {111, 63, 39, 27};
        Frame f(888 + 504 + 40 + 60, 900);
        // The felt must be laid first, as everything else is drawn over it with transparent
        // pixels.
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) f.put(x, y, tile.at(x % 100, y % 100));
        int x = 10;
        for (const int n : sizes) {
            const int y = n == 111 ? 40 : n == 63 ? 40 : n == 39 ? 40 + 500 : 40 + 500;
            // The largest board fills the left side from x = 10 to 897. The 63 board stands at the
            // upper right and ends at y = 512; the 39 and 27 boards sit below it from y = 540,
            // which leaves room for their raised backs and falling counters.
            const int ox = n == 111 ? 10 : n == 63 ? 920 : n == 39 ? 920 : 1260;
            composeBoard(f, ox, y, n, (111 - n) / 6, front, back, sprites);
            x += 8 * n + 20;
        }
        save24(argv[2], f, tile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qdp_artpreview: %s\n", e.what());
        return 1;
    }
    return 0;
}
