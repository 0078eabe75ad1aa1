#include "support/journey.h"

#include <QImage>
#include <QTest>

namespace corvena {
namespace {

class RealWebView : public Journey {
protected:
    RealWebView() { options.host.webEngine = WebEngine::Real; }

    void servePage(const QString& path, const QByteArray& html) {
        publisher.intercept([=](const publisher::Request& request, const publisher::Response&) {
            return request.target == path
                       ? std::optional(publisher::Response{.contentType = "text/html", .body = html})
                       : std::nullopt;
        });
    }
    /// Returns once the scene has made its view and the page has loaded. The engine draws the page only while
    /// frames are taken from it, and a shot waits until it has.
    void openLink(const QString& address) {
        mydata().URL1 = address;
        app->open(scene::linksPage);
        app->until(scene::linksPage);
        app->wait(1s);
    }
    QRgb colourAt(QPointF point) { return app->shot().pixel(platform().display.toWindow(point).toPoint()); }
};

TEST_F(RealWebView, PagesShareCookiesUntilOneOfThemDeletesThem) {
    arriveAt(scene::settings);
    mydata().webFind = mydata().webMedia = publisher.root() + "sites/101";
    mydata().webUrl = mydata().anuncioWeb = mydata().webFind.mid(QString("http://").size());

    // What each page's request carries tells what the page before it did on leaving.
    const std::pair<const char*, QString> visits[] = {
        {scene::directionsPage, ""},
        {scene::olderBusinessSitePage, "visited=101"},
        {scene::businessSitePage, "visited=101"},
        {scene::webAdvertPage, ""},
        {scene::socialProfilePage, ""},
        {scene::directionsPage, ""},
    };
    for (const auto& [page, cookie] : visits) {
        SCOPED_TRACE(page);
        publisher.clearRequests();
        app->open(page);
        app->until(page);
        app->wait(2400ms);
        const auto requests = publisher.requests();
        const auto request = std::ranges::find(requests, "/sites/101", &publisher::Request::target);
        ASSERT_NE(request, requests.end());
        EXPECT_EQ(request->cookie, cookie);
    }
}

TEST_F(RealWebView, ShowsAPageInContentUnitsAndFollowsOnlyItsWebLinks) {
    servePage("/first", R"html(<body style="margin: 0"><script>console.error("noise"); alert("noise")</script>
        <a onclick="location = URL.createObjectURL(new Blob([1]))"
           style="display: block; height: 100px; background: red"></a>
        <a href="/second" target="_blank" style="display: block; height: 100px; background: lime"></a>)html");
    servePage("/second",
              R"(<div style="position: fixed; inset: 0 0 auto; height: 200px; background: blue">)");
    arriveAt(scene::settings);
    openLink(publisher.root() + "first");
    const QPointF onFirstLink(160, 165);
    const QPointF onSecondLink(160, 175);
    ASSERT_EQ(colourAt(onSecondLink), qRgb(0, 255, 0));

    app->tapAt(onFirstLink);
    EXPECT_EQ(colourAt(onFirstLink), qRgb(255, 0, 0));

    app->tapAt(onSecondLink);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt({160, 265}) == qRgb(0, 0, 255); }, 20'000));
}

TEST_F(RealWebView, ADragScrollsThePageAndFollowsNoLink) {
    servePage("/long", R"(<a href="/other" style="display: block; height: 600px; background: red"></a>
        <div style="height: 2000px; background: blue">)");
    arriveAt(scene::settings);
    openLink(publisher.root() + "long");
    ASSERT_EQ(colourAt({160, 450}), qRgb(255, 0, 0));

    app->drag({160, 450}, {160, 150});
    EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt({160, 450}) == qRgb(0, 0, 255); }, 20'000));
    EXPECT_EQ(publisher.count("/other"), 0);
}

TEST_F(RealWebView, LoadsNothingButWebAddresses) {
    arriveAt(scene::settings);
    for (const QString address : {"file:///etc/hostname", "data:text/html,hello", "http://", ""}) {
        openLink(address);
        EXPECT_EQ(webAddress(), address);
        EXPECT_FALSE(platform().webViews.showsPage());
    }
}

TEST_F(RealWebView, APageThatNeverAnswersCanBeLeft) {
    publisher.hold("infocorvena");
    arriveAt(scene::informationPage);
    app->wait(1500ms);
    EXPECT_EQ(platform().webViews.loading(), 1);
    app->tap("homeButton");
    app->until(scene::mainMenu);
    EXPECT_EQ(platform().webViews.loading(), 0);
}

} // namespace
} // namespace corvena
