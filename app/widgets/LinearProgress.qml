import QtQuick
import Trelmane.Core

// A thin progress bar: a share from 0 to 1, or a band running back and forth while the share
// is not known.
Rectangle {
    id: bar

    property real value: 0
    property bool indeterminate: false
    property color tint: AppTheme.darkTheme.accent

    implicitHeight: 4
    radius: height / 2
    color: AppTheme.darkTheme.border
    clip: true

    Rectangle {
        visible: !bar.indeterminate
        height: parent.height
        radius: parent.radius
        width: parent.width * Math.max(0, Math.min(1, bar.value))
        color: bar.tint
        Behavior on width { NumberAnimation { duration: 200 } }
    }

    Rectangle {
        id: band
        visible: bar.indeterminate
        height: parent.height
        radius: parent.radius
        width: parent.width * 0.3
        color: bar.tint
        SequentialAnimation on x {
            running: bar.indeterminate && bar.visible
            loops: Animation.Infinite
            NumberAnimation { from: -band.width; to: bar.width; duration: 1200; easing.type: Easing.InOutQuad }
        }
    }
}
