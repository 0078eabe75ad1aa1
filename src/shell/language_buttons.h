#pragma once

#include "patterns/page.h"

#include <array>

namespace corvena {

/// Sets `lang` and `langID`, and the alert texts with them.
void chooseLanguage(App& app, int langID);

/// Brings `msg1` and `msg2` into the current language.
void copyAlertTitleAndNoInternet(MyData& mydata);

using LanguageButtons = std::array<Control, language::count>;

/// One button a language, named by its id, one under the other within `area`.
LanguageButtons addLanguageButtons(const PagePart& page, const QRectF& area,
                                   const std::function<void(int langID)>& onTap);

/// The button that leads on: "START" on red on a first run, "Ok" on blue later.
Control addMainButton(const PagePart& page, const QRectF& rect, bool firstRun, Action onTap);

} // namespace corvena
