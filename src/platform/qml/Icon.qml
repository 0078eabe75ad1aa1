import QtQuick

// A glyph of the theme's icon font, alone or on a coloured tile.
Item {
    id: root

    property var icon: ({})
    property color ink: "black"
    readonly property bool onTile: icon.tile !== undefined

    visible: icon.glyph !== undefined

    Loader {
        anchors.fill: parent
        active: root.onTile
        sourceComponent: Box {
            radius: root.width * 0.26
            fill: root.icon.tile ?? "transparent"
        }
    }
    Text {
        readonly property bool isGlyph: true

        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.icon.glyph ?? ""
        color: root.icon.ink ?? (root.onTile ? "white" : root.ink)
        font.family: root.icon.family ?? ""
        font.pixelSize: Math.max(1, root.height * (root.onTile ? 0.58 : 1))
        font.hintingPreference: Font.PreferNoHinting
    }
}
