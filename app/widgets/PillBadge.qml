import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A small pill: text in a colour on a faint fill of that colour, with an optional dot before it.
Rectangle {
    id: badge

    property string text
    property color tint: AppTheme.darkTheme.accent
    property bool showDot: false
    property real dotOpacity: 1

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 22
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            visible: badge.showDot
            width: 6
            height: 6
            radius: 3
            color: badge.tint
            opacity: badge.dotOpacity
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: badge.text
            textFormat: Text.PlainText
            color: badge.tint
            font.family: AppTheme.darkTheme.bodySmall.font.family
            font.pixelSize: 11
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
