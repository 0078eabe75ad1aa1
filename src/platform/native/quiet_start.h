#pragma once

namespace corvena {

/// While it exists, drops the remarks that the web engine and the media libraries make about themselves as
/// they start. Most have no logging category by which they could be switched off. They may overlap.
class QuietStart {
public:
    QuietStart();
    QuietStart(const QuietStart&) = delete;
    QuietStart& operator=(const QuietStart&) = delete;
    ~QuietStart();
};

} // namespace corvena
