#include "pictures.h"

#include <QGuiApplication>

#include <cstdlib>

/// Writes the stills of the stand-in's video into the working directory, as still-0.png and so on.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    constexpr int videoWidth = 640;

    int number = 0;
    for (const char* motif : {"landscape", "beach", "boat", "restaurant"}) {
        const QString file = QString("still-%1.png").arg(number);
        if (!corvena::publisher::pictures::photo(motif, number, videoWidth).save(file)) {
            qCritical("Cannot write %s", qPrintable(file));
            return EXIT_FAILURE;
        }
        ++number;
    }
    return EXIT_SUCCESS;
}
