import QtQuick

Item {
    id: bar

    property real value: 0
    property alias caption: words.text
    property alias font: words.font
    property color fill
    property color ink
    property color accent

    implicitHeight: caption.trim() === "" ? 10 : 26

    Box {
        anchors.fill: parent
        radius: height / 2
        fill: bar.fill
    }
    Box {
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: height / 2
        fill: bar.accent
    }
    Caption {
        id: words
        anchors.fill: parent
        shrinks: true
        color: bar.ink
    }
}
