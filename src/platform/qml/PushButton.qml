import QtQuick

Item {
    readonly property alias restFace: rest
    readonly property alias pressedFace: down
    readonly property alias touchArea: touch

    Item { id: rest; visible: !touch.containsPress }
    Item { id: down; visible: touch.containsPress }
    TouchArea { id: touch; anchors.fill: parent }
}
