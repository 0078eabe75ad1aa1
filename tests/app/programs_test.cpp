/*
 * Runs the built executables as child processes and checks their exit status, their error output
 * and, for `corvena-drive`, the JSON line that answers a command. All tests share one `child` and
 * the same order of calls: `start` gives it the journey's environment and the data directory,
 * `ask` or `readLine` talk to it while it runs, and `finish` ends its input and waits for it to
 * exit. Changes to `environment` have to come before `start`, which copies it.
 */
#include "support/journey.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace corvena {
namespace {

/// The real programs as child processes, talking to the journey's stand-in.
class Programs : public Journey {
protected:
    static QString built(const QString& program) {
        return QCoreApplication::applicationDirPath() + u'/' + program;
    }

    void start(const QString& program, const QString& arguments) {
        // The journey's variables go in after the system's, so they win where both set the same
        // name.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(environment);
        child.setProcessEnvironment(variables);
        child.setWorkingDirectory(dataDir.path());
        child.start(program, QProcess::splitCommand(arguments));
    }
    /// The exit status, or -1 after a crash.
    int finish() {
        // End of input is what makes the driver quit, as no test sends it a command to do so.
        // `waitForFinished` gives up after 30 seconds by default, and that gives -1 as well.
        child.closeWriteChannel();
        return child.waitForFinished() && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }
    QByteArray readLine() {
        // One notification may bring just part of a line, so this waits until a line end is
        // buffered. If the child exits or stays silent too long, the result may be empty or cut,
        // and `ask` then parses it to an empty object.
        while (!child.canReadLine() && child.waitForReadyRead()) {
        }
        return child.readLine();
    }
    /// Waits for the answer, so it also shows that each is flushed.
    QJsonObject ask(const QByteArray& command, bool ok = true) {
        child.write(command + '\n');
        QJsonObject answer = QJsonDocument::fromJson(readLine()).object();
        EXPECT_EQ(answer.value("ok"), ok)
            << command.toStdString() << ": " << answer.value("error").toString().toStdString();
        EXPECT_EQ(answer.contains("error"), !ok);
        return answer;
    }
    // Compact text lets a test search for a fragment of the list. `QJsonObject` sorts its keys, so
    // expected fragments must name them alphabetically, such as "cut" before "rect".
    static QString listed(const QJsonObject& answer, const char* key) {
        return QJsonDocument(answer[key].toArray()).toJson(QJsonDocument::Compact);
    }

