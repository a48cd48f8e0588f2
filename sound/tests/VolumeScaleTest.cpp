/*
 * Checks the conversion between a caller's volume or pan range and DirectSound's units, both ways,
 * and the clamping to DirectSound's limits. Conversion scales by the ratio of the spans without
 * limiting the value, so an input outside the caller's range stays outside until a clamp brings it
 * in.
 */
#include <gtest/gtest.h>

#include "sound/VolumeScale.h"

namespace {

struct ScaleCase {
    int value, min, max;
    bool ok;
    long ds;
};

TEST(VolumeScale, CallerScaleToDirectSound) {
    // The value is multiplied by 10,000 and divided by max - min: -50 on -100..0 gives -5000. A
    // range with min equal to max is refused.
    const ScaleCase cases[] = {
        {-50, -100, 0, true, -5000},
        {0, -100, 0, true, 0},
        {-100, -100, 0, true, -10000},
        {-1234, -10000, 0, true, -1234},  // DirectSound's own scale passes unchanged
        {5, -10000, 0, true, 5},
        {1, 3, 3, false, 0},
        {-1, -3, 0, true, -3333},     // truncated toward zero
        {-50, -50, 0, true, -10000},  // the dialog's scale: its bottom is silence
        {1, -1000000, 1000000, true, 0},
    };
    for (const ScaleCase& c : cases) {
        // Set anew for each case to a value no case expects, so a result left unwritten shows up.
        long out = 77;
        EXPECT_EQ(vox::ToDirectSound(vox::kVolumeScale, c.value, c.min, c.max, out), c.ok)
            << c.value << " " << c.min << ".." << c.max;
        if (c.ok) {
            EXPECT_EQ(out, c.ds) << c.value << " " << c.min << ".." << c.max;
        }
    }
}

TEST(VolumeScale, DirectSoundToCallerScale) {
    // The exact -25.5 is cut to -25; likewise -99 below gives -0.99, cut to 0.
    EXPECT_EQ(vox::FromDirectSound(vox::kVolumeScale, -2550, -100, 0), -25);
    EXPECT_EQ(vox::FromDirectSound(vox::kVolumeScale, -5000, -100, 0), -50);
    EXPECT_EQ(vox::FromDirectSound(vox::kVolumeScale, -2550, -10000, 0), -2550);
    EXPECT_EQ(vox::FromDirectSound(vox::kVolumeScale, -2550, 3, 3), 0);
    EXPECT_EQ(vox::FromDirectSound(vox::kVolumeScale, -99, -100, 0), 0);
}

TEST(VolumeScale, PanUsesTheDoubleRange) {
    long out = 0;
    // Pan spans 20,000 units, so 50 on a span of 200 gives 5000.
    EXPECT_TRUE(vox::ToDirectSound(vox::kPanScale, 50, -100, 100, out));
    EXPECT_EQ(out, 5000);
    EXPECT_TRUE(vox::ToDirectSound(vox::kPanScale, -7, -10000, 10000, out));
    EXPECT_EQ(out, -7);
    EXPECT_EQ(vox::FromDirectSound(vox::kPanScale, 10000, -100, 100), 100);
}

TEST(VolumeScale, ClampsToDirectSoundRanges) {
    EXPECT_EQ(vox::ClampVolume(100), 0);
    EXPECT_EQ(vox::ClampVolume(-20000), -10000);
    EXPECT_EQ(vox::ClampVolume(-300), -300);
    EXPECT_EQ(vox::ClampPan(20000), 10000);
    EXPECT_EQ(vox::ClampPan(-20000), -10000);
    long huge = 0;
    // The product, 20,000,000,000,000, does not fit a 32-bit long; wrapped to a negative number it
    // would clamp to something other than 0.
    EXPECT_TRUE(vox::ToDirectSound(vox::kVolumeScale, 2000000000, 0, 1, huge));
    EXPECT_EQ(vox::ClampVolume(huge), 0) << "a product past long's range must not wrap";
}

}  // namespace
