import QtQuick
import QtQuick.Templates as T

Flickable {
    id: view

    property bool sideways: false
    property real length: 0
    readonly property alias touchArea: touch

    contentWidth: sideways ? Math.max(length, width) : width
    contentHeight: sideways ? height : Math.max(length, height)
    flickableDirection: sideways ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    interactive: length > (sideways ? width : height)
    // The content follows the finger from where it went down: a press that lifts as soon as the list
    // has taken it has moved the list, not just ended a tap.
    synchronousDrag: true
    clip: true

    T.ScrollIndicator.vertical: ScrollMark {}
    T.ScrollIndicator.horizontal: ScrollMark {}

    TouchArea {
        id: touch
        width: view.contentWidth
        height: view.contentHeight
        enabled: false
        cursorShape: undefined
    }
}
