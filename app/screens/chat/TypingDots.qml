pragma ComponentBehavior: Bound
import QtQuick

// Three grey dots breathing one after the other while a reply has no words yet: each runs its
// own 600 ms swing, started 0, 180 and 360 ms after the dots appear.
Row {
    id: dots

    spacing: 4

    Repeater {
        model: 3

        Rectangle {
            id: dot

            required property int index

            width: 8
            height: 8
            radius: 4
            color: "#9E9E9E"
            opacity: 0.3

            Timer {
                interval: dot.index * 180
                running: dots.visible
                onTriggered: swing.start()
            }
            SequentialAnimation {
                id: swing
                loops: Animation.Infinite
                NumberAnimation { target: dot; property: "opacity"; to: 0.8; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { target: dot; property: "opacity"; to: 0.3; duration: 600; easing.type: Easing.InOutQuad }
            }
            Connections {
                target: dots
                function onVisibleChanged() {
                    if (!dots.visible) {
                        swing.stop()
                        dot.opacity = 0.3
                    }
                }
            }
        }
    }
}
