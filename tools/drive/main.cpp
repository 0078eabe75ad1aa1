/*
 * Runs the app without a screen as a program that reads commands from standard input and writes
 * one line of JSON for each. It ends when the input does or when the app asks to exit.
 */
#include "drive/driver.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

namespace {

constexpr auto moreHelp = R"(  --real-time             use the wall clock instead of the virtual one

Reads one command a line and answers each with one line of JSON:
  wait MS, until SCENE, open SCENE, shot FILE,
  tap NAME, tap-text TEXT, tap-at X Y, drag X1 Y1 X2 Y2, type TEXT, submit,
  fix LAT LON, location-error CODE, connection KIND, resume, rotate
)";

} // namespace

int main(int argc, char** argv) {
    using namespace corvena;
    QStringList arguments = argumentsOf(argc, argv);
    // Taken out here, before the remaining arguments go to optionsOrExit.
    const bool realTime = arguments.removeAll("--real-time") > 0;
    Options options = optionsOrExit("corvena-drive", arguments, moreHelp);
    options.host.time = realTime ? Time::Real : Time::Virtual;

    prepareOffscreenProcess();
    const QGuiApplication qt(argc, argv);
    Driver driver(options, Settings::from(QProcessEnvironment::systemEnvironment()));
    driver.settle();
    // The exit flag is tested first, so no further line is waited for once it is set.
    for (std::string line; !driver.exitRequested && std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line).remove(u'\r');
        // Blank lines get no answer. std::endl flushes, so a caller on a pipe can read each answer
        // before sending its next command.
        if (!command.trimmed().isEmpty())
            std::cout
                << QJsonDocument(runCommand(driver, command)).toJson(QJsonDocument::Compact).toStdString()
                << std::endl;
    }
    return 0;
}
