import QtQuick

// Three grey dots breathing one after the other while a reply has no words yet.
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

            SequentialAnimation on opacity {
                running: dots.visible
                loops: Animation.Infinite
                PauseAnimation { duration: dot.index * 180 }
                NumberAnimation { from: 0.3; to: 0.8; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.8; to: 0.3; duration: 600; easing.type: Easing.InOutQuad }
            }
        }
    }
}
