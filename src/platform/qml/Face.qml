import QtQuick

// Every label, text and button: a box with an icon, a caption or both.
Item {
    id: face

    property alias caption: words.text
    property alias font: words.font
    property alias align: words.align
    property alias shrinks: words.shrinks
    property bool atTop: false
    property var icon: ({})
    property real iconSize: caption === "" ? 28 : 22
    property color fill: "transparent"
    property color ink: "black"
    property color outline: "transparent"
    property color wash: "transparent"
    property real radius: 0
    property real padLeft: 0
    property real padTop: 0
    property real padRight: 0
    property real padBottom: 0
    readonly property alias touchArea: touch

    readonly property bool hasIcon: icon.glyph !== undefined
    readonly property real iconRoom: hasIcon ? iconSize + 4 : 0

    implicitHeight: padTop + words.implicitHeight + padBottom

    Loader {
        anchors.fill: parent
        active: face.fill.a > 0 || face.outline.a > 0
        sourceComponent: Box {
            fill: face.fill
            outline: face.outline
            outlineWidth: 1.5
            radius: face.radius
        }
    }
    Loader {
        x: face.caption === "" ? (face.padLeft + face.width - face.padRight - width) / 2 : face.padLeft
        y: (face.padTop + face.height - face.padBottom - height) / 2
        width: face.iconSize
        height: face.iconSize
        active: face.hasIcon
        sourceComponent: Icon {
            icon: face.icon
            ink: face.ink
        }
    }
    Caption {
        id: words

        x: face.padLeft + face.iconRoom
        y: face.padTop
        width: face.width - x - face.padRight - (align === Text.AlignHCenter ? face.iconRoom : 0)
        color: face.ink
        verticalAlignment: face.atTop ? Text.AlignTop : Text.AlignVCenter

        Binding on height {
            when: words.shrinks
            value: face.height - face.padTop - face.padBottom
        }
    }
    // Last, so that the wash lies over the icon's tile and the caption too.
    TouchArea {
        id: touch
        anchors.fill: parent
        enabled: false
        wash: face.wash
        radius: face.radius
        // An icon alone is drawn in the middle of the padded room, and its press is seen around it: centred on
        // it, within the face, and no further beyond it than a margin, so that it stays off whatever stands
        // beside the face.
        washRect: {
            if (face.caption !== "" || !face.hasIcon)
                return Qt.rect(0, 0, width, height);
            const margin = 6;
            const x = (face.padLeft + face.width - face.padRight) / 2;
            const y = (face.padTop + face.height - face.padBottom) / 2;
            const across = Math.min(face.iconSize / 2 + margin, x, face.width - x);
            const down = Math.min(face.iconSize / 2 + margin, y, face.height - y);
            return Qt.rect(x - across, y - down, 2 * across, 2 * down);
        }
    }
}
