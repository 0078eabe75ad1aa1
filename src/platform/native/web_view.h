#pragma once

#include "platform/display/item.h"
#include "platform/native/quiet_start.h"

#include <memory>
#include <optional>
#include <vector>

namespace corvena {

enum class WebEngine {
    Real,
    /// Starting the engine takes a while. Without it a view stays blank, but still knows its address.
    Unloaded,
};

struct WebViewSpec {
    QRectF rect;
    QString address; ///< Anything but an http or https address leaves the view blank.
    bool hasBackground = true;
};

/// The app's embedded web views. They share their cookies, and keep nothing on disk.
/// The engine is loaded with the first page.
class WebViews {
public:
    explicit WebViews(WebEngine engine) : engine_(engine) {}

    /// Makes a view and starts loading.
    Item add(const Item& parent, const WebViewSpec& spec);
    /// No view made from now on has any cookie, or anything else, that a page has stored so far.
    void deleteCookies() { profile_.reset(); }

    /// What the newest standing view was asked to load.
    [[nodiscard]] std::optional<QString> address() const;
    /// Whether the engine draws any of the standing views.
    [[nodiscard]] bool showsPage() const;
    /// The standing pages that have loaded. The engine draws them in its own time, and only while frames are
    /// taken; until then a page lets through what lies behind it.
    [[nodiscard]] std::vector<Item> loadedPages() const;
    [[nodiscard]] int loading() const;
    void stopLoading() const;

private:
    struct View {
        Item frame;
        Item page; ///< Nothing in a blank view.
        QString address;
    };

    Item addPage(const Item& frame, const WebViewSpec& spec);

    WebEngine engine_;
    std::vector<View> views_;
    std::shared_ptr<QObject> profile_; // Holds the cookies.
    // The engine remarks on its start from its own threads, until it has made a first frame of a page.
    std::shared_ptr<std::optional<QuietStart>> starting_;
};

/// Call before the application object is made.
void prepareWebEngine();

} // namespace corvena
