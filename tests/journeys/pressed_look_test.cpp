#include "support/journey.h"

#include <QImage>

namespace corvena {
namespace {

class PressedLook : public Journey {
protected:
    /// The pixels of the window under `area`, within `image`.
    [[nodiscard]] QRect pixelsOf(const QRectF& area, const QImage& image) const {
        const Display& display = platform().display;
        return QRectF(display.toWindow(area.topLeft()), display.toWindow(area.bottomRight()))
            .toAlignedRect()
            .intersected(image.rect());
    }
    /// The share of the pixels under `area` that two pictures of the screen draw differently.
    [[nodiscard]] double changedShare(const QImage& one, const QImage& other, const QRectF& area) const {
        const QRect pixels = pixelsOf(area, one);
        int changed = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                changed += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        return static_cast<double>(changed) / (pixels.width() * pixels.height());
    }
    /// The smallest rectangle around the pixels under `area` for which `counts` holds.
    [[nodiscard]] QRect boundsOf(const QRectF& area, const QImage& image,
                                 const std::function<bool(QPoint)>& counts) const {
        QRect bounds;
        const QRect pixels = pixelsOf(area, image);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (counts({x, y}))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

TEST_F(PressedLook, EveryControlThatTakesATapShowsItsPressWhileTheFingerIsDown) {
    const auto menu = [this] { arriveAt(scene::mainMenu); };
    const auto optionsWindow = [this] {
        arriveAtFinishedMenu();
        app->tap("options");
    };
    const auto subcategories = [this] {
        arriveAt(scene::subcategoryList, [](MyData& data) { data.choiceID = "8"; });
    };
    const auto chooser = [this] { arriveAt(scene::destinationChooser); };
    const auto business = [this] {
        arriveAt(scene::businessDetail, [](MyData& data) { data.choice3ID = "101"; });
    };
    const auto alert = [this] {
        arriveAt(scene::mainMenu);
        app->application.app.fuse1.createAlertBox2();
    };
    const struct {
        QString control;
        std::function<void()> reach;
    } cases[] = {
        {"1", menu},                  // a tile of the category grid
        {"adBanner", menu},           // a picture
        {"options", menu},            // an icon of the title bar
        {"promotions", menu},         // a filled button
        {"switchNearMe", menu},       // a switch, whose knob greys
        {"recommend", optionsWindow}, // an item of a window
        {"Tapas", subcategories},     // a list row
        {"bCorvena", chooser},        // a button with a picture for each state
        {"optionCorvena", chooser},   // a label
        {"1", business},              // a round action button
        {"OK", alert},                // the button of an alert
    };
    for (const auto& [control, reach] : cases) {
        SCOPED_TRACE(control.toStdString());
        reach();
        app->wait(4000ms); // The screen has built itself, and every fade has ended.
        const auto sighting = sightingOf(control);
        ASSERT_TRUE(sighting);
        const QRectF area = sighting->visible;
        ASSERT_FALSE(area.isEmpty());
        const QImage resting = app->shot();
        app->press(area.center());
        EXPECT_GT(changedShare(resting, app->shot(), area), 0.1);
        app->release(area.center());
    }
}

TEST_F(PressedLook, TheWashOfATitleBarIconIsCentredOnTheIcon) {
    const auto directions = [this] {
        arriveAt(scene::directionsPage, [](MyData& data) { data.lastScreen = scene::businessDetail; });
    };
    const auto menu = [this] { arriveAt(scene::mainMenu); };
    const struct {
        QString control;
        std::function<void()> reach;
    } cases[] = {
        {"backButton", directions},
        {"homeButton", directions},
        {"searchButton", menu},
        {"options", menu},
    };
    for (const auto& [control, reach] : cases) {
        SCOPED_TRACE(control.toStdString());
        reach();
        app->wait(4000ms);
        const auto sighting = sightingOf(control);
        ASSERT_TRUE(sighting);
        const QImage resting = app->shot();
        app->press(sighting->visible.center());
        const QImage pressed = app->shot();
        app->release(sighting->visible.center());
        // The icons are dark on the light bar; the wash may reach a little above or below the control.
        const QRect icon = boundsOf(sighting->rect, resting,
                                    [&](QPoint pixel) { return qGray(resting.pixel(pixel)) < 100; });
        const QRect wash = boundsOf(sighting->rect.adjusted(0, -10, 0, 10), resting, [&](QPoint pixel) {
            return resting.pixel(pixel) != pressed.pixel(pixel);
        });
        ASSERT_FALSE(icon.isEmpty());
        ASSERT_FALSE(wash.isEmpty());
        EXPECT_NEAR(wash.center().x(), icon.center().x(), 3);
        EXPECT_NEAR(wash.center().y(), icon.center().y(), 3);
    }
}

TEST_F(PressedLook, TheSearchButtonsWashStaysOffTheFieldBesideIt) {
    for (const auto& [model, pixels] :
         {std::pair("Phone", QSize(480, 800)), {"Phone", QSize(720, 1280)}, {"iPad", QSize(1536, 2048)}}) {
        SCOPED_TRACE(pixels.width());
        options.host.model = model;
        options.host.pixels = pixels;
        arriveAt(scene::mainMenu);
        app->wait(4000ms);
        app->tap("searchButton");
        const auto button = sightingOf("searchButton");
        const auto field = sightingOf("searchField");
        ASSERT_TRUE(button && field);
        const QImage resting = app->shot();
        app->press(button->visible.center());
        const QImage pressed = app->shot();
        app->release(button->visible.center());
        const QRect wash = boundsOf(button->rect, resting, [&](QPoint pixel) {
            return resting.pixel(pixel) != pressed.pixel(pixel);
        });
        ASSERT_FALSE(wash.isEmpty());
        // A pixel of room between them, so that neither the cursor nor the first letter is washed over.
        EXPECT_LT(wash.right() + 1, pixelsOf(field->rect, resting).left());
    }
}

} // namespace
} // namespace corvena
