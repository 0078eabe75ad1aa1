import QtQuick

// A radio button, centred in its rectangle, or a check box beside its caption.
Item {
    id: choice

    property bool checked: false
    property bool round: false
    property string group
    property alias caption: words.text
    property alias font: words.font
    property alias align: words.align
    property alias tick: tick.icon
    property color fill
    property color ink
    property color accent
    readonly property alias touchArea: touch
    readonly property bool markAtRight: align === Text.AlignRight

    Box {
        id: mark

        width: Math.min(choice.round ? 16 : 22, choice.width - 1)
        height: width
        x: choice.round ? (choice.width - width) / 2 : choice.markAtRight ? choice.width - width - 8 : 8
        y: (choice.height - height) / 2
        opacity: touch.containsPress ? 0.6 : 1
        radius: choice.round ? width / 2 : 5
        fill: choice.checked ? choice.accent : choice.fill
        outline: choice.ink
        outlineWidth: 1.8

        Icon {
            id: tick

            anchors.fill: parent
            anchors.margins: 2
            visible: choice.checked && !choice.round
            ink: "white"
        }
    }
    Caption {
        id: words

        x: choice.markAtRight ? 4 : mark.x + mark.width + 6
        width: Math.max(0, choice.width - mark.width - 18)
        height: choice.height
        shrinks: true
        color: choice.ink
    }
    TouchArea { id: touch; anchors.fill: parent }
}
