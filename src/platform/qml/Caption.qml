import QtQuick

// Plain text that wraps. Where its height is fixed it shrinks to fit, with its words whole while the least size
// allows; beyond that, a word breaks with a hyphen rather than being cut, and only what still has no room is
// elided. The text and font stay as they were given, so that bindings on them hold; only what is drawn differs.
Item {
    id: caption

    property string text
    property font font
    property int align: Text.AlignHCenter
    property bool shrinks: false
    property alias color: drawn.color
    property alias verticalAlignment: drawn.verticalAlignment
    readonly property alias lineCount: drawn.lineCount

    // The sizes are tried by the platform, which lays out only what the box can hold.
    readonly property var fit: shrinks
        ? stage.texts.fit(text, font, width, height, drawn.lineHeight, 9)
        : stage.texts.fit(text, font, 0, 0, drawn.lineHeight, 9)

    implicitWidth: drawn.implicitWidth
    implicitHeight: drawn.implicitHeight

    Text {
        id: drawn

        readonly property real spare: caption.shrinks ? Math.max(0, width - caption.fit.width) : 0

        anchors.fill: parent
        text: caption.fit.text
        font: caption.fit.font
        textFormat: Text.PlainText
        horizontalAlignment: caption.align
        verticalAlignment: Text.AlignVCenter
        leftPadding: caption.align === Text.AlignLeft ? 0 : caption.align === Text.AlignRight ? spare : spare / 2
        rightPadding: spare - leftPadding
        lineHeight: 1.28 // The text font's own spacing makes lines touch.
        topPadding: font.pixelSize * 0.1 // It also sets its letters high in the line.
        bottomPadding: -topPadding - caption.fit.overhang
        wrapMode: caption.fit.breaksWords ? Text.Wrap : Text.WordWrap
        elide: caption.shrinks ? Text.ElideRight : Text.ElideNone
    }
}
