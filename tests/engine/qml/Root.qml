import QtQuick
import QtQuick.Controls

Rectangle {
    color: "steelblue"

    // Turns orange and opens a popup when clicked: what a plan of the engine's
    // TRELMANE_SCREENS_PLAN can see change. Escape closes the popup.
    Rectangle {
        id: square
        objectName: "square"
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        color: "white"

        MouseArea {
            anchors.fill: parent
            onClicked: { square.color = "orange"; popup.open() }
        }
    }

    Popup {
        id: popup
        objectName: "popup"
        x: 10
        y: 10
        width: 100
        height: 100
        padding: 0
        focus: true
        closePolicy: Popup.CloseOnEscape
        background: null
        contentItem: Rectangle { color: "lime" }
    }
}
