/*
 * One flag drives alpha and touch, so the two change together.
 */
#include "patterns/cover.h"

namespace corvena {

void setCovered(const Item& page, bool covered) {
    constexpr qreal faded = 0.15;
    page.setAlpha(covered ? faded : 1);
    page.setEnabled(!covered);
}

} // namespace corvena
