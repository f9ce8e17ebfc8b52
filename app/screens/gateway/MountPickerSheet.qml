pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// The configured remotes to mount, in stored order; the sheet answers the chosen remote's id.
AppSheet {
    id: sheet

    objectName: "mountPickerSheet"

    // [{remoteId, name, emoji, kindName}]
    property var remotes: []

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        Layout.leftMargin: 24
        Layout.bottomMargin: 8
        text: Localizations.current.translate("cloudStorage.selectMountRemote")
        color: "white"
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }
    Repeater {
        model: sheet.remotes

        ItemDelegate {
            id: row

            required property var modelData

            objectName: "mountRemote_" + modelData.remoteId
            Layout.fillWidth: true
            implicitHeight: 64
            leftPadding: 24
            rightPadding: 24
            Accessible.name: modelData.name
            onClicked: sheet.finished(modelData.remoteId)

            contentItem: RowLayout {
                spacing: 16
                Text {
                    text: row.modelData.emoji
                    textFormat: Text.PlainText
                    font: AppTheme.emojiFont(28)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.modelData.kindName
                        textFormat: Text.PlainText
                        color: AppTheme.darkTheme.secondaryText
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    codePoint: Icons.caretRight
                    size: 16
                    color: AppTheme.darkTheme.mutedText
                }
            }
        }
    }
    Item { Layout.preferredHeight: 8 }
}
