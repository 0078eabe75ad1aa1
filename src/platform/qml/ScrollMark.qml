import QtQuick
import QtQuick.Templates as T

// The thin bar that shows while a view scrolls.
T.ScrollIndicator {
    id: mark

    implicitWidth: 7
    implicitHeight: 7
    padding: 2
    minimumSize: 0.08
    opacity: active && size < 1 ? 1 : 0

    contentItem: Rectangle { color: "#c07f96a3" }

    Behavior on opacity { NumberAnimation { duration: 250 } }
}
