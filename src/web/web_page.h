#pragma once

#include "patterns/title_bar.h"

namespace corvena {

/// What tells one web page from another.
struct WebPageSpec {
    /// Reads what the opening scene has handed over.
    using Text = QString (*)(const App&);

    /// When each piece is made, counted from the moment the scene has appeared.
    struct Times {
        std::optional<Millis> bar; ///< Without a time the bar comes with the backdrop.
        Millis buttons;
        Millis title;
        Millis view;
    };

    Text address;
    Text title;
    Text back = nullptr;  ///< The scene to return to; without it there is no back button.
    Text event = nullptr; ///< Logged when the view is made.
    Times times;
    Millis leaveDelay = 400ms;
    bool hasBackground = false;
    bool deletesCookies = false;
    bool switchesRebuildOn = false;
    int titleSize = MyData::fontSize1;
    qreal titleWidthShare = 0.74;
    /// A title of more bytes may take two lines. Short, wide screens have a limit of their own.
    qreal (*titleLimit)(const MyData&) = [](const MyData&) { return 22.0; };
};

/// Shows one address under a title bar. It checks no connection and reports nothing: a page that fails to
/// load is the web view's business. The bar's look is left to the two kinds of page.
class WebPageBase : public Page {
public:
    WebPageBase(App& app, Visit& visit, const WebPageSpec& spec) : Page(app, visit), spec(spec) {}

    void willHide() { removeView(); }

protected:
    /// Starts the steps that make the buttons on `bar`, and the view in `viewRect`.
    template <class Bar>
    void build(Bar& bar, const QRectF& viewRect) {
        bar.keepInFront(1000ms);
        visit.after(spec.times.buttons, [this, &bar] {
            if (spec.back)
                bar.addBack([this] { leaveFor(spec.back(app)); });
            bar.addHome([this] { leaveFor(scene::mainMenu); });
        });
        visit.after(spec.times.view, [this, viewRect] { addView(viewRect); });
    }

    const WebPageSpec& spec;

private:
    void addView(const QRectF& rect);
    void removeView();
    void leaveFor(const QString& name);

    Item view_;
};

/// A web page under the live title bar.
class WebPage : public WebPageBase {
public:
    using WebPageBase::WebPageBase;

    static void load(App& app, const WebPageSpec& spec);
    static void create(App& app, const Item& view, const WebPageSpec& spec);
    void didShow();

private:
    void addBar();
    void addTitle();

    TitleBar titleBar_{*this};
};

} // namespace corvena
