#pragma once

#include "patterns/page.h"

/// What the destination chooser and its older form have in common.
namespace corvena {

/// How often the picture behind the question changes.
inline constexpr Millis backgroundTick = 3000ms;

void loadChooser(App& app);

/// Stores the island code, and opens the main menu a moment later.
void chooseIsland(const PagePart& page, int code);

/// Lets the picture stand for half a tick and fade over the other half.
void fadeWithinTick(Visit& visit, const Item& picture);

} // namespace corvena
