import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// An entry card above the fleet (AI models, cloud storage): a tinted tile, a title, a subtitle
// and an arrow to the page it opens.
AbstractButton {
    id: entry

    property int codePoint
    property color tint: AppTheme.darkTheme.accent
    property bool active: false
    property string title
    property string subtitle
    property color subtitleColor: AppTheme.darkTheme.secondaryText
    property int noteCodePoint: 0

    implicitHeight: 72
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    Accessible.name: title

    leftPadding: 16
    rightPadding: 16
    background: Rectangle {
        radius: AppTheme.darkTheme.cardRadius
        color: entry.hovered ? Qt.lighter(AppTheme.darkTheme.cardColor, 1.15) : AppTheme.darkTheme.cardColor
        border.width: 1
        border.color: entry.active ? Qt.rgba(entry.tint.r, entry.tint.g, entry.tint.b, 0.4) : AppTheme.darkTheme.cardBorderColor
    }

    contentItem: RowLayout {
        spacing: 14
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            color: Qt.rgba(entry.tint.r, entry.tint.g, entry.tint.b, 0.15)
            Icon {
                anchors.centerIn: parent
                codePoint: entry.codePoint
                size: 22
                color: entry.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: entry.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font: AppTheme.darkTheme.titleMedium.font
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Icon {
                    visible: entry.noteCodePoint !== 0
                    codePoint: entry.noteCodePoint
                    size: 14
                    color: entry.subtitleColor
                }
                Label {
                    objectName: entry.objectName + "Subtitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: entry.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: entry.subtitleColor
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }
        Icon {
            codePoint: Icons.caretRight
            size: 18
            color: AppTheme.darkTheme.mutedText
            transform: Scale {
                origin.x: 9
                xScale: entry.mirrored ? -1 : 1
            }
        }
    }
}
