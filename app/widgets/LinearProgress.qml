import QtQuick
import Trelmane.Core
import Trelmane.Widgets

// A thin progress bar: a share from 0 to 1, or a band running back and forth while the share
// is not known. The band moves on the shared clock's steps, not at every frame.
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

    SteppedPulse {
        id: pulse
        running: bar.indeterminate
        shown: bar.visible
        window: bar.Window.window
    }

    Rectangle {
        id: band
        objectName: "progressBand"
        visible: bar.indeterminate
        height: parent.height
        radius: parent.radius
        width: parent.width * 0.3
        // From just outside the start to just outside the end, and back.
        x: -width + (bar.width + width) * pulse.value
        color: bar.tint
    }
}
