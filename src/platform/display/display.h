#pragma once

#include "platform/display/item.h"
#include "platform/files.h"

#include <QSet>
#include <QSize>

#include <memory>
#include <vector>

class QImage;
class QWindow;

namespace corvena {

class Clock;
class Stage;

/// Picture files with this suffix are preferred on screens of at least that many pixels a unit.
struct ImageSuffix {
    QString suffix;
    qreal fromDensity;
};

struct DisplayConfig {
    QString title;
    /// The logical area that scenes lay themselves out in; it is letterboxed and centred on the screen.
    QSize content;
    std::vector<ImageSuffix> imageSuffixes; ///< Densest first.
    QString defaultFont;
    File icon;
};

struct Metrics {
    QSizeF content;
    QRectF screen; ///< The whole screen in content units; its origin is zero or negative.
    QSize pixels;
    qreal density; ///< Pixels per content unit.
    /// A desktop has neither notch nor status bar, so the safe area is the screen.
    QRectF safeArea;
    qreal statusBarHeight = 0;
};

enum class WindowSize { Exact, FitDesktop };

/// The app's window and the three layers drawn in it.
class Display {
public:
    Display(Clock& clock, const Files& files, QSize pixels, const DisplayConfig& config);
    ~Display();

    /// `onRestored` is called whenever the window comes back from being minimised.
    void show(WindowSize size, Action onRestored);

    [[nodiscard]] const Metrics& metrics() const;

    [[nodiscard]] const Item& sceneLayer() const { return sceneLayer_; }
    /// Above every scene.
    [[nodiscard]] const Item& overlayLayer() const { return overlayLayer_; }
    [[nodiscard]] const Item& alertLayer() const { return alertLayer_; }

    /// Keeps touches from the scenes, but not from alerts.
    void setInputBlocked(bool blocked) const;
    void releaseKeyboard() const;

    /// The bytes of all pictures that are held for drawing.
    [[nodiscard]] qint64 textureMemory() const;
    /// How many pictures are being decoded, to be drawn when they are.
    [[nodiscard]] int decodingPictures() const;
    /// The names of the files whose pictures are on screen.
    [[nodiscard]] QSet<QString> shownPictures() const;

    [[nodiscard]] QWindow& window() const;
    [[nodiscard]] QPointF toWindow(QPointF contentPoint) const;
    [[nodiscard]] QImage grab() const;

private:
    std::unique_ptr<Stage> stage_;
    Item sceneLayer_;
    Item overlayLayer_;
    Item alertLayer_;
};

} // namespace corvena
