#pragma once

namespace corvena {

struct App;

/// Opens a mail that recommends the app, with the store of the user's kind of device first.
void recommendByMail(const App& app);

} // namespace corvena
