#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace corvena {

class Display;

/// Something on screen: a text, a picture's file name or a control's handle. In content units.
struct Sighting {
    QString what;
    QRectF rect;
    QRectF visible; ///< The part of `rect` that isn't cut off.
    bool inAlert = false;
    /// For a text: it is elided, or its lines are wider or taller than its own box.
    bool cut = false;
};

struct ScreenContent {
    std::vector<Sighting> texts;
    std::vector<Sighting> images;
    std::vector<Sighting> controls;
    int itemCount = 0; ///< All existing items, hidden ones too.
};

/// Reads what is on screen from the live items, back to front.
[[nodiscard]] ScreenContent inspect(const Display& display);

/// Carries out the layout that would otherwise wait for the next frame.
void finishLayout(const Display& display);

} // namespace corvena
