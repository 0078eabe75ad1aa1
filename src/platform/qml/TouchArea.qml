import QtQuick

// Takes a control's touches, and lays the wash over it while a finger is down on it.
MouseArea {
    id: area

    property color wash: "transparent"
    property real radius: 0
    // Where the wash lies; the area itself stays where the touches land.
    property rect washRect: Qt.rect(0, 0, width, height)
    // A press that has gone further than the drag distance is a drag wherever it ends, and no tap; a finger
    // that trembles within it still taps.
    property bool dragged: false
    property point pressedAt

    signal began(var at)
    signal ended(var at)

    cursorShape: enabled ? Qt.PointingHandCursor : undefined
    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y);
        dragged = false;
        began(pressedAt);
    }
    onPositionChanged: mouse => {
        dragged = dragged || Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > stage.dragDistance;
    }
    onReleased: mouse => ended(Qt.point(mouse.x, mouse.y))

    Loader {
        x: area.washRect.x
        y: area.washRect.y
        width: area.washRect.width
        height: area.washRect.height
        active: area.containsPress && area.wash.a > 0
        sourceComponent: Box {
            fill: area.wash
            radius: area.radius
        }
    }
}
