import QtQuick

// A filled and outlined rectangle. It is laid out in window pixels and scaled back,
// because the software renderer would blur round corners that it has to enlarge.
Item {
    id: box

    property color fill: "transparent"
    property color fillBottom: fill
    property color outline: "transparent"
    property real outlineWidth: 0
    property real radius: 0
    readonly property real density: stage.density

    Rectangle {
        width: box.width * box.density
        height: box.height * box.density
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
