/*
 * Works out the shared bars from the screen's edges and the app's settings.
 */
#include "patterns/layout.h"

#include "core/app.h"

namespace corvena {

// Members are initialised in the order of their declaration: `between` needs `screen`, `titleBar`
// needs `buttonTop`, and `body` needs `titleBar`.
Layout::Layout(const App& app)
    : content(0, 0, app.mydata._W, app.mydata._H), screen(app.platform.display.metrics().screen),
      buttonTop(screen.top() + app.mydata._TCH + (app.mydata.screen2 ? 10 : 0)),
      titleBar(between(screen.top(), buttonTop + 52)), body(between(titleBar.bottom(), screen.bottom())),
      nearMeRow(between(screen.bottom() - 44, screen.bottom())) {}

} // namespace corvena
