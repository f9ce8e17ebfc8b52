pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Below the provider cards: Cloud Sync and the security note.
ColumnLayout {
    id: part

    required property ConfigScreenController controller

    spacing: 12

    Item { Layout.preferredHeight: 4 }
    CloudSyncSection {
        Layout.fillWidth: true
        controller: part.controller
    }
    AppCard {
        Layout.fillWidth: true
        RowLayout {
            anchors.fill: parent
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignTop
                codePoint: Icons.shieldCheck
                size: 20
                color: AppTheme.success
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    text: "Security Note"
                    color: "white"
                    font.family: AppTheme.darkTheme.bodyMedium.font.family
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: "API tokens are stored locally on your device by default. If you use Cloud Sync, tokens will be encrypted and stored in your account on our servers. Tokens are only used for deployment and are never shared with third parties."
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }
    }
}
