import QtQuick

// A filled and outlined rectangle. It is laid out in window pixels and scaled back,
// because the software renderer would blur round corners that it has to enlarge,
// and it starts and ends on whole pixels, where the pieces of its corners meet its sides.
Item {
    id: box

    property color fill: "transparent"
    property color fillBottom: fill
    property color outline: "transparent"
    property real outlineWidth: 0
    property real radius: 0
    readonly property real density: stage.density
    property point pixelOffset

    function inPixels(units) {
        return units > 0 ? Math.max(1, Math.round(units * density)) : 0;
    }

    Component.onCompleted: stage.window.alignToPixels(box)

    Rectangle {
        x: box.pixelOffset.x
        y: box.pixelOffset.y
        width: box.inPixels(box.width)
        height: box.inPixels(box.height)
        scale: 1 / box.density
        transformOrigin: Item.TopLeft
        radius: Math.floor(box.radius * box.density)
        color: box.fill
        gradient: Qt.colorEqual(box.fill, box.fillBottom) ? undefined : fade
        border.color: box.outline
        border.width: box.outline.a > 0 ? Math.round(box.outlineWidth * box.density) : 0

        Gradient {
            id: fade
            GradientStop { position: 0; color: box.fill }
            GradientStop { position: 1; color: box.fillBottom }
        }
    }
}
