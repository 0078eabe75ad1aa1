#pragma once

#include <QRectF>

namespace corvena {

struct App;

/// The places that all scenes share, in content units. Bars hang on the screen's edges, not the content
/// area's, so that tall and letterboxed screens are filled.
struct Layout {
    explicit Layout(const App& app);

    /// A rectangle of that size, centred across the screen.
    [[nodiscard]] QRectF centred(qreal top, qreal width, qreal height = 0) const {
        return {screen.center().x() - width / 2, top, width, height};
    }
    /// From edge to edge.
    [[nodiscard]] QRectF across(qreal top, qreal height = 0) const {
        return centred(top, screen.width(), height);
    }
    [[nodiscard]] QRectF between(qreal top, qreal bottom) const { return across(top, bottom - top); }

    QRectF content;
    QRectF screen;
    qreal buttonTop; ///< Of the title bar's buttons.
    QRectF titleBar;
    QRectF body; ///< Everything below the title bar.
    QRectF nearMeRow;
};

} // namespace corvena
