/*
 * Sets up what the titled scenes share: the title bar picture, a delayed title, a network check
 * and a progress bar. The parts arrive on separate timers, so setProgress may come before its bar;
 * progress_ bridges that gap. The back and home buttons appear only when the derived scene calls
 * addButtons.
 */
#include "legacy/titled_module.h"

#include "legacy/data_bar.h"

namespace corvena {
namespace {

constexpr qreal buttonSide = 80;
constexpr qreal buttonMargin = 10;
constexpr int backIcon = 23;
constexpr int homeIcon = 29;

} // namespace

TitledModule::TitledModule(App& app, Visit& visit, const LegacyTitle& title) : LegacyModule(app, visit) {
    highDrum.play(app);
    const Item bar = addImage(visit.layer(), {appImage("bg3b_title.png"),
                                              layout.between(layout.screen.top(), 2 * (50 + mydata._TCH))});
    visit.after(title.delay, [this, title] { addTitle(title); });
    checkNetwork();
    visit.after(1000ms, [this, bar, titleName = title.name] {
        // this->visit is the member, as the constructor's parameter of that name isn't captured.
        // The bar is raised first, so that the title and buttons end up above it.
        this->visit.onResume([this, bar, titleName] {
            bar.toFront();
            controls.toFront({titleName, "backButton", "homeButton"});
        });
    });
}

void TitledModule::addTitle(const LegacyTitle& title) {
    const QRectF rect = layout.centred(10 + mydata._TCH, 0.7 * mydata._W, buttonSide - 10);
    // The box reaches under the buttons, so its words keep to the room between them.
    const qreal covered = buttonMargin + buttonSide + 4 - rect.left();
    controls.text({.name = title.name,
                   .rect = rect,
                   .caption = title.caption,
                   .ink = Qt::white,
                   .padding = QMarginsF(covered, 0, covered, 0),
                   .fontSize = title.fontSize,
                   .fadeIn = 1000ms});
}

void TitledModule::checkNetwork() {
    const Connection connection = app.fuse1.checkNetworkStatus();
    if (connection == Connection::None)
        visit.after(400ms, [this] { app.fuse1.createAlertBox2(); });
    // Every connection but wifi gets the reddish bar, including none at all.
    const QColor color = connection == Connection::Wifi ? QColor(100, 50, 250) : QColor(200, 100, 100);
    visit.after(400ms, [this, color] {
        progressBar_ = controls.progressBar(dataBar("progBar3", layout.centred(contentTop(), 400), color));
        // Applies a value that was set during the 400 ms before the bar existed.
        if (progress_)
            progressBar_.setValue(*progress_);
    });
}

void TitledModule::setProgress(qreal value) {
    progress_ = value;
    progressBar_.setValue(value);
}

void TitledModule::addButtons(const QString& backScene) {
    const auto add = [this](const QString& name, int icon, qreal left, const QString& target) {
        controls.squareButton({.name = name,
                               .rect = {left, 5 + mydata._TCH, buttonSide, buttonSide},
                               .icon = icon,
                               .iconSize = 44,
                               .touch = {.onTap = [this, target] { changeScene(target, "moveFromTop"); }}});
    };
    // The resume handler in the constructor raises both buttons by these names, so they must match
    // there.
    add("backButton", backIcon, mydata._W - buttonMargin - buttonSide, backScene);
    add("homeButton", homeIcon, buttonMargin, scene::formerMainMenu);
}

} // namespace corvena
