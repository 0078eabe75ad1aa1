// Renders one SVG drawing to the picture files that the app loads, one for each screen density.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace corvena {
namespace {

// Turns command-line arguments into three scaled pictures of one drawing. The SVG travels as plain
// text through optional steps that paste in shared definitions and swap colours, and is parsed
// only once they are done. One parsed drawing then serves each density in turn. Problems end the
// program in two ways: failed steps throw and are reported in main, while Qt's SVG messages end
// the process on the spot.
constexpr int jpegQuality = 92;

void report(std::string_view problem) {
    std::cerr << "corvena-render: " << problem << '\n';
}

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// Qt skips what it cannot draw with a mere warning, which would leave a silent hole in the picture.
// Its other warnings are about the desktop, which a build does not have.
void exitOnSvgWarning(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    // The category decides, not the severity, so even a debug message from Qt's SVG module is
    // fatal. Messages of other categories are dropped.
    if (qstrcmp(context.category, "qt.svg") != 0)
        return;
    report(message.toStdString());
    // Ends the process without unwinding or running destructors, since this is called from inside
    // Qt, in the middle of parsing or painting.
    std::_Exit(EXIT_FAILURE);
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QString("cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void loadFont(const QString& path) {
    if (QFontDatabase::addApplicationFont(path) < 0)
        fail("cannot load the font " + path);
}

// Qt follows no reference into another file, so the shared definitions are copied into the drawing.
void inlineMotifs(QString& svg, const QString& path) {
    // Takes what lies between the first opening tag and the first closing tag after it. The
    // opening tag must be written exactly so, without attributes.
    const QString definitions = readText(path).section("<defs>", 1).section("</defs>", 0, 0);
    const qsizetype afterRootTag = svg.indexOf('>', svg.indexOf("<svg")) + 1;
    svg.insert(afterRootTag, "<defs>" + definitions + "</defs>");
    const QString fileName = QRegularExpression::escape(QFileInfo(path).fileName());
    // Makes references local: "../motifs.svg#leaf" becomes "#leaf". The pattern takes in only dots
    // and slashes before the file name, not folder names.
    svg.replace(QRegularExpression("[./]*" + fileName + '#'), "#");
}

void recolour(QString& svg, const QString& change) {
    const QStringList colours = change.split('=');
    // A colour that the drawing lacks is an error, so a stale option can't pass unnoticed. The
    // search is case-sensitive.
    if (colours.size() != 2 || !svg.contains('#' + colours[0]))
        fail("the colour change " + change + " does not apply");
    svg.replace('#' + colours[0], '#' + colours[1]);
}

void writePicture(QSvgRenderer& drawing, int density, const QFileInfo& output) {
    QImage picture(drawing.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the drawing paints nothing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();

    const QString mark = density == 1 ? QString() : QString("@%1x").arg(density);
    QImageWriter writer(output.path() + '/' + output.completeBaseName() + mark + '.' + output.suffix());
    if (output.suffix() == "jpg")
        writer.setQuality(jpegQuality);
    if (!writer.write(picture))
        fail(QString("cannot write %1: %2").arg(writer.fileName(), writer.errorString()));
}

void run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a drawing to NAME.ext, NAME@2x.ext and NAME@4x.ext.");
    parser.addHelpOption();
    parser.addOptions({
        {"font", "Loads a font for the drawing's texts.", "file"},
        {"motifs", "Resolves references into this file of shared definitions.", "file"},
        {"recolour", "Replaces one colour by another.", "rrggbb=rrggbb"},
    });
    parser.addPositionalArgument("drawing", "The SVG file.");
    parser.addPositionalArgument("picture", "NAME.png or NAME.jpg.");
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        fail("expected a drawing and a picture; see --help");

    for (const QString& font : parser.values("font"))
        loadFont(font);
    QString svg = readText(files[0]);
    for (const QString& motifs : parser.values("motifs"))
        inlineMotifs(svg, motifs);
    // Runs after the motifs are in, so their colours change too. Each change sees the result of
    // the one before.
    for (const QString& change : parser.values("recolour"))
        recolour(svg, change);

    QSvgRenderer drawing(svg.toUtf8());
    // An empty size would give a null image, which can't be painted on.
    if (!drawing.isValid() || drawing.defaultSize().isEmpty())
        fail(files[0] + " is not a valid drawing");
    for (const int density : {1, 2, 4})
        writePicture(drawing, density, QFileInfo(files[1]));
}

} // namespace
} // namespace corvena

int main(int argc, char* argv[]) {
    // A build must not depend on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must precede the parsing in run, or its warnings would go unheeded.
    qInstallMessageHandler(corvena::exitOnSvgWarning);
    const QGuiApplication application(argc, argv);
    try {
        corvena::run(QGuiApplication::arguments());
    } catch (const std::runtime_error& error) {
        corvena::report(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
