/*
 * Holds what the benchmarks share: the record of one comparison, the functions that produce such
 * records, and the helpers that time a piece of work and pick a quantile from the samples.
 */
#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

namespace corvena::bench {

struct Figure {
    QString what;
    QString unit;
    double measured;
    double baseline;
    QString baselineIs;
    QString target;
    // Worked out by the measuring function; `target` is only its wording, so a changed limit has
    // to be changed in both.
    bool met;
};

using Figures = std::vector<Figure>;

[[nodiscard]] Figures measureLaunch();
[[nodiscard]] Figures measureStoring();
[[nodiscard]] Figures measureListing();
[[nodiscard]] Figures measurePictures();
[[nodiscard]] Figures measureLibraryPace();
[[nodiscard]] Figures measureTours();
[[nodiscard]] Figures measureCaptions();
[[nodiscard]] Figures measureDownloads();
[[nodiscard]] Figures measureDiskHolds();

/// The sample that this share of all samples does not exceed.
[[nodiscard]] inline double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: three samples at 0.5 give index 1, the middle one, and 1,200 at
    // 0.99 give index 1187. The list must not be empty.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// Of the wall clock.
template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace corvena::bench
