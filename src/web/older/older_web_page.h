#pragma once

#include "patterns/older/older_title_bar.h"
#include "web/web_page.h"

namespace corvena {

struct OlderWebPageSpec {
    WebPageSpec page;
    float backdropGrey;
    /// From then until the view is made, a progress bar shows.
    std::optional<Millis> progressFrom;
};

/// A web page under the dark title bar, on plain grey.
class OlderWebPage : public WebPageBase {
public:
    OlderWebPage(App& app, Visit& visit, const OlderWebPageSpec& spec)
        : WebPageBase(app, visit, spec.page), progressFrom_(spec.progressFrom) {}

    static void create(App& app, const Item& view, const OlderWebPageSpec& spec);
    void didShow();

private:
    void addProgressBar();

    std::optional<Millis> progressFrom_;
    OlderTitleBar titleBar_{*this};
};

} // namespace corvena
