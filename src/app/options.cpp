/*
 * Turns the command line into `Options`. `parseOptions` walks the arguments, finds a reader for
 * each name in a table and hands it the value, which the reader checks and stores. What cannot be
 * accepted is thrown as `BadOption`; `optionsOrExit` catches it, prints its one line and ends the
 * process with status 2, while a call for help ends it with 0.
 */
#include "app/options.h"

#include "app/modules.h"

#include <QDir>
#include <QRegularExpression>

#include <cstdio>

namespace corvena {
namespace {

// The text starts with a line break, which ends the usage line it is printed behind.
constexpr auto optionsHelp = R"(
  --data-dir DIR          keep documents in DIR/documents and temporary files in DIR/tmp
  --device MODEL:WxH      the model name and pixel size (Phone:720x1280)
  --locale CODE           the locale's language
  --location LAT,LON|off  a fixed position, or location switched off
  --connection KIND       wifi, mobile or none
  --scene NAME            open this scene in place of the splash scene
  --module NAME           load fps, copyInfoFiles or a sync step after start-up; may repeat
)";

// A missing folder is created together with its parents, and one that already exists is accepted
// as it is.
void readDataDir(Options& options, const QString& value) {
    if (!QDir().mkpath(value) || !QFileInfo(value).isWritable())
        throw BadOption("--data-dir wants a folder that can be written to, not '" + value + "'");
    options.host.dataDir = value;
}

void readDevice(Options& options, const QString& value) {
    // The model may itself hold colons, as the first group takes as much as it can: "A:B:720x1280"
    // gives "A:B" and 720 by 1280. Text that does not match leaves the captures empty; they read
    // as 0 and fail the range check below.
    const auto match = QRegularExpression(R"(^(.+):(\d+)x(\d+)$)").match(value);
    const QSize pixels(match.captured(2).toInt(), match.captured(3).toInt());
    if (std::min(pixels.width(), pixels.height()) < 100 || std::max(pixels.width(), pixels.height()) > 8192)
        throw BadOption("--device wants MODEL:WxH with sides of 100 to 8192 pixels, not '" + value + "'");
    options.host.model = match.captured(1);
    options.host.pixels = pixels;
}

// Splits at the first comma only. Without a comma the longitude is empty, and with a second one it
// holds that comma; `parseFix` refuses both as not being numbers.
void readLocation(Options& options, const QString& value) {
    options.host.location = value == u"off" ? LocationEvent{.errorCode = LocationEvent::switchedOff}
                                            : parseFix(value.section(u',', 0, 0), value.section(u',', 1));
}

void readModule(Options& options, const QString& value) {
    // Checked here because `Modules::load` passes over unknown names in silence.
    if (!isModule(value))
        throw BadOption("there is no module '" + value + "'");
    options.modules.append(value);
}

using Reader = void (*)(Options&, const QString&);

const QHash<QString, Reader>& readers() {
    static const QHash<QString, Reader> byOption{
        {"--data-dir", readDataDir},
        {"--device", readDevice},
        {"--locale", [](Options& options, const QString& value) { options.host.language = value; }},
        {"--location", readLocation},
        {"--connection",
         [](Options& options, const QString& value) { options.host.connection = parseConnection(value); }},
        {"--scene", [](Options& options, const QString& value) { options.scene = value; }},
        {"--module", readModule},
    };
    return byOption;
}

} // namespace

Options parseOptions(const QStringList& arguments) {
    Options options;
    for (QStringList rest = arguments; !rest.isEmpty();) {
        const QString argument = rest.takeFirst();
        // Reading goes on after a call for help, so a bad option further along is still reported
        // and takes precedence over the help text.
        if (argument == u"--help" || argument == u"-h") {
            options.wantsHelp = true;
            continue;
        }
        const QString name = argument.section(u'=', 0, 0);
        const Reader read = readers().value(name);
        if (!read)
            throw BadOption("unknown option '" + argument + "' (try --help)");
        // With "--scene=a=b" the value is everything after the first equals sign, "a=b". With
        // "--scene a" it is the next argument, which is used up here, and at the end of the list
        // it is empty.
        const QString value = name != argument ? argument.section(u'=', 1)
                              : rest.isEmpty() ? ""
                                               : rest.takeFirst();
        // Two leading dashes mean that the next option was reached and the value left out. One
        // dash passes, so "--location -35,19" works.
        if (value.isEmpty() || value.startsWith(u"--"))
            throw BadOption(name + " needs a value");
        read(options, value);
    }
    return options;
}

Connection parseConnection(const QString& kind) {
    if (kind == u"wifi")
        return Connection::Wifi;
    if (kind == u"mobile")
        return Connection::Mobile;
    if (kind == u"none")
        return Connection::None;
    throw BadOption("a connection is wifi, mobile or none, not '" + kind + "'");
}

LocationEvent parseFix(const QString& latitude, const QString& longitude) {
    const auto degrees = [](const QString& text, double limit) {
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        // The comparison is negated so that NaN, for which each comparison is false, is refused
        // too.
        if (!isNumber || !(std::abs(value) <= limit))
            throw BadOption("a position is a latitude and a longitude in degrees, and '" + text +
                            "' is neither");
        return value;
    };
    return {.latitude = degrees(latitude, 90), .longitude = degrees(longitude, 180)};
}

// Returns only when there are options to run with; the other two paths end in `std::exit`.
Options optionsOrExit(const char* program, const QStringList& arguments, const char* moreHelp) {
    try {
        Options options = parseOptions(arguments);
        if (!options.wantsHelp)
            return options;
        std::printf("Usage: %s [OPTION]...%s%s", program, optionsHelp, moreHelp);
        std::exit(0);
    } catch (const BadOption& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        std::exit(2);
    }
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace corvena
