/*
 * Works the app's window through Qt's own test events and decides when the app has come to rest.
 * Each pointer or key step ends in settle(), which handles events and due timers until none are
 * left. On virtual time it also waits for requests, pages, videos, pictures and the disk, so the
 * clock moves on only after they are done; on real time it goes by events and timers alone. Steps
 * that can't be carried out throw a DriveError.
 */
#include "drive/pilot.h"

#include "drive/screenshot.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace corvena {
namespace {

/// On virtual time nobody watches, so frames are drawn only for a shot.
class FrameSkipper : public QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

void deliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // Objects given to deleteLater() outside a running event loop aren't deleted by
    // processEvents(), so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Sleeps until something happens, for a few milliseconds at most.
void handleNextEvents() {
    // Without this timer, WaitForMoreEvents could block for good when nothing else is due.
    QTimer wakeUp;
    wakeUp.start(2ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    deliverPostedEvents();
}

} // namespace

void prepareOffscreenProcess() {
    // Qt reads this variable when the application object is made; set later, it would have no
    // effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Static, because the directory is removed with its object and has to last as long as the
        // process.
        static const QTemporaryDir runtimeDir; // Qt warns where the system offers none.
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    prepareProcess();
}

Pilot::Pilot(Platform& platform, Time time) : platform_(platform), time_(time) {
    if (time == Time::Virtual) {
        frameSkipper_ = std::make_unique<FrameSkipper>();
        platform.display.window().installEventFilter(frameSkipper_.get());
    }
    platform.display.window().requestActivate();
}

Pilot::~Pilot() = default;

void Pilot::wait(Millis duration) {
    // A condition that is never met makes waitUntil use up the whole duration.
    waitUntil([] { return false; }, duration);
}

bool Pilot::waitUntil(const std::function<bool()>& done, Millis limit) {
    Clock& clock = platform_.clock;
    settle();
    const Millis end = clock.now() + limit;
    while (!done()) {
        // Asked after done(), so a condition met exactly at the limit still counts, and a limit of
        // 0 still gets one check.
        if (clock.now() >= end)
            return false;
        if (time_ == Time::Virtual)
            clock.advance(end);
        else
            handleNextEvents();
        settle();
    }
    return true;
}

void Pilot::until(const QString& scene) {
    const SceneManager& scenes = platform_.scenes;
    if (!waitUntil([&] { return scenes.current() == scene && scenes.isSettled(); }, 60s))
        throw DriveError(scene + " did not appear within 60 s; the scene is " + scenes.current());
}

// Timers that ran may have posted events or started requests, so another full round follows until
// no timer was due.
void Pilot::settle() {
    do {
        QCoreApplication::processEvents();
        deliverPostedEvents();
        if (time_ == Time::Virtual)
            awaitAnswers();
    } while (platform_.clock.runDue());
}

void Pilot::awaitAnswers() {
    // Qt opens six connections to a server; when that many are held, nothing else gets through either.
    constexpr int connectionsPerServer = 6;
    const QDeadlineTimer patience(Http::silenceLimit);
    const auto underWay = [&] {
        // With 8 requests in flight and 6 of them held, the other 2 can't get through. Capped at
        // 6, the count doesn't exceed held_ and the wait ends; uncapped, it would last until
        // patience runs out.
        return std::min(platform_.http.inFlight(), connectionsPerServer) + platform_.webViews.loading() +
               (platform_.videos.newest().isLoading() ? 1 : 0) + platform_.display.decodingPictures();
    };
    // The disk's work is never held, and may be the very handling of a held answer.
    while (underWay() > held_() || platform_.disk.underWay() > 0) {
        // Giving up doesn't leave the loop: it goes on until the counts have dropped, so that the
        // aborted work is handled before the clock moves.
        if (patience.hasExpired()) {
            platform_.http.abortAll();
            platform_.webViews.stopLoading();
            platform_.videos.newest().stopLoading();
        }
        handleNextEvents();
    }
}

QPointF Pilot::findControl(const QString& name) const {
    for (const Sighting& control : screen().controls)
        if (control.what == name)
            return control.visible.center();
    throw DriveError("no control '" + name + "' is on screen");
}

QPointF Pilot::findText(const QString& text) const {
    auto texts = screen().texts;
    // Puts an alert's texts first and keeps the order within both groups. An exact match anywhere
    // still beats a partial one, so "Next" is found even when "Next page" comes before it.
    std::stable_partition(texts.begin(), texts.end(), std::mem_fn(&Sighting::inAlert));
    auto found = std::ranges::find(texts, text, &Sighting::what);
    if (found == texts.end())
        found = std::ranges::find_if(texts, [&](const Sighting& seen) { return seen.what.contains(text); });
    if (found == texts.end())
        throw DriveError("no text '" + text + "' is on screen");
    return found->visible.center();
}

void Pilot::tapAt(QPointF point) {
    press(point);
    release(point);
}

void Pilot::drag(QPointF from, QPointF to) {
    slide(from, to, 300ms);
}

void Pilot::flick(QPointF from, QPointF to) {
    slide(from, to, 1ms);
}

void Pilot::press(QPointF point) {
    if (!platform_.display.metrics().screen.contains(point))
        throw DriveError("that point lies outside the screen");
    // The delays here only set the events' time stamps. This one keeps Qt from pairing two taps.
    QTest::mousePress(&platform_.display.window(), Qt::LeftButton, {}, toWindow(point), 1000);
    settle();
}

void Pilot::release(QPointF point) {
    // Unlike press(), this accepts a point outside the screen; toWindow() moves it to the nearest
    // edge.
    QTest::mouseRelease(&platform_.display.window(), Qt::LeftButton, {}, toWindow(point), 50);
    settle();
}

void Pilot::slide(QPointF from, QPointF to, Millis rest) {
    constexpr int moves = 24;
    QWindow* window = &platform_.display.window();
    press(from);
    // The last move lands exactly on the target. A drag of 240 goes 10 at a time, with stamps 8 ms
    // apart.
    for (int move = 1; move <= moves; ++move)
        QTest::mouseMove(window, toWindow(from + (to - from) * move / moves), 8);
    QTest::mouseRelease(window, Qt::LeftButton, {}, toWindow(to), static_cast<int>(rest.count()));
    settle();
}

void Pilot::type(const QString& text) {
    // Goes by code points, so a character that takes two UTF-16 units arrives as one key and not
    // as two halves.
    for (const char32_t character : text.toUcs4())
        sendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

void Pilot::submit() {
    sendKey(Qt::Key_Return, "\r");
}

void Pilot::sendKey(int key, const QString& text) {
    QWindow& window = platform_.display.window();
    // Checked by class name before anything is sent, so that typing without a focused field is an
    // error instead of having no effect.
    if (const QObject* focused = window.focusObject(); !focused || !focused->inherits("QQuickTextInput"))
        throw DriveError("no text field has the keyboard");
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
    settle();
}

QImage Pilot::shot() {
    return takeScreenshot(platform_);
}

QPoint Pilot::toWindow(QPointF point) const {
    // Rounding can carry a point over the edge: in a window 400 wide, 399.6 becomes 400, while the
    // last pixel is 399. The clamp brings it back.
    const QPoint at = platform_.display.toWindow(point).toPoint();
    const QSize size = platform_.display.window().size();
    // QTest takes (0, 0) to mean the window's centre.
    return {std::clamp(at.x(), 1, size.width() - 1), std::clamp(at.y(), 0, size.height() - 1)};
}

} // namespace corvena
