import QtQuick

// Plain text that wraps and, where its height is fixed, shrinks and at last elides.
Text {
    property int align: Text.AlignHCenter
    property bool shrinks: false

    textFormat: Text.PlainText
    horizontalAlignment: align
    verticalAlignment: Text.AlignVCenter
    lineHeight: 1.28 // The text font's own spacing makes lines touch.
    topPadding: font.pixelSize * 0.1 // It also sets its letters high in the line.
    bottomPadding: -topPadding
    wrapMode: shrinks ? Text.WordWrap : Text.Wrap
    fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.min(9, font.pixelSize)
    elide: shrinks ? Text.ElideRight : Text.ElideNone
    clip: shrinks && contentWidth > width + 1
}
