import QtQuick

// Takes a control's touches, and lays the wash over it while a finger is down on it.
MouseArea {
    id: area

    property color wash: "transparent"
    property real radius: 0
    // Where the wash lies off the area's centre; the area itself stays where the touches land.
    property point washShift: Qt.point(0, 0)

    signal began(var at)
    signal ended(var at)

    cursorShape: enabled ? Qt.PointingHandCursor : undefined
    onPressed: mouse => began(Qt.point(mouse.x, mouse.y))
    onReleased: mouse => ended(Qt.point(mouse.x, mouse.y))

    Loader {
        x: area.washShift.x
        y: area.washShift.y
        width: area.width
        height: area.height
        active: area.containsPress && area.wash.a > 0
        sourceComponent: Box {
            fill: area.wash
            radius: area.radius
        }
    }
}
