import QtQuick
import QtQuick.Templates as T

ListView {
    id: table

    property real rowHeight: 60
    property color rowColor
    property color pressedColor
    property color lineColor
    property bool showsScrollBar: false
    property real pullDistance: 60
    property bool wasPulled: false

    signal rowWanted(var row)
    signal rowPressed()
    signal rowTapped(var row)
    signal pulled()
    signal redrawWanted()

    function reload(rows) {
        // Rows that stay are drawn again in place, so that a flick or a touch under way carries on.
        if (rows === count) {
            redrawWanted();
            return;
        }
        const position = contentY - originY;
        model = rows;
        // A new model makes the first row current, and a current row is never let go, so that it would
        // not be drawn again when it scrolls back on screen.
        currentIndex = -1;
        scrollTo(position);
    }
    function scrollToRow(index) {
        scrollTo(index * rowHeight);
    }
    function scrollTo(position) {
        contentY = originY + Math.max(0, Math.min(position, count * rowHeight - height));
    }

    clip: true
    cacheBuffer: 0
    // The content follows the finger from where it went down: a press that lifts as soon as the list
    // has taken it has moved the list, not just ended a tap.
    synchronousDrag: true
    currentIndex: -1
    model: 0

    onDragEnded: wasPulled = originY - contentY > pullDistance
    onMovementEnded: {
        if (wasPulled) {
            wasPulled = false;
            pulled();
        }
    }

    T.ScrollIndicator.vertical: ScrollMark { visible: table.showsScrollBar }

    delegate: Rectangle {
        id: row

        required property int index
        readonly property alias canvas: canvas

        width: table.width
        height: table.rowHeight
        color: touch.containsPress ? table.pressedColor : table.rowColor

        Component.onCompleted: table.rowWanted(row)

        Connections {
            target: table
            function onRedrawWanted() { table.rowWanted(row); }
        }
        Rectangle {
            y: row.height - height
            width: row.width
            height: 1
            color: table.lineColor
        }
        Item {
            id: canvas
            anchors.fill: parent
        }
        TouchArea {
            id: touch
            anchors.fill: parent
            onPressed: table.rowPressed()
            onEnded: if (!dragged) table.rowTapped(row)
        }
    }
}
