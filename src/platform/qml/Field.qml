import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: field

    verticalAlignment: TextInput.AlignVCenter
    topPadding: font.pixelSize * 0.15 // The text font sets its letters high in the line.
    inputMethodHints: Qt.ImhNoPredictiveText
    selectByMouse: true
    selectionColor: color
    selectedTextColor: "white"

    Caption {
        anchors.fill: parent
        visible: field.length === 0
        align: Text.AlignLeft
        text: field.placeholderText
        font: field.font
        color: field.color
        opacity: 0.65
    }
}
