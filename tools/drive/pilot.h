#pragma once

#include "platform/display/inspector.h"
#include "platform/platform.h"

#include <stdexcept>

namespace corvena {

/// A step that can't be carried out, such as a tap on something that isn't there.
struct DriveError : std::runtime_error {
    explicit DriveError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Call before the application object is made: no window is put on any screen.
void prepareOffscreenProcess();

/// Works a platform as a user would, through real pointer and key events, and moves its clock.
/// Every step returns with all that is due done, every request answered and the disk's work handed back.
class Pilot {
public:
    Pilot(Platform& platform, Time time);
    ~Pilot();

    void wait(Millis duration);
    /// False when `limit` has passed first.
    bool waitUntil(const std::function<bool()>& done, Millis limit);
    void until(const QString& scene);
    void settle();

    /// The visible centre of a control, or of a text; an alert's texts come first.
    [[nodiscard]] QPointF findControl(const QString& name) const;
    [[nodiscard]] QPointF findText(const QString& text) const;

    void tap(const QString& name) { tapAt(findControl(name)); }
    void tapText(const QString& text) { tapAt(findText(text)); }
    void tapAt(QPointF point);
    /// The finger rests before it lifts, so a list stays where it was dragged.
    void drag(QPointF from, QPointF to);
    /// The finger lifts while moving, so a list glides on.
    void flick(QPointF from, QPointF to);
    void press(QPointF point);
    void release(QPointF point);
    void type(const QString& text);
    void submit();

    [[nodiscard]] ScreenContent screen() const { return inspect(platform_.display); }
    [[nodiscard]] QImage shot();

    /// Tells how many requests the server is holding back on purpose. The clock doesn't wait for those.
    void ignoreHeldRequests(std::function<int()> held) { held_ = std::move(held); }

private:
    void awaitAnswers();
    void slide(QPointF from, QPointF to, Millis rest);
    void sendKey(int key, const QString& text);
    [[nodiscard]] QPoint toWindow(QPointF point) const;

    Platform& platform_;
    Time time_;
    std::function<int()> held_ = [] { return 0; };
    std::unique_ptr<QObject> frameSkipper_;
};

} // namespace corvena
