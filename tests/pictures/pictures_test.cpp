/*
 * Paints pictures from plain arguments and compares them pixel by pixel, without stored reference
 * images. The tests look for properties instead: different seeds and motifs look different, equal
 * arguments give equal images, and lettering stays out of the scene's part. The main function sets
 * up the offscreen Qt application that the painting runs under.
 */
#include "publisher/pictures/pictures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <span>
#include <vector>

namespace corvena::publisher::pictures {
namespace {

// Reads the image as 32-bit pixels without gaps, so it suits 32-bit formats alone. The span
// borrows the image's memory: the image must outlive it and stay unchanged.
std::span<const QRgb> pixelsOf(const QImage& image) {
    return {reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb)};
}

double shareOfDifferentPixels(const QImage& first, const QImage& second) {
    const auto these = pixelsOf(first);
    const auto those = pixelsOf(second);
    double different = 0;
    for (size_t i = 0; i < these.size(); ++i)
        different += these[i] != those[i] ? 1 : 0;
    return different / static_cast<double>(these.size());
}

TEST(Pictures, EveryMotifHasItsOwnScenesAndNeighboursDiffer) {
    constexpr int side = 48;
    for (const QString motif :
         {"restaurant", "hotel", "cafe", "shop", "boat", "hire", "nightlife", "health", "excursion", "golf",
          "spa", "market", "property", "museum", "beach", "landscape"}) {
        // An unknown motif is painted as a landscape, so equality is expected for that motif and
        // refuted for the other fifteen.
        EXPECT_EQ(photo(motif, 0, side) == photo("unheard of", 0, side), motif == "landscape")
            << qPrintable(motif);
        for (int seed = 0; seed < 24; ++seed) {
            SCOPED_TRACE(qPrintable(motif + " " + QString::number(seed)));
            const QImage picture = photo(motif, seed, side);
            ASSERT_EQ(picture.size(), QSize(side, side));
            EXPECT_GT(shareOfDifferentPixels(picture, photo(motif, seed + 1, side)), 0.8);
            // The palette has no black, so black means a misspelt colour or a shape without one.
            EXPECT_EQ(std::ranges::count(pixelsOf(picture), qRgb(0, 0, 0)), 0);
        }
    }
}

TEST(Pictures, TheSameArgumentsGiveTheSamePictureOnAnyThread) {
    const auto paint = [] { return logo("Casa Marea", "restaurant", 7, 200); };
    std::vector<std::future<QImage>> others(4);
    std::ranges::generate(others, [&] { return std::async(std::launch::async, paint); });
    // Painted here while the four other threads may still be at work, so shared state in the
    // painting could show up as a difference.
    const QImage expected = paint();
    for (auto& other : others)
        EXPECT_EQ(other.get(), expected);
}

TEST(Pictures, OverlongLetteringIsShownAndKeepsOffTheScene) {
    const QImage blank = advert("", "", "boat", 1);
    ASSERT_EQ(blank.size(), QSize(1280, 320));
    // The right-hand part of the advert: 790 + 490 reaches its full width of 1280.
    const QRect scene(790, 0, 490, 320);
    // The first text can wrap at its spaces; the second is 500 wide letters with no place to
    // break.
    for (const QString& text : {QString("Ferries and charter ").repeated(20), QString(500, 'W')}) {
        const QImage lettered = advert(text, text, "boat", 1);
        EXPECT_NE(lettered, blank);
        EXPECT_EQ(lettered.copy(scene), blank.copy(scene));
    }
}

TEST(Pictures, WeatherIconsDifferAndAnUnknownCodeIsCloudy) {
    QList<QImage> seen;
    for (const char* code :
         {"01d", "01n", "02d", "02n", "03d", "04d", "09d", "10d", "10n", "11d", "13d", "50d"}) {
        const QImage icon = weatherIcon(code);
        // A transparent corner shows that the icon comes without a background of its own.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << code;
        EXPECT_FALSE(seen.contains(icon)) << code;
        seen << icon;
    }
    EXPECT_EQ(weatherIcon(""), weatherIcon("03d"));
}

} // namespace
} // namespace corvena::publisher::pictures

int main(int argc, char** argv) {
    // GoogleTest takes its own flags out of argv first, so Qt sees just the rest. The platform
    // variable must be set before the application is constructed, because Qt reads it then.
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
