import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core

// One row of the gateway chooser, tinted with its colour.
ItemDelegate {
    id: tile

    property int iconCodePoint
    property string title
    property string subtitle
    property color tint

    Layout.fillWidth: true
    Layout.leftMargin: 16
    Layout.rightMargin: 16
    implicitHeight: 76
    padding: 14
    Accessible.name: title

    background: Rectangle {
        radius: 12
        color: Qt.alpha(tile.tint, tile.down ? 0.16 : 0.08)
        border.width: 1
        border.color: Qt.alpha(tile.tint, 0.2)
    }

    contentItem: RowLayout {
        spacing: 14
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 10
            color: Qt.alpha(tile.tint, 0.15)
            Icon {
                anchors.centerIn: parent
                codePoint: tile.iconCodePoint
                size: 24
                color: tile.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: tile.title
                textFormat: Text.PlainText
                color: tile.tint
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: tile.subtitle
                textFormat: Text.PlainText
                color: AppTheme.darkTheme.secondaryText
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
        Icon {
            codePoint: Icons.caretRight
            size: 18
            color: Qt.alpha(tile.tint, 0.6)
        }
    }
}
