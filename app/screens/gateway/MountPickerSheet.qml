pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The configured remotes to mount, in stored order; the sheet answers the chosen remote's id.
AppSheet {
    id: sheet

    objectName: "mountPickerSheet"

    readonly property MountPickerController controller: MountPickerController {
        routeId: sheet.routeId
    }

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
        model: sheet.controller.remotes

        ItemDelegate {
            id: row

            required property string remoteId
            required property string name
            required property string emoji
            required property string kindName

            objectName: "mountRemote_" + remoteId
            Layout.fillWidth: true
            implicitHeight: 64
            leftPadding: 24
            rightPadding: 24
            Accessible.name: name
            onClicked: sheet.controller.choose(remoteId)

            contentItem: RowLayout {
                spacing: 16
                Text {
                    text: row.emoji
                    textFormat: Text.PlainText
                    font: AppTheme.emojiFont(28)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.name
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.kindName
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
