import QtQuick
import QtQuick.Controls

Rectangle {
    color: "steelblue"

    // Turns orange and opens a popup when clicked: what a plan of the engine's
    // TRELMANE_SCREENS_PLAN can see change. Escape closes the popup. The popup fades in and out
    // slowly, and the late square takes clicks only a while after the popup closed, so that a
    // plan that does not wait for them catches them half-way; the far square lies out of its
    // view until scrolled to.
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
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 800 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 800 } }
        onClosed: lateTimer.start()
    }

    Rectangle {
        id: late
        objectName: "late"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 100
        height: 100
        color: enabled ? "grey" : "dimgrey"
        enabled: false

        MouseArea {
            anchors.fill: parent
            onClicked: late.color = "gold"
        }
        Timer {
            id: lateTimer
            interval: 600
            onTriggered: late.enabled = true
        }
    }

    Flickable {
        objectName: "farList"
        anchors { left: parent.left; bottom: parent.bottom }
        width: 100
        height: 100
        clip: true
        contentHeight: 1000

        Rectangle {
            id: far
            objectName: "far"
            y: 900
            width: 100
            height: 100
            color: "grey"

            MouseArea {
                anchors.fill: parent
                onClicked: far.color = "gold"
            }
        }
    }
}
