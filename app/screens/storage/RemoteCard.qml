pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// One remote: its kind, name and marks, its values (secrets masked), its last backup and its actions.
AppCard {
    id: card

    required property CloudStorageController controller
    required property string remoteId
    required property string name
    required property string kindName
    required property color kindColor
    required property int kindGlyph
    required property bool active
    required property bool autoSync
    required property bool configured
    required property bool notOnServer
    required property bool sending
    required property string sendLabelKey
    required property var chips
    required property string lastBackupState
    required property string lastBackupText
    required property bool backupVisible
    required property bool backingUp
    required property bool backupEnabled
    required property string backupLabelKey

    readonly property color green: AppTheme.success
    readonly property color amber: "#FFC107"
    readonly property color red: AppTheme.darkTheme.accent
    readonly property color cyan: "#26C6DA"
    readonly property color orange: AppTheme.warning

    objectName: "remoteCard_" + name
    borderColor: active ? Qt.rgba(kindColor.r, kindColor.g, kindColor.b, 0.5) : AppTheme.darkTheme.cardBorderColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ItemDelegate {
            objectName: "remoteHeader_" + card.name
            Layout.fillWidth: true
            padding: 0
            background: null
            Accessible.name: card.name
            onClicked: card.controller.openEditSheet(card.remoteId)

            contentItem: RowLayout {
                spacing: 12
                KindTile {
                    glyph: card.kindGlyph
                    tint: card.kindColor
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // The name takes what it needs and gives way (elided) only to the badge.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            objectName: "remoteNameLabel"
                            Layout.fillWidth: true
                            // Whole pixels: a layout that rounds the width down would elide a name that fits.
                            Layout.maximumWidth: Math.ceil(implicitWidth)
                            horizontalAlignment: Text.AlignLeft
                            text: card.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font: AppTheme.darkTheme.titleMedium.font
                        }
                        PillBadge {
                            objectName: "activeBadge"
                            visible: card.active
                            text: Localizations.current.translate("cloudStorage.active")
                            tint: card.kindColor
                        }
                        Item { Layout.fillWidth: true }
                    }
                    Label {
                        text: card.kindName
                        textFormat: Text.PlainText
                        color: card.kindColor
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                }
                Icon {
                    visible: card.autoSync
                    codePoint: Icons.sync
                    size: 18
                    color: card.green
                }
                Icon {
                    objectName: "notOnServerIcon"
                    visible: card.notOnServer
                    codePoint: Icons.cloudSlash
                    size: 20
                    color: card.orange
                }
                Icon {
                    objectName: "configuredIcon"
                    codePoint: card.configured ? Icons.checkCircle : Icons.warning
                    size: 20
                    color: card.configured ? card.green : card.amber
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 6
            visible: card.chips.length > 0
            Repeater {
                model: card.chips
                Rectangle {
                    id: chip
                    required property string modelData
                    width: Math.min(chipLabel.implicitWidth + 16, card.availableWidth)
                    height: 24
                    radius: 6
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.width: 1
                    border.color: AppTheme.darkTheme.border
                    Label {
                        id: chipLabel
                        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                        verticalAlignment: Text.AlignVCenter
                        text: chip.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: AppTheme.darkTheme.secondaryText
                        font.family: "Noto Sans Mono"
                        font.pixelSize: 11
                    }
                }
            }
        }

        // The backend lacks the remote's last change: backups and mounts send it first, or now.
        RowLayout {
            objectName: "notOnServer_" + card.name
            visible: card.notOnServer
            Layout.fillWidth: true
            spacing: 6
            Icon {
                codePoint: Icons.cloudSlash
                size: 16
                color: card.orange
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: Localizations.current.translate("cloudStorage.notOnServer")
                elide: Text.ElideRight
                color: card.orange
                font: AppTheme.darkTheme.bodySmall.font
            }
            TextButton {
                objectName: "sendAgain_" + card.name
                enabled: !card.sending
                text: Localizations.current.translate(card.sendLabelKey)
                textColor: card.orange
                onClicked: card.controller.sendAgain(card.remoteId)
            }
        }

        RowLayout {
            objectName: "lastBackup"
            visible: card.lastBackupState.length > 0
            spacing: 6
            Icon {
                codePoint: card.lastBackupState === "completed" ? Icons.checkCircle : card.lastBackupState === "failed" ? Icons.warningCircle : Icons.cloudUpload
                size: 16
                color: card.lastBackupState === "completed" ? card.green : card.lastBackupState === "failed" ? card.red : card.cyan
            }
            Label {
                objectName: "lastBackupText"
                text: card.lastBackupText
                textFormat: Text.PlainText
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 4

            TextButton {
                objectName: "setActive_" + card.name
                visible: !card.active
                text: Localizations.current.translate("cloudStorage.setActive")
                codePoint: Icons.checkCircle
                onClicked: card.controller.setActive(card.remoteId)
            }
            TextButton {
                objectName: "autoSync_" + card.name
                text: Localizations.current.translate("cloudStorage.autoSync")
                codePoint: Icons.sync
                filled: card.autoSync
                textColor: card.autoSync ? card.green : AppTheme.darkTheme.secondaryText
                Accessible.checked: card.autoSync
                onClicked: card.controller.toggleAutoSync(card.remoteId)
            }
            TextButton {
                objectName: "backUp_" + card.name
                visible: card.backupVisible
                enabled: card.backupEnabled
                busy: card.backingUp
                text: Localizations.current.translate(card.backupLabelKey)
                codePoint: Icons.cloudUpload
                textColor: card.backingUp ? Qt.alpha(card.cyan, 0.6) : card.cyan
                onClicked: card.controller.backUp(card.remoteId)
            }
            AppIconButton {
                objectName: "delete_" + card.name
                text: Localizations.current.translate("common.delete")
                codePoint: Icons.trash
                iconSize: 20
                color: card.red
                onClicked: card.controller.deleteRemote(card.remoteId)
            }
        }
    }
}
