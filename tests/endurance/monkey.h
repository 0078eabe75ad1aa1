#pragma once

#include "drive/driver.h"
#include "endurance/mischief.h"
#include "endurance/trail.h"

#include <QHash>

namespace corvena {

/// Uses the app at random, from its first run on, against a stand-in that misbehaves.
class Monkey {
public:
    Monkey(int seed, publisher::StandIn& standIn, Options options, Settings settings);

    void step();
    /// Taps nothing but ways out and the buttons of alerts. False if that never leads to the main menu.
    [[nodiscard]] bool findWayToMainMenu();

    [[nodiscard]] Driver& driver() const { return *driver_; }
    [[nodiscard]] QString scene() const { return platform().scenes.current(); }
    [[nodiscard]] bool isOnMainMenu() const;
    [[nodiscard]] const std::string& trail() const { return trail_.report(); }

private:
    void tapSomething();
    void tapAnywhere();
    void holdAndLetGo();
    void slide();
    void browse();
    void type();
    void wait();
    void resume();
    void rotate();
    void changeLocation();
    void changeConnection();
    void changeMischief();
    void releaseAnswers();
    void launch();
    void tapWayOut();

    [[nodiscard]] Sighting chooseTarget();
    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] LocationEvent anyLocation();
    [[nodiscard]] Platform& platform() const { return driver_->application.platform; }
    void note(const QString& action);

    Dice dice_;
    Trail trail_;
    publisher::StandIn& standIn_;
    Mischief mischief_;
    Options options_;
    Settings settings_;
    std::unique_ptr<Driver> driver_;
    QHash<QString, int> timesChosen_;
    int steps_ = 0;
};

} // namespace corvena
