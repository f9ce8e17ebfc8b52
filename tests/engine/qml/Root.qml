import QtQuick

Rectangle {
    color: "steelblue"

    // Turns orange when clicked, and takes the focus so that Escape turns it white again: what a
    // plan of the engine's TRELMANE_SCREENS_PLAN can see change.
    Rectangle {
        id: square
        objectName: "square"
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        color: "white"
        Keys.onEscapePressed: color = "white"

        MouseArea {
            anchors.fill: parent
            onClicked: { square.color = "orange"; square.forceActiveFocus() }
        }
    }
}
