/*
 * Tests the small helpers for text, numbers, vectors, colours, random numbers and compression,
 * which share no state here. Many expected values sit on an edge, such as a neighbouring
 * character, a rounding step or a limit that is one too small, and they pin down current behaviour
 * that callers may depend on.
 */
#include "util/Bzip2.h"
#include "util/Colour.h"
#include "util/Numbers.h"
#include "util/Random.h"
#include "util/Text.h"
#include "util/Vec2.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

std::time_t LocalMoment(int year, int month, int day, int hour) {
    // `std::tm` counts months from 0 and years from 1900. The -1 leaves it to `mktime` to find out
    // whether summer time applies; a fixed value could shift the hour.
    std::tm date{.tm_sec = 7,
                 .tm_min = 5,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900,
                 .tm_isdst = -1};
    return std::mktime(&date);
}

TEST(Text, ShortDateShowsWhatDiffersFromNow) {
    // The dates share the day of the month, and the last one the month too, so comparing the day
    // or the month without the year would give a wrong form.
    const std::time_t now = LocalMoment(2020, 6, 15, 23);
    EXPECT_EQ(FormatShortDate(LocalMoment(2020, 6, 15, 9), now), "09:05:07");
    EXPECT_EQ(FormatShortDate(LocalMoment(2020, 2, 15, 9), now), "15 February");
    EXPECT_EQ(FormatShortDate(LocalMoment(2019, 6, 15, 9), now), "Jun 2019");
}

TEST(Text, CleanStringCutsAndReplaces) {
    // The width of 59 has room for five characters and -1 sets no limit on the length. In the next
    // line the length of 3 is reached first.
    EXPECT_EQ(CleanString("twelve bytes", 59, -1), "twelv");
    EXPECT_EQ(CleanString("twelve bytes", 59, 3), "twe");
    EXPECT_EQ(CleanStringToLength(" \t~\x7F\xE9", -1), " ?~?"
                                                       "?");
}

TEST(Text, OnlyAsciiLettersCountAsLetters) {
    EXPECT_EQ(UrlEncode("aZ09 -\xE9"), "aZ09%20%2D%E9");
    // The second argument names characters to leave as they are, so "-" stays while "/" is still
    // encoded.
    EXPECT_EQ(UrlEncode("a-b/", "-"), "a-b%2F");
    // "@" and "[" are the neighbours of "A" and "Z" in ASCII, and catch a range that is off by
    // one. The byte above 127 must stay whatever the locale.
    EXPECT_EQ(ToLower("@AZ[\xC9"), "@az[\xC9");
    EXPECT_EQ(ToUpper("`az{\xE9"), "`AZ{\xE9");
}

TEST(Text, FormatHasNoLengthLimit) {
    EXPECT_EQ(Format("%5000d%s", 1, "!"), std::string(4999, ' ') + "1!");
}

TEST(Text, RegexIsBasicAndABrokenOneMatchesNothing) {
    // In a basic expression the braces and the bar stand for themselves. Read as an extended one,
    // the bar would separate alternatives and "{a" would match.
    const Regex braces("^{a|[0-9]*}$");
    EXPECT_TRUE(braces.Matches("{a|12}"));
    EXPECT_FALSE(braces.Matches("{a"));
    EXPECT_FALSE(Regex("[").Matches("["));
}

