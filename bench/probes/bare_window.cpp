/*
 * Shows an empty Qt Quick window and counts its very first swapped frame, since the condition it
 * hands over always holds.
 */
#include "first_frame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 720; height: 1280; visible: true }");
    announceFirstFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()), [] { return true; });
    return QGuiApplication::exec();
}
