import QtQuick

Rectangle {
    color: "steelblue"

    Rectangle {
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        color: "white"
    }
}
