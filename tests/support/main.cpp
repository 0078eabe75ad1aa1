/*
 * Runs the tests under an offscreen Qt application and turns Qt's warnings into test failures.
 */
#include "drive/pilot.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    corvena::prepareOffscreenProcess();
    const QGuiApplication qt(argc, argv);
    qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    // Taken off before `qt` is destroyed, so messages from its teardown add no failures.
    qInstallMessageHandler(nullptr);
    return result;
}
