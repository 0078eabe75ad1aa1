import QtQuick
import QtQuick.Templates as T

T.Switch {
    id: control

    property color fill
    property color ink
    property color accent

    focusPolicy: Qt.NoFocus

    indicator: Box {
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        width: 44
        height: 26
        radius: height / 2
        fill: control.checked ? control.accent : control.fill

        Box {
            x: 3 + control.visualPosition * 18
            y: 3
            width: 20
            height: 20
            radius: 10
            fill: control.down ? Qt.darker(control.ink, 1.15) : control.ink

            Behavior on x {
                enabled: !control.down
                NumberAnimation { duration: 120 }
            }
        }
    }
}
