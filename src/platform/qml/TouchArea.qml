import QtQuick

MouseArea {
    signal began(var at)
    signal ended(var at)

    cursorShape: enabled ? Qt.PointingHandCursor : undefined
    onPressed: mouse => began(Qt.point(mouse.x, mouse.y))
    onReleased: mouse => ended(Qt.point(mouse.x, mouse.y))
}
