#include "graphics/PixelCopy.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Steps and accumulators are fixed point with 20 fraction bits. They are held in 64 bits so
// that extents of 2048 pixels and more neither overflow nor stall the accumulators; below
// that the values are the same as in 32 bits.
constexpr std::int64_t kOne = std::int64_t{1} << 20;

struct CopyPlan {
    std::uint8_t* destRow;  // bottom row of the clipped destination rectangle
    std::int32_t destStride;
    const std::uint8_t* sourceRow;  // bottom row of the clipped source rectangle
    std::int32_t sourceStride;
    std::int32_t destWidth, destHeight, sourceWidth, sourceHeight;
    std::int64_t hstep, vstep;

    bool IsOneToOne() const { return hstep == kOne && vstep == kOne; }
};

// Rejects, clips (shrinking the source in proportion to what is cut from the destination),
// clamps and measures; nothing when no pixel is to be copied.
std::optional<CopyPlan> PlanCopy(const PixelSurface& dest, const PixelSurface& source,
                                 PixelRect sourceRect, PixelRect destRect) {
    if (dest.bits == nullptr || source.bits == nullptr) return std::nullopt;
    const std::int64_t W = dest.width, H = dest.height, w = source.width, h = source.height;
    std::int64_t L = destRect.left, T = destRect.top, R = destRect.right, B = destRect.bottom;
    std::int64_t l = sourceRect.left, t = sourceRect.top, r = sourceRect.right,
                 b = sourceRect.bottom;
    if (L > W || T > H || R < 0 || B < 0) return std::nullopt;
    if (l > w || t > h || r < 0 || b < 0) return std::nullopt;
    // An empty or inverted rectangle has nothing to copy, and would leave the clipping
    // below without a divisor.
    if (R <= L || B <= T || r <= l || b <= t) return std::nullopt;

    const std::int64_t D = R - L, E = B - T;
    if (L < 0) l -= ((r - l) * L) / D;
    if (R > W) r -= ((R - W) * (r - l)) / D;
    if (T < 0) t -= ((b - t) * T) / E;
    if (B > H) b -= ((B - H) * (b - t)) / E;

    L = std::max<std::int64_t>(L, 0);
    R = std::min(R, W);
    T = std::max<std::int64_t>(T, 0);
    B = std::min(B, H);
    l = std::max<std::int64_t>(l, 0);
    r = std::min(r, w);
    t = std::max<std::int64_t>(t, 0);
    b = std::min(b, h);

    const std::int32_t destStride = PixelStride(dest.width);
    const std::int32_t sourceStride = PixelStride(source.width);
    const std::int64_t dw = R - L, dh = B - T, sw = r - l, sh = b - t;
    // Clipping can push a source edge past the far side of its bitmap; such an extent is
    // negative and, like an empty one, copies nothing.
    if (destStride <= 0 || sourceStride <= 0 || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) {
        return std::nullopt;
    }
    return CopyPlan{dest.bits + (H - B) * destStride + L,
                    destStride,
                    source.bits + (h - b) * sourceStride + l,
                    sourceStride,
                    static_cast<std::int32_t>(dw),
                    static_cast<std::int32_t>(dh),
                    static_cast<std::int32_t>(sw),
                    static_cast<std::int32_t>(sh),
                    (dw << 20) / sw,
                    (dh << 20) / sh};
}

// One destination row from one source row: a source pixel is written each time the
// accumulated step reaches 1.0; a row left short is filled with the last source pixel.
template <class Put>
void ScaleRow(const CopyPlan& plan, std::uint8_t* dest, const std::uint8_t* source, Put put) {
    std::int64_t hacc = 0;
    std::int32_t written = 0;
    for (std::int32_t i = 0; i < plan.sourceWidth; ++i) {
        hacc += plan.hstep;
        while (hacc >= kOne && written < plan.destWidth) {
            put(dest[written++], source[i]);
            hacc -= kOne;
        }
    }
    const std::uint8_t last = source[plan.sourceWidth - 1];
    while (written < plan.destWidth) put(dest[written++], last);
}

