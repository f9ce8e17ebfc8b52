import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Cloud Sync: upload every provider, load the backend's copies, or delete them all.
AppCard {
    id: section

    required property ConfigScreenController controller

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: "Cloud Sync"
            color: "white"
            font: AppTheme.darkTheme.titleMedium.font
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: "Sync your provider tokens to the cloud so they can be used during deployment. Tokens stored in the cloud are only accessible by your account."
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.secondaryText
            font: AppTheme.darkTheme.bodySmall.font
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            PrimaryButton {
                objectName: "syncToCloudButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: section.controller.syncToCloudText
                codePoint: Icons.cloudUpload
                busy: section.controller.cloudSyncing
                busyCodePoint: Icons.sync
                onClicked: section.controller.syncToCloud()
            }
            OutlinedButton {
                objectName: "loadFromCloudButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: section.controller.loadFromCloudText
                codePoint: Icons.cloudDownload
                busy: section.controller.cloudLoading
                busyCodePoint: Icons.sync
                enabled: section.controller.loadFromCloudEnabled
                onClicked: section.controller.loadFromCloud()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.darkTheme.divider
        }
        OutlinedButton {
            objectName: "deleteAllCloudTokensButton"
            Layout.fillWidth: true
            text: "Delete All Cloud Tokens"
            textColor: AppTheme.darkTheme.error
            borderColor: AppTheme.darkTheme.error
            enabled: section.controller.deleteAllEnabled
            onClicked: section.controller.deleteAllCloudTokens()
        }
    }
}