TEST(Numbers, AnyFloatIsSafe) {
    EXPECT_EQ(ToInt(-1.9f), -1);
    // One more than `INT_MAX`. A plain cast of such a value, of an infinity or of NaN would be
    // undefined.
    EXPECT_EQ(ToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(FloatSign(NAN), -1);
    EXPECT_EQ(ClampFloat(NAN, 1, 5), 1);
    // The middle of the range is 127.5 and is cut to 127. Values outside the range end at 0 or
    // 255, and NaN counts as 0.
    for (const auto& [value, byte] : {std::pair{NAN, 0}, {-1, 0}, {5, 127}, {10, 255}, {11, 255}})
        EXPECT_EQ(ScaleToByte(value, 0, 10), byte) << value;
}

TEST(Vec2, MatrixIsReadRowByRow) {
    // By rows, 1*1 + 2*10 = 21 and 3*1 + 4*10 = 43. Read by columns, the matrix would give 31 and
    // 42.
    const Vec2 result = TransformVec2(MakeMat2(1, 2, 3, 4), MakeVec2(1, 10));
    EXPECT_EQ(result.X, 21);
    EXPECT_EQ(result.Y, 43);
}

TEST(Colour, HsvToRgb) {
    // Shows what a hue of 360 or more does to the colour passed in. It selects no channels, and
    // just the grey part is added: 0 for the case of 360, and 10 for that of 368, which makes 1,
    // 2, 3 into 11, 12, 13.
    constexpr Rgba Before{1, 2, 3};
    const struct {
        int h, s, v;
        Rgba expected;
    } cases[] = {
        {0, 255, 255, {255, 0, 0}},     {60, 255, 255, {255, 255, 0}},
        {120, 255, 255, {0, 255, 0}},   {210, 255, 255, {0, 127, 255}},
        {270, 255, 255, {127, 0, 255}}, {352, 255, 255, {255, 0, 33}},
        {77, 0, 128, {128, 128, 128}},  {360, 255, 255, Before},
        {368, 0, 10, {11, 12, 13}},
    };
    // Fractions are cut off, so 210 gives 127 for 127.5. At 352 the exact blue would be 8/60 of
    // 255, which is 34; the expected 33 records the rounding of floating point.
    for (const auto& [h, s, v, expected] : cases) {
        Rgba colour = Before;
        HsvToRgb(h, s, v, colour.R, colour.G, colour.B);
        EXPECT_EQ(colour, expected) << h;
    }
}

TEST(Colour, RgbToHsv) {
    using Hsv = std::array<int, 3>;
    // The last case is a grey, where the channels do not differ: hue and saturation must come out
    // as 0 rather than from a division by zero.
    const std::pair<Rgba, Hsv> cases[] = {
        {{255, 0, 0}, {0, 255, 255}},   {{255, 255, 0}, {60, 255, 255}},
        {{0, 0, 255}, {240, 255, 255}}, {{255, 127, 255}, {300, 127, 255}},
        {{128, 128, 128}, {0, 0, 128}},
    };
    for (const auto& [colour, expected] : cases) {
        Hsv hsv{};
        RgbToHsv(colour.R, colour.G, colour.B, hsv[0], hsv[1], hsv[2]);
        EXPECT_EQ(hsv, expected);
    }
}

TEST(Random, FollowsTheCLibraryWhateverOtherThreadsDraw) {
    std::srand(42);
    rng::Seed(42);
    // Joined at once, so this draw surely comes before the comparison. If threads shared one
    // sequence, the first number below would already be off by one.
    std::thread([] { rng::Next(); }).join();
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(rng::Next(), std::rand());
}

TEST(Bzip2, RoundTripsWithinItsLimitOnly) {
    // The two codes are `BZ_UNEXPECTED_EOF` and `BZ_OUTBUFF_FULL` of libbz2.
    constexpr int CutShort = -7;
    constexpr int OutputFull = -8;
    for (const std::size_t size : {1, 4096, 4097, 50'000}) {
        SCOPED_TRACE(size);
        Bytes plain(size);
        for (std::uint8_t& byte : plain)
            byte = rng::Below(256);
        const Bytes packed = Bzip2Compress(plain).data;
        EXPECT_EQ(Bzip2Decompress(packed, size).data, plain);
        // The limit is an upper bound and not a size to allocate: reserving `SIZE_MAX` bytes would
        // fail.
        EXPECT_EQ(Bzip2Decompress(packed, SIZE_MAX).data, plain);
        // One byte too few must give an error, not a shortened result. For the size of 1 this
        // makes the limit 0.
        EXPECT_EQ(Bzip2Decompress(packed, size - 1).error, OutputFull);
        EXPECT_EQ(Bzip2Decompress(ByteView(packed).first(packed.size() / 2), size).error, CutShort);
    }
    // With nothing to unpack, a limit of 0 is enough and is not taken for a full output.
    EXPECT_EQ(Bzip2Decompress(Bzip2Compress({}).data, 0).error, 0);
}

} // namespace
