#pragma once

#include "core/scene_names.h"
#include "drive/driver.h"
#include "publisher/stand_in.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace corvena {

/// The real app on virtual time, with a data folder and a stand-in publisher of its own.
/// The clock stands still for the disk's work and for every request except those that the stand-in was told
/// to hold.
class Journey : public testing::Test {
protected:
    Journey();

    /// Starts a run with `options` and `environment`, ending the one before. By default on the splash scene.
    void launch(const QString& scene = {});
    /// Leaves the data folder as a finished first run does.
    void syncCatalogue();
    /// Starts a run with a synced catalogue and a fix, hands over what `prepare` writes, and returns the
    /// moment the scene has appeared.
    void arriveAt(const QString& scene, const std::function<void(MyData&)>& prepare = {});
    /// Arrives at the main menu of `provincia` and lets it finish building itself.
    void arriveAtFinishedMenu(int provincia = island::corvena);

    [[nodiscard]] MyData& mydata() const { return app->application.app.mydata; }
    [[nodiscard]] Platform& platform() const { return app->application.platform; }
    [[nodiscard]] QString currentScene() const { return platform().scenes.current(); }
    [[nodiscard]] QString documentPath(const QString& name) const {
        return dataDir.filePath("documents/" + name);
    }

    /// What is on screen, back to front.
    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] QStringList images() const;
    [[nodiscard]] QStringList controls() const;
    /// The control on screen with this handle, or else the text; nothing when there is neither.
    [[nodiscard]] std::optional<Sighting> sightingOf(const QString& textOrHandle) const;
    /// Of the text or control on screen; empty when there is none.
    [[nodiscard]] QRectF rectOf(const QString& textOrHandle) const;
    /// The text of the alert in front; empty without one.
    [[nodiscard]] QString alert() const;
    /// What the standing web view was asked to load.
    [[nodiscard]] std::optional<QString> webAddress() const { return platform().webViews.address(); }
    [[nodiscard]] QStringList eventNames() const;

    /// What the app asked for, from the last "/" of the path on, where the address contains `match`.
    [[nodiscard]] QStringList requested(const QString& match) const;
    /// How many requests the app sent where the address contains `match`. They are counted as they leave
    /// the app, since Qt sends a request again unseen when its connection drops before the answer begins,
    /// and the stand-in would count that too.
    [[nodiscard]] int asked(const QString& match) const;
    /// Forgets the requests that the app sent and that the stand-in saw.
    void clearRequests();

    /// Expects that `happened` turns true after exactly `delay`, and lets that time pass.
    void expectAfter(Millis delay, const std::function<bool()>& happened);
    void expectSceneAfter(Millis delay, const QString& scene);
    /// Expects the first of the `tries` requests for `target` after exactly `first` (0 for one already sent),
    /// and each of the others `pause` after the one before, and no more; lets that time pass.
    void expectTries(const QString& target, Millis first, int tries, Millis pause);

    publisher::StandIn publisher;
    QTemporaryDir dataDir;
    Options options;
    QProcessEnvironment environment;
    std::unique_ptr<Driver> app;

private:
    QStringList asked_;
    Subscription askedListener_;
};

/// An address on loopback where nothing listens.
inline constexpr auto deadHost = "127.0.0.1:1";

} // namespace corvena
