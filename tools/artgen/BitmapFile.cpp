/*
 * Builds each file as bytes in memory and writes it to disk in one go at the end, so a bad colour
 * index throws before the file is touched. Both bitmap writers share one packing routine and
 * differ only in bit depth and colour table. The icon writer leaves room for its directory,
 * appends the images, and fills in each one's size and offset once its place is known.
 */
#include "tools/artgen/BitmapFile.h"

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

class Bytes {
public:
    void u8(unsigned v) { m_data.push_back(static_cast<char>(v & 0xFF)); }
    // Low byte first, as the Windows formats want: 0x1234 is stored as 34 12.
    void u16(unsigned v) { u8(v), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void zeros(size_t n) { m_data.append(n, '\0'); }
    size_t size() const { return m_data.size(); }
    // Overwrites four bytes that must already be there; it does not grow the data.
    void patch32(size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) m_data[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void save(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        out.write(m_data.data(), static_cast<std::streamsize>(m_data.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    }

private:
    std::string m_data;
};

void infoHeader(Bytes& b, int width, int height, int bits, std::uint32_t imageSize, int colors) {
    b.u32(40);
    b.u32(static_cast<std::uint32_t>(width));
    b.u32(static_cast<std::uint32_t>(height));
    b.u16(1);
    b.u16(bits);
    b.u32(0);  // BI_RGB
    b.u32(imageSize);
    b.u32(2835), b.u32(2835);  // 72 dpi
    b.u32(colors), b.u32(colors);
}

template <size_t N>
void writePacked(const std::string& path, const IndexedImage& image, int bits,
                 const std::array<Rgb8, N>& colors) {
    // Rows are padded to four bytes: 21 pixels take 24 bytes at 8 bits, and 5 pixels take 4 bytes
    // at 4 bits.
    const int stride = ((image.width * bits + 31) / 32) * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * image.height;
    // File header, info header and colour table: 1078 for 256 colours, 118 for 16.
    const std::uint32_t offset = 14 + 40 + 4 * N;
    Bytes b;
    b.u8('B'), b.u8('M');
    b.u32(offset + imageSize);
    b.u32(0);
    b.u32(offset);
    infoHeader(b, image.width, image.height, bits, imageSize, N);
    for (const Rgb8& c : colors) b.u8(c.b), b.u8(c.g), b.u8(c.r), b.u8(0);
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t rowStart = b.size();
        if (bits == 8) {
            for (int x = 0; x < image.width; ++x) b.u8(image.at(x, y));
        } else {
            for (int x = 0; x < image.width; x += 2) {
                // The left pixel goes in the high half of the byte; an odd width leaves the last
                // low half 0.
                const unsigned hi = image.at(x, y),
                               lo = x + 1 < image.width ? image.at(x + 1, y) : 0;
                if (hi > 15 || lo > 15) throw std::logic_error("index beyond a 16-colour table");
                b.u8((hi << 4) | lo);
            }
        }
        b.zeros(stride - (b.size() - rowStart));
    }
    b.save(path);
}

}  // namespace

void writeIndexedBitmap(const std::string& path, const IndexedImage& image) {
    writePacked(path, image, 8, sharedPalette().colors());
}

void writeSixteenColorBitmap(const std::string& path, const IndexedImage& image,
                             const std::array<Rgb8, 16>& colors) {
    writePacked(path, image, 4, colors);
}

void writeIcon(const std::string& path, const std::vector<const Canvas*>& images) {
    Bytes b;
    b.u16(0), b.u16(1), b.u16(static_cast<unsigned>(images.size()));
    const size_t directory = b.size();
    b.zeros(16 * images.size());
    for (size_t k = 0; k < images.size(); ++k) {
        const Canvas& c = *images[k];
        const int n = c.width();
        const int maskStride = ((n + 31) / 32) * 4;
        // Header, colours and mask: 4264 bytes at size 32, 1128 at 16.
        const std::uint32_t size = 40 + 4 * n * n + maskStride * n;
        const size_t entry = directory + 16 * k;
        const size_t start = b.size();
        // The height counts the colour rows and the mask rows together, hence twice n.
        infoHeader(b, n, 2 * n, 32, 4 * n * n + maskStride * n, 0);
        for (int y = n - 1; y >= 0; --y)
            for (int x = 0; x < n; ++x) {
                const double a = c.cover(x, y);
                // The canvas keeps colours multiplied by cover, while the icon stores them plain
                // beside alpha. An uncovered pixel would divide by zero, so it becomes black
                // instead.
                const Rgb8 p = a > 0 ? toRgb8(c.color(x, y) * (1.0 / a)) : Rgb8{};
                b.u8(p.b), b.u8(p.g), b.u8(p.r), b.u8(toByte(a));
            }
        for (int y = n - 1; y >= 0; --y) {
            const size_t rowStart = b.size();
            for (int x = 0; x < n; x += 8) {
                unsigned bits = 0;
                // A set mask bit means transparent, with the leftmost pixel in the highest bit;
                // bits beyond the width stay 0.
                for (int i = 0; i < 8; ++i)
                    if (x + i < n && c.cover(x + i, y) < 0.5) bits |= 0x80u >> i;
                b.u8(bits);
            }
            b.zeros(maskStride - (b.size() - rowStart));
        }
        // Directory entry: width, height, no colour count, planes 1, 32 bits, size, offset.
        b.patch32(entry, static_cast<std::uint32_t>(n & 0xFF) |
                             (static_cast<std::uint32_t>(n & 0xFF) << 8));
        b.patch32(entry + 4, 1u | (32u << 16));
        b.patch32(entry + 8, size);
        // Counted from the file's start: with two images the first lies at 6 + 32 = 38.
        b.patch32(entry + 12, static_cast<std::uint32_t>(start));
    }
    b.save(path);
}

}  // namespace art
