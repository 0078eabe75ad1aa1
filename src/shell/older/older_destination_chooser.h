#pragma once

#include "patterns/page.h"

namespace corvena {

/// The shape of the older chooser's glow, which swings to and fro for the whole run.
class GradientSwing {
public:
    /// From 0.28 up to 0.38 and back, a hundredth at a time.
    double next();

private:
    double value_ = 0.29;
    double step_ = -0.01;
};

/// Asks which island the user wants to visit, over a slowly pulsing glow. It switches the app to Italian.
class OlderDestinationChooser : public Page {
public:
    OlderDestinationChooser(App& app, Visit& visit, GradientSwing& swing);

    static void load(App& app, const GradientSwing&);
    static void create(App& app, const Item& view, const GradientSwing&);
    void didShow() {}

private:
    void createMenu();
    void addIsland(int code, const QString& name, const QString& buttonName, qreal top);
    void changeBackground();

    GradientSwing& swing_;
    Item cyclingLayer_;
};

} // namespace corvena
