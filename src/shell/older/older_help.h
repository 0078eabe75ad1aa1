#pragma once

#include "patterns/older/older_title_bar.h"

namespace corvena {

/// The help texts on how to use the guide.
struct InfoApp {
    [[nodiscard]] static QString info(const Files& files, int langID);
};

/// Shows the help text and the app's version.
class OlderHelp : public Page {
public:
    using Page::Page;

    static void create(App& app, const Item& view);
    void didShow();

private:
    void createControls();

    OlderTitleBar bars_{*this};
};

} // namespace corvena
