import QtQuick

// Takes a control's touches, and lays the wash over it while a finger is down on it.
MouseArea {
    id: area

    property color wash: "transparent"
    property real radius: 0
    // Where the wash lies; the area itself stays where the touches land.
    property rect washRect: Qt.rect(0, 0, width, height)
    // A press that has gone further than the drag distance along either axis is a drag wherever it ends,
    // and no tap; a finger that trembles within it still taps, even where it crosses the area's edge. Along
    // a list under the area the list decides, as it measures the same distance the same way: it takes the
    // press on the move after the one that carried it past, which ends the press here, and a press that it
    // flicks away on release is no tap either. So a press along a list either taps or scrolls it, however
    // soon it lifts.
    property bool dragged: false
    property point pressedAt
    property var lists: []

    signal began(var at)
    signal ended(var at)

    function listsAbove() {
        const found = [];
        for (let item = parent; item; item = item.parent)
            if (item instanceof Flickable && item.interactive)
                found.push(item);
        return found;
    }
    function beyond(travel, direction) {
        return Math.abs(travel) > stage.dragDistance && !lists.some(list => list.flickableDirection & direction);
    }

    cursorShape: enabled ? Qt.PointingHandCursor : undefined
    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y);
        dragged = false;
        lists = listsAbove();
        began(pressedAt);
    }
    onPositionChanged: mouse => {
        dragged = dragged || beyond(mouse.x - pressedAt.x, Flickable.HorizontalFlick)
            || beyond(mouse.y - pressedAt.y, Flickable.VerticalFlick);
    }
    onReleased: mouse => {
        dragged = dragged || lists.some(list => list.moving || list.flicking);
        ended(Qt.point(mouse.x, mouse.y));
    }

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
