#pragma once

#include "patterns/page.h"

namespace corvena {

/// Asks which island the user wants to visit, under a slide show.
class DestinationChooser : public Page {
public:
    DestinationChooser(App& app, Visit& visit);

    static void load(App& app);
    static void create(App& app, const Item& view);
    void didShow();

private:
    void changeBackground();
    [[nodiscard]] Item addPhoto() const;
    void createMenu();
    void addIsland(int code, const QString& name, const QString& buttonId, qreal centre);

    const QRectF photoRect_;
    int photoCounter_;
    Item fading_;
    Item newest_;
};

} // namespace corvena
