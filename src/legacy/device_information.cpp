/*
 * Shows the display's metrics in an info box, which follows the captions after 400 ms. The values
 * are read when the box is built and are not refreshed while the screen stays open.
 */
#include "legacy/device_information.h"

#include "core/text_rules.h"

namespace corvena {

DeviceInformation::DeviceInformation(App& app, Visit& visit) : DiagnosticModule(app, visit) {
    lowDrum.play(app);
}

void DeviceInformation::newView() {
    addCaptions("DEVICE INFO", mydata.appVer);
    onBackdropTouch({.onRelease = [this](const Touch&) { changeScene(mydata.lastPage, "moveFromLeft"); }});
    visit.after(400ms, [this] {
        // The font grows with the width up to 640 and then stays at 36. The cast drops the
        // fraction: a width of 320 gives 18, and 500 gives 28 from 28.125.
        addInfoBox("sysinfo", metricsText(), static_cast<int>(std::min(mydata._WA / 640, 1.0) * 36));
    });
}

QString DeviceInformation::metricsText() const {
    const std::pair<const char*, double> metrics[] = {
        {"Scale x", mydata._SX},
        {"Scale y", mydata._SY},
        {"Width", mydata._WA},
        {"Height", mydata._HA},
        {"Pixel width", mydata._WP},
        {"Pixel height", mydata._HP},
        {"Viewable width", mydata._WV},
        {"Viewable height", mydata._HV},
        {"Origin x", layout.screen.left()},
        {"Origin y", layout.screen.top()},
        {"Status bar height", mydata._TCH},
    };
    QString text = "Information about your device:|";
    for (const auto& [label, value] : metrics)
        text += QString("%1 = %2|").arg(label, numberText(value));
    return text;
}

} // namespace corvena
