/*
 * Paints the backdrop in create, then adds a title, a text box and the swipe handling in didShow.
 * The navy shape has to be added before the gradient, which is meant to lie over it.
 */
#include "legacy/scene_template.h"

#include "platform/display/shapes.h"

namespace corvena {

void SceneTemplate::create(App& app, const Item& view) {
    // create is static and has no page to take a layout from, so it makes its own from the app.
    const QRectF screen = Layout(app).screen;
    // The gradient is translucent; without a ground the scene before would show through while this slides in.
    addShape(view, {.rect = screen, .fill = app.mydata.color.navy});
    addShape(view, {.rect = screen,
                    .fill = QColor::fromRgbF(0, 0, 1, 0.1F),
                    .fillBottom = QColor::fromRgbF(0, 0, 1, 0.4F)});
}

void SceneTemplate::didShow() {
    controls.label({.name = "title1",
                    .rect = layout.centred(14, 0.75 * mydata._W),
                    .caption = "Test",
                    .ink = QColor::fromRgbF(0.9F, 0.9F, 1),
                    .fontSize = 22});
    controls.text({.name = "instructions",
                   .rect = layout.centred(mydata._H / 2 - 50, 0.97 * mydata._W),
                   .caption = "Test",
                   .fill = mydata.color.pale,
                   .ink = QColor::fromRgbF(0.1F, 0.1F, 0.2F),
                   .radius = 8,
                   .padding = QMarginsF(12, 10, 12, 10),
                   .fontSize = 19,
                   .align = Align::Left});
    // The handler captures the scene manager rather than the page, as it needs nothing else. A
    // travel from -50 to 50 does nothing, so plain taps stay without effect; -51 already opens the
    // next scene.
    onBackdropTouch({.onRelease = [&scenes = app.platform.scenes](const Touch& touch) {
        if (touch.travel().x() < -50)
            scenes.gotoScene("audience1", Effect::FromRight, 400ms);
        else if (touch.travel().x() > 50)
            scenes.gotoScene("register", Effect::FromLeft, 400ms);
    }});
}

} // namespace corvena