    QProcess child;
};

TEST_F(Programs, BadOptionGetsOneLineAndStatusTwo) {
    // The second text must occur in the message. In "--scene --locale de" the next option does not
    // count as the missing value, the long height does not fit in 32 bits, and the line break
    // inside "fi\nbre" must not split the message in two.
    const std::pair<QString, QString> cases[] = {{"--colour", "--colour"},
                                                 {"--scene", "--scene"},
                                                 {"--scene --locale de", "--scene"},
                                                 {"--device Phone", "--device"},
                                                 {"--device=Phone:0x99999999999", "--device"},
                                                 {"--location 91,0", "91"},
                                                 {"--location 1,nan", "nan"},
                                                 {"--connection \"fi\nbre\"", "bre"},
                                                 {"--module nothing", "nothing"},
                                                 {"--data-dir /dev/null/data", "/dev/null/data"}};
    for (const QString program : {"corvena", "corvena-drive"})
        for (const auto& [arguments, culprit] : cases) {
            start(built(program), arguments);
            ASSERT_EQ(finish(), 2) << arguments.toStdString();
            // Splitting "message\n" gives the message and an empty rest, so this matches exactly
            // one finished line.
            EXPECT_THAT(QString(child.readAllStandardError()).split(u'\n'), ElementsAre(Has(culprit), ""));
        }
}

TEST_F(Programs, WithoutADisplayTheAppSaysSoInOneLine) {
    // `environment` is laid over the inherited variables and cannot remove any, so a real display
    // is masked with empty values.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.insert(name, "");
    start(built("corvena"), "");
    EXPECT_EQ(finish(), 1);
    EXPECT_THAT(QString(child.readAllStandardError()).split(u'\n'), ElementsAre(Has("no display"), ""));
}

TEST_F(Programs, DriverAnswersEveryCommandWithTheStateAfterIt) {
    start(built("corvena-drive"),
          "--data-dir . --device iPhone:640x960 --locale de --location 35,-20 --connection wifi");
    EXPECT_EQ(ask("wait 100")["time"], 100);
    EXPECT_EQ(ask("tap-at 160 300")["scene"], scene::settings);
    const QJsonObject settings = ask("until settings");
    EXPECT_THAT(listed(settings, "controls"), Has(R"({"name":"options1","rect":[)"));
    // Rectangles and taps are in points: the 640x960 device has a 320x480 background, while the
    // screenshot below has the full 640x960 pixels.
    EXPECT_THAT(listed(settings, "images"), Has(R"({"file":"background1.jpg","rect":[0,0,320,480]})"));
    EXPECT_THAT(listed(settings, "texts"), Has(R"({"cut":false,"rect":[)"));
    EXPECT_TRUE(settings["alert"].isNull() && settings["web"].isNull());
    EXPECT_GT(settings["live"]["items"].toInt(), 10);

    // Unknown words, absent arguments, bad numbers, targets that are not there and points off the
    // screen are answered with an error and leave the clock where `until settings` left it.
    for (const char* bad : {"dance", "wait", "wait -1", "wait soon", "tap nothing", "tap-text nothing",
                            "tap-at 1", "tap-at 999 0", "drag 1 2 3", "type x", "submit", "open", "fix 1",
                            "location-error x", "connection fibre", "shot /dev/null/x"})
        EXPECT_EQ(ask(bad, false)["time"], settings["time"]);

    EXPECT_EQ(ask("location-error -3")["alert"].toObject()["text"], "Current location is unknown");
    EXPECT_TRUE(ask("tap-text OK")["alert"].isNull());
    for (const char* command :
         {"fix 35.1 -20", "connection mobile", "resume", "rotate", "drag 5 470 100 470", "shot a.png"})
        ask(command);
    EXPECT_EQ(QImage(dataDir.filePath("a.png")).size(), QSize(640, 960));

    EXPECT_THAT(listed(ask("tap-text Italiano"), "texts"), Has("INIZIO"));
    // The event may come with the tap or during the second after it, so both lists are joined. An
    // event is reported once, which is why the `wait 0` below finds none.
    QString events = listed(ask("tap options1"), "events");
    events += listed(ask("wait 1000"), "events");
    EXPECT_THAT(events, Has(R"({"name":"settings, s2","params":{"island":"1","language":"it"}})"));
    EXPECT_EQ(listed(ask("wait 0"), "events"), "[]");
    EXPECT_EQ(ask("open settings")["scene"], scene::settings);
    ask("until screen_logo", false);

    for (const char* command : {"open searchMenu", "wait 3000", "tap searchField"})
        ask(command);
    // The accent and the double blank must survive, so the driver may not split the text into
    // words.
    EXPECT_THAT(listed(ask("type café  sol"), "texts"), Has("café  sol"));
    ask("submit");
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(child.readAllStandardError(), "");
}

TEST_F(Programs, InstalledAppRunsFromItsOwnFilesWithoutWarnings) {
    syncCatalogue();
    // The relative prefix is resolved against the working directory, which `start` sets to the
    // data directory.
    start(CORVENA_CMAKE, "--install \"" CORVENA_BUILD_DIR "\" --prefix installed");
    ASSERT_EQ(finish(), 0);
    // The app copies this file at every launch, which tells whose resources it has read.
    const Files installed(dataDir.filePath("installed/share/corvena"), dataDir.path());
    // The mark makes the installed placeholder differ from any other copy, and the last check
    // looks for it in the copied document. The file object stays open, so the bytes must be
    // flushed before the app reads them.
    QFile placeholder(installed.path(File::resource("qmark.png.txt")));
    ASSERT_TRUE(placeholder.open(QIODevice::Append) && placeholder.write("installed") > 0 &&
                placeholder.flush());

    environment.insert("QT_LOGGING_RULES", "corvena.scenes=true");
    // Qt logs to the error channel by default; merging lets `readLine` see the scene lines. Once
    // those two are read, anything left for `readAll` is an unexpected warning.
    child.setProcessChannelMode(QProcess::MergedChannels);
    start(dataDir.filePath("installed/bin/corvena"), "--data-dir . --location 35,-20 --connection wifi");
    EXPECT_THAT(QString(readLine()), Has(scene::splash));
    EXPECT_THAT(QString(readLine()), Has(scene::destinationChooser));
    child.terminate();
    // The status is ignored, because a process ended by a signal counts as crashed and gives -1.
    finish();
    EXPECT_EQ(child.readAll(), "");
    EXPECT_TRUE(installed.read(File::document("qmark.png")).value_or("").endsWith("installed"));
}

} // namespace
} // namespace corvena
