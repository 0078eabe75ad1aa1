/*
 * Sets up shared services and device values in its constructor, draws the opening screen and
 * decides which scene follows. If a catalogue is stored, didShow asks the server for its version,
 * while a tap or a timer calls tryToLeave. wayOpen_ links the two: it says that the next scene can
 * be chosen, and tryToLeave uses it up. Requests to leave pass through go, where moved_ lets one
 * change of scene through per showing.
 */
#include "shell/splash.h"

#include "core/photo_cache.h"
#include "core/screen_shape.h"
#include "core/version_answer.h"
#include "platform/display/shapes.h"

namespace corvena {

Splash::Splash(App& app) : app_(app), catalogue_(app.platform.files), lastingTimers_(app.platform.clock) {
    MyData& mydata = app.mydata;
    SocialSdk& social = app.platform.social;
    app.platform.scenes.setRebuild(true);
    social.init(app.settings.socialAppId, [&social] { social.publishInstall(); });
    app.initDeviceFamily();
    // Tests for a 2:3 screen without dividing: 320 by 480 gives 960 on both sides.
    mydata.iPhone4 = mydata._W * 3 == mydata._H * 2 && mydata.device == u"apple";
    setShapeFlags(mydata);
    app.fuse1.copyFile2(photo_cache::placeholderSource, true, File::document(photo_cache::placeholderCopy),
                        true);
    mydata.msg2 = MyData::noInternet.es;
}

void Splash::create(const Item& view) {
    const Layout layout(app_);
    // Half of _HA, but no more than 95% of the width: an _HA of 800 and a _W of 400 give 400
    // against 380, so 380.
    const qreal side = std::min(550 * app_.mydata._HA / 1100, 0.95 * app_.mydata._W);
    const qreal centre = layout.screen.top() + 0.555 * layout.screen.height();
    addShape(view, {.rect = layout.screen, .fill = app_.mydata.color.navy});
    addImage(view, {appImage("lizard3a.png"), layout.centred(centre - side / 2, side, side)}).setAlpha(0.92);
}

void Splash::willShow(Visit& visit) {
    const Layout layout(app_);
    const QRectF screen = layout.screen;
    // The 45 is half the image's height, which puts its middle at 18% of the screen.
    addImage(visit.layer(), {appImage("writeCorvenaQuilenaApp.png"),
                             layout.centred(screen.top() + 0.18 * screen.height() - 45, 280, 90)});
    addImage(visit.layer(),
             {appImage("completeGuideLogo.png"), layout.centred(screen.bottom() - 78, 200, 56)});
}

void Splash::didShow(Visit& visit) {
    moved_ = false;
    // Without a stored catalogue there is no version to compare, so the way is open at once.
    if (catalogue_.exists())
        requestVersion(visit);
    else
        wayOpen_ = true;
    const auto leave = [this, &visit] { tryToLeave(visit); };
    addGroup(visit.layer(), Layout(app_).screen).onTouch({.onTap = leave});
    leaveTimer_ = visit.after(3000ms, leave);
}

void Splash::requestVersion(Visit& visit) {
    visit.get(app_.mydata.PHPfiles2 + "checkDBversion.php",
              [this, &visit, local = catalogue_.storedVersion()](const Answer& answer) {
                  // A failed answer, or one without a record, does not open the way; a tryToLeave
                  // that finds it closed asks again.
                  if (!answer.isSuccess())
                      return;
                  if (const VersionAnswer server = readVersionAnswer(answer.body); server.hasRecord)
                      compareVersions(visit, local, server.version);
              });
}

void Splash::compareVersions(Visit& visit, std::optional<qint64> local, std::optional<qint64> server) {
    // A version that is no whole number matches none, not even a missing one.
    updateNeeded_ = !local || !server || *local != *server;
    // Any difference calls for an update, even a lower number on the server. The delay is 400 ms
    // while the way is still closed and none once it is open, so wayOpen_ has to be read before it
    // is set below.
    if (!updateNeeded_)
        visit.after(wayOpen_ ? 0ms : 400ms, [this] { go(scene::destinationChooser, Effect::CrossFade); });
    wayOpen_ = true;
}

void Splash::tryToLeave(Visit& visit) {
    // Without the cancel, a tap would leave the timer to call this a second time.
    leaveTimer_.cancel();
    // Offline, wayOpen_ stays as it is, so a later tap can still use it.
    if (!app_.fuse1.checkInternet()) {
        app_.platform.alerts.show({" ", app_.mydata.msg2, "OK"});
        return;
    }
    if (!std::exchange(wayOpen_, false)) {
        showWaitMessage();
        requestVersion(visit);
        return;
    }
    app_.mydata.lastPage = scene::splash;
    if (updateNeeded_)
        go(scene::updateIntro, Effect::FromLeft);
    else if (catalogue_.exists())
        go(scene::destinationChooser, Effect::CrossFade);
    else
        go(scene::settings, Effect::FromLeft);
}

void Splash::showWaitMessage() {
    constexpr Words message{"Un momento, por favor.", "One moment, please.", "Ein Moment, bitte.",
                            "Un momento, prego."};
    const Layout layout(app_);
    const QRectF rect = layout.centred(layout.screen.center().y() - 26, 250, 52);
    const Item box = addGroup(app_.platform.display.overlayLayer());
    addShape(box, {.rect = rect, .fill = Qt::white, .radius = 26});
    addText(box,
            {.text = message[app_.mydata.lang], .rect = rect, .size = 17, .color = app_.mydata.color.navy});
    lastingTimers_.after(1000ms, [box] { box.remove(); });
}

void Splash::go(const QString& name, Effect effect) {
    if (!std::exchange(moved_, true))
        app_.platform.scenes.gotoScene(name, effect);
}

} // namespace corvena
