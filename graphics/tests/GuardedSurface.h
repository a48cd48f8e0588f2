// An 8-bit test picture with guard bytes before and after its pixel array and marked row
// padding, so that a test can tell whether a copy wrote anything outside a rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/PixelCopy.h"

class GuardedSurface {
public:
    static constexpr std::uint8_t kGuard = 0xA5;
    static constexpr std::size_t kGuardBytes = 64;

    GuardedSurface(std::int32_t width, std::int32_t height, std::uint8_t fill)
        : width_(width),
          height_(height),
          bytes_(kGuardBytes * 2 + static_cast<std::size_t>(PixelStride(width) * height), kGuard) {
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x) At(x, y) = fill;
        original_ = bytes_;
    }

    PixelSurface Surface() { return PixelSurface{bytes_.data() + kGuardBytes, width_, height_}; }

    // Pixel (x, y), y counted from the top.
    std::uint8_t& At(std::int32_t x, std::int32_t y) {
        return bytes_[kGuardBytes +
                      static_cast<std::size_t>((height_ - 1 - y) * PixelStride(width_) + x)];
    }

    // Makes the current content the reference that ChangedOutside compares against.
    void Keep() { original_ = bytes_; }

    // Number of bytes, guards and padding included, that differ from the reference outside
    // the rectangle (clamped to the picture).
    int ChangedOutside(PixelRect inside) const {
        int changed = 0;
        const std::int32_t stride = PixelStride(width_);
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (bytes_[i] == original_[i]) continue;
            const auto offset =
                static_cast<std::int64_t>(i) - static_cast<std::int64_t>(kGuardBytes);
            const bool inPixels =
                offset >= 0 && offset < static_cast<std::int64_t>(stride) * height_;
            const std::int64_t x = inPixels ? offset % stride : -1;
            const std::int64_t y = inPixels ? height_ - 1 - offset / stride : -1;
            const bool inRect = inPixels && x < width_ && x >= inside.left && x < inside.right &&
                                y >= inside.top && y < inside.bottom;
            if (!inRect) ++changed;
        }
        return changed;
    }

    int ChangedAnywhere() const { return ChangedOutside(PixelRect{0, 0, 0, 0}); }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> original_;
};
