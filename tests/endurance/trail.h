#pragma once

#include <QString>

#include <deque>
#include <string>

namespace corvena {

/// The seed and the last steps of a run. It prints itself if the process crashes. One may exist at a time.
class Trail {
public:
    explicit Trail(int seed);
    ~Trail();

    void add(const QString& line);
    [[nodiscard]] const std::string& report() const { return report_; }

private:
    std::string heading_;
    std::deque<std::string> lines_;
    std::string report_; // Kept ready, since nothing can be put together during a crash.
};

} // namespace corvena
