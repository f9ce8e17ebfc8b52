pragma ComponentBehavior: Bound
import QtQuick
import Trelmane.Widgets

// Three grey dots breathing one after the other while a reply has no words yet: each brightens
// for 600 ms and dims for as long, two steps of the shared clock after the one before it.
Row {
    id: dots

    spacing: 4

    SteppedPulse {
        id: pulse
        running: true
        shown: dots.visible
        window: dots.Window.window
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            // Twelve steps a cycle: six up, six down.
            readonly property int phase: ((pulse.step - 2 * index) % 12 + 12) % 12

            width: 8
            height: 8
            radius: 4
            color: "#9E9E9E"
            opacity: 0.3 + 0.5 * (phase <= 6 ? phase : 12 - phase) / 6
        }
    }
}
