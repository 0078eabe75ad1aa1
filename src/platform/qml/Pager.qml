import QtQuick
import QtQuick.Templates as T

ListView {
    id: pager

    property bool pressed: false
    readonly property bool held: pressed || dragging

    signal pageWanted(var page)

    function open(pages, index) {
        model = pages;
        positionViewAtIndex(index, ListView.SnapPosition);
        currentIndex = index;
    }
    function turnTo(index) {
        // Gliding further than to a neighbour would flash every page on the way.
        if (Math.abs(index - currentIndex) > 1)
            positionViewAtIndex(index, ListView.SnapPosition);
        currentIndex = index;
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 350
    highlightMoveVelocity: -1
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    model: 0

    T.ScrollIndicator.horizontal: ScrollMark {}

    delegate: MouseArea {
        id: page

        required property int index

        width: pager.width
        height: pager.height

        onPressedChanged: pager.pressed = pressed
        Component.onCompleted: pager.pageWanted(page)
    }
}
