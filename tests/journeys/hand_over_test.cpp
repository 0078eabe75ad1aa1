/*
 * Taps the controls that start a call or a mail and lets the platform's launcher accept or refuse.
 * Accepting leaves no alert; refusing brings one in German, whose closing leaves the user on the
 * same page. A table gives each control the steps to reach it and the scheme its address must
 * start with.
 */
#include "support/journey.h"

#include <QUrl>

namespace corvena {
namespace {

class HandOver : public Journey {};

TEST_F(HandOver, WhereNoProgramTakesACallOrAMailAnAlertSaysSoInTheCurrentLanguage) {
    options.host.language = "de";
    const auto business = [this] {
        arriveAt(scene::businessDetail, [](MyData& data) { data.choice3ID = "101"; });
        app->wait(3100ms);
    };
    const auto optionsWindow = [this] {
        arriveAtFinishedMenu();
        app->tap("options");
    };
    const struct {
        QString control;
        std::function<void()> reach;
        QString scheme;
    } cases[] = {
        {"1", business, "tel:"},
        {"2", business, "mailto:"},
        {"recommend", optionsWindow, "mailto:?subject="},
    };
    for (const auto& [control, reach, scheme] : cases)
        for (const bool taken : {true, false}) {
            SCOPED_TRACE(control.toStdString() + (taken ? " taken" : " refused"));
            reach();
            const QString scene = currentScene();
            QStringList given;
            // The page is reached first, so the list holds just what the tap hands over; the
            // return value plays the part of the platform's answer.
            platform().launcher.handOver = [&given, taken](const QUrl& url) {
                given.append(url.toString(QUrl::FullyEncoded));
                return taken;
            };
            app->tap(control);
            ASSERT_EQ(given.size(), 1);
            EXPECT_TRUE(given[0].startsWith(scheme)) << given[0].toStdString();
            // The attempt is recorded whether or not it was taken.
            EXPECT_EQ(app->opened, given);
            if (taken) {
                EXPECT_EQ(platform().alerts.inFront(), nullptr);
                continue;
            }
            ASSERT_NE(platform().alerts.inFront(), nullptr);
            EXPECT_EQ(alert(), "Hier gibt es keine App, die anrufen oder E-Mails schreiben kann.");
            EXPECT_EQ(platform().alerts.inFront()->button, "OK");
            app->tapText("OK");
            EXPECT_EQ(platform().alerts.inFront(), nullptr);
            app->wait(1000ms);
            EXPECT_EQ(currentScene(), scene);
        }
}

} // namespace
} // namespace corvena
