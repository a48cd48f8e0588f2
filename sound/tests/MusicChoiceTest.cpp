/*
 * Pins down how a stored track number becomes a list entry and how a file path becomes a shown
 * name. The functions under test take plain values, the random number included, so no device,
 * folder or dialog is needed and the results are exact.
 */
#include <gtest/gtest.h>

#include "sound/MusicChoice.h"

namespace {

// The count includes "No Music" at the front and "Random" at the end, so a list of 5 has 3 files,
// entries 1 to 3. A draw of 5 gives 5 mod 3 + 1 = 3.
TEST(MusicChoice, TrackIndexToEntry) {
    struct Case {
        int track, count, random, entry;
    } const cases[] = {
        {4, 2, 7, 0},                 // nothing found: the default "Random" is silence
        {1, 2, 7, 0},                 // the second entry of two is "Random" too
        {0, 5, 7, 0},                 // no music
        {-3, 5, 7, 0}, {2, 5, 7, 2},  // a file
        {4, 5, 0, 1},                 // "Random" with three files: rand() mod 3 + 1
        {4, 5, 1, 2},  {4, 5, 5, 3}, {9, 4, 3, 2},  // beyond the list is "Random" too (two files)
        {3, 4, 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(music::ResolveTrack(c.track, c.count, c.random), c.entry)
            << c.track << " of " << c.count << " r=" << c.random;
}

TEST(MusicChoice, RandomDrawCoversEveryFileAndNothingElse) {
    int seen[4] = {};
    // The draws 0 to 299 hit each remainder of 3 exactly 100 times, so an even spread can be
    // checked exactly.
    for (int r = 0; r < 300; ++r) ++seen[music::ResolveTrack(4, 5, r)];
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 100);
    EXPECT_EQ(seen[2], 100);
    EXPECT_EQ(seen[3], 100);
}

TEST(MusicChoice, DisplayNames) {
    std::string name;
    // The name runs from behind the marker up to the last four characters, which are dropped as
    // the extension.
    EXPECT_TRUE(music::NamedDisplayName("..\\Sounds\\BGM2NAME=Night Rain.wav", name));
    EXPECT_EQ(name, "Night Rain");
    EXPECT_TRUE(music::NamedDisplayName("C:\\BGMNAME=abc", name));
    EXPECT_EQ(name, "") << "fewer than four characters after the marker";
    EXPECT_TRUE(music::NamedDisplayName("C:\\BGMNAME=NAME=x.wav", name));
    EXPECT_EQ(name, "NAME=x") << "the first marker counts";
    EXPECT_FALSE(music::NamedDisplayName("C:\\Sounds\\BGM2.wav", name));
    EXPECT_FALSE(music::NamedDisplayName("C:\\Sounds\\BGMname=x.wav", name))
        << "letter case counts";
}

TEST(MusicChoice, FileNamePartKeepsTheBackslash) {
    EXPECT_EQ(music::FileNamePart("D:\\data\\BGM1.WAV"), "\\BGM1.WAV");
    EXPECT_EQ(music::FileNamePart("BGM1.wav"), "BGM1.wav");
    // A path ending in a backslash yields just that backslash, not an empty string.
    EXPECT_EQ(music::FileNamePart("C:\\"), "\\");
}

}  // namespace