// Rows are taken upward from the bottom; the vertical accumulator carries its remainder
// from row to row, and once the source rows run out the topmost one is repeated.
template <class Put>
void ScaleRows(const CopyPlan& plan, Put put) {
    std::uint8_t* dest = plan.destRow;
    const std::uint8_t* source = plan.sourceRow;
    std::int64_t vacc = 0;
    std::int32_t written = 0;
    for (std::int32_t row = 0; row < plan.sourceHeight && written < plan.destHeight; ++row) {
        vacc += plan.vstep;
        while (vacc >= kOne && written < plan.destHeight) {
            ScaleRow(plan, dest, source, put);
            dest += plan.destStride;
            ++written;
            vacc -= kOne;
        }
        if (row + 1 < plan.sourceHeight) source += plan.sourceStride;
    }
    for (; written < plan.destHeight; ++written, dest += plan.destStride) {
        ScaleRow(plan, dest, source, put);
    }
}

template <class RowCopy>
void ForEachRow(const CopyPlan& plan, RowCopy copyRow) {
    std::uint8_t* dest = plan.destRow;
    const std::uint8_t* source = plan.sourceRow;
    for (std::int32_t row = 0; row < plan.sourceHeight; ++row) {
        copyRow(dest, source);
        dest += plan.destStride;
        source += plan.sourceStride;
    }
}

// The 1:1 copy: one memory copy per row (memmove: a bitmap may be copied onto itself).
void CopyRows(const CopyPlan& plan) {
    const auto bytes = static_cast<std::size_t>(plan.sourceWidth);
    ForEachRow(plan,
               [bytes](std::uint8_t* d, const std::uint8_t* s) { std::memmove(d, s, bytes); });
}

}  // namespace

int StretchPixels(const PixelSurface& dest, const PixelSurface& source, PixelRect sourceRect,
                  PixelRect destRect) {
    const auto plan = PlanCopy(dest, source, sourceRect, destRect);
    if (!plan) return 0;
    if (plan->IsOneToOne()) {
        CopyRows(*plan);
    } else {
        ScaleRows(*plan, [](std::uint8_t& d, std::uint8_t s) { d = s; });
    }
    return 1;
}

int StretchPixelsKeyed(const PixelSurface& dest, const PixelSurface& source, PixelRect sourceRect,
                       PixelRect destRect, std::uint32_t key, std::int32_t phase,
                       std::int32_t period) {
    const auto plan = PlanCopy(dest, source, sourceRect, destRect);
    if (!plan) return 0;
    // A key above 255 matches no pixel: compare in 32 bits.
    auto putUnlessKey = [key](std::uint8_t& d, std::uint8_t s) {
        if (s != key) d = s;
    };
    if (!plan->IsOneToOne()) {
        ScaleRows(*plan, putUnlessKey);
    } else if (phase == 0 && period == 0) {
        const std::int32_t width = plan->sourceWidth;
        if (key > 0xFF) {
            CopyRows(*plan);
        } else {
            const auto key8 = static_cast<std::uint8_t>(key);
            ForEachRow(*plan, [width, key8](std::uint8_t* d, const std::uint8_t* s) {
                // Branch-free on bytes so that the compiler can do many pixels per instruction.
                for (std::int32_t i = 0; i < width; ++i) d[i] = s[i] == key8 ? d[i] : s[i];
            });
        }
    } else {
        // The stipple count runs on across rows. A period of 0 would divide by zero; it stipples
        // nothing out.
        std::int64_t count = phase;
        const std::int32_t width = plan->sourceWidth;
        ForEachRow(*plan, [&](std::uint8_t* d, const std::uint8_t* s) {
            for (std::int32_t i = 0; i < width; ++i, ++count) {
                if (period == 0 || count % period == 0) putUnlessKey(d[i], s[i]);
            }
        });
    }
    return 1;
}
