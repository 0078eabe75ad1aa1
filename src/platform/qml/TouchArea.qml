import QtQuick

// Takes a control's touches, and lays the wash over all of it while a finger is down on it.
MouseArea {
    id: area

    property color wash: "transparent"
    property real radius: 0

    signal began(var at)
    signal ended(var at)

    cursorShape: enabled ? Qt.PointingHandCursor : undefined
    onPressed: mouse => began(Qt.point(mouse.x, mouse.y))
    onReleased: mouse => ended(Qt.point(mouse.x, mouse.y))

    Loader {
        anchors.fill: parent
        active: area.containsPress && area.wash.a > 0
        sourceComponent: Box {
            fill: area.wash
            radius: area.radius
        }
    }
}
