import QtQuick

// A card with a message and one button, over a veil that takes every other touch.
Rectangle {
    id: dialog

    property string title
    property string message
    property string button
    property var buttonIcon: ({})
    property color accent
    property font font
    readonly property alias touchArea: veil
    property Item focusedBefore

    signal chosen()

    color: "#99001226"

    Component.onCompleted: {
        focusedBefore = Window.activeFocusItem;
        forceActiveFocus();
    }
    onChosen: focusedBefore?.forceActiveFocus()
    Keys.onReturnPressed: chosen()
    Keys.onEscapePressed: chosen()

    TouchArea {
        id: veil

        anchors.fill: parent
        cursorShape: undefined
        onWheel: wheel => wheel.accepted = true
    }
    Box {
        id: card

        anchors.centerIn: parent
        width: 260
        height: action.y + action.height + 18
        radius: 16
        fill: "white"

        Caption {
            id: heading

            x: 18
            y: 24
            width: card.width - 36
            visible: dialog.title.trim() !== ""
            text: dialog.title
            color: "#002149"
            font.family: dialog.font.family
            font.pixelSize: 17
            font.bold: true
            font.hintingPreference: Font.PreferNoHinting
        }
        Caption {
            id: body

            x: 18
            y: heading.visible ? heading.y + heading.height + 8 : 28
            width: card.width - 36
            text: dialog.message
            color: "#002149"
            font: dialog.font
        }
        Face {
            id: action

            x: 18
            y: body.y + body.height + 22
            width: card.width - 36
            height: 42
            padLeft: 12
            padRight: 12
            radius: 10
            shrinks: true
            caption: dialog.button
            icon: dialog.buttonIcon
            font: heading.font
            fill: dialog.accent
            ink: "white"
            wash: "#40ffffff"
            touchArea.enabled: true
            touchArea.onClicked: dialog.chosen()
        }
    }
}
