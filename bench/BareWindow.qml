import QtQuick
import QtQuick.Controls

Rectangle {
    color: "#0A0A0B"
    Label {
        anchors.centerIn: parent
        text: "Trelmane"
    }
}
