pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The settings tab, and the page the deploy wizard opens (asPage: with a back button): the AI
// entry, the fourteen provider cards, Cloud Sync and the security note. Save shows while an
// edit is not saved yet.
AppPage {
    id: screen

    objectName: "configScreen"

    property bool asPage: false

    readonly property ConfigScreenController controller: ConfigScreenController {}

    title: Localizations.current.translate("config.title")
    showBack: asPage
    actions: [
        TextButton {
            objectName: "saveButton"
            visible: screen.controller.hasChanges
            text: screen.controller.saving ? "" : Localizations.current.translate("config.save")
            onClicked: screen.controller.save()
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: screen.controller.saving
                running: visible
            }
        }
    ]

    BusyIndicator {
        objectName: "configLoading"
        anchors.centerIn: parent
        visible: screen.controller.loading
        running: visible
    }

    ListView {
        id: list
        objectName: "configList"
        anchors.fill: parent
        visible: !screen.controller.loading
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 24
        // Every card stays made: a field scrolled away keeps its focus and what it shows.
        cacheBuffer: 100000
        model: screen.controller.cards
        ScrollBar.vertical: ScrollBar {}

        readonly property real cardWidth: Math.min(width - 32, 760)

        header: ColumnLayout {
            x: (list.width - list.cardWidth) / 2
            width: list.cardWidth
            spacing: 12

            AppCard {
                id: aiCard
                objectName: "aiEntryCard"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                borderColor: screen.controller.aiConfigured
                             ? Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.3)
                             : AppTheme.darkTheme.border
                TapHandler { onTapped: screen.controller.openAiConfig() }
                RowLayout {
                    anchors.fill: parent
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 10
                        color: Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.15)
                        Icon {
                            anchors.centerIn: parent
                            codePoint: 0xe762
                            size: 22
                            color: AppTheme.darkTheme.accent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: Localizations.current.translate("aiConfig.title")
                            color: "white"
                            font: AppTheme.darkTheme.titleMedium.font
                        }
                        RowLayout {
                            spacing: 6
                            Rectangle {
                                visible: screen.controller.aiConfigured
                                implicitWidth: 8
                                implicitHeight: 8
                                radius: 4
                                color: AppTheme.success
                            }
                            Label {
                                objectName: "aiSummary"
                                text: screen.controller.aiConfigured ? screen.controller.aiSummary
                                                                     : Localizations.current.translate("aiConfig.notConfigured")
                                color: screen.controller.aiConfigured ? AppTheme.success : AppTheme.darkTheme.secondaryText
                                font: AppTheme.darkTheme.bodySmall.font
                            }
                        }
                    }
                    Icon {
                        codePoint: 0xe13a
                        size: 20
                        color: AppTheme.darkTheme.secondaryText
                        rotation: Localizations.current.rightToLeft ? 180 : 0
                    }
                }
            }

            Label {
                text: Localizations.current.translate("config.cloudProviders")
                color: "white"
                font: AppTheme.darkTheme.titleLarge.font
            }
            Label {
                Layout.fillWidth: true
                text: Localizations.current.translate("config.cloudProvidersDesc")
                wrapMode: Text.Wrap
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodyMedium.font
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                implicitHeight: notice.implicitHeight + 24
                radius: 12
                color: Qt.rgba(AppTheme.warning.r, AppTheme.warning.g, AppTheme.warning.b, 0.1)
                border.width: 1
                border.color: Qt.rgba(AppTheme.warning.r, AppTheme.warning.g, AppTheme.warning.b, 0.3)
                RowLayout {
                    id: notice
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 12
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        codePoint: 0xe4e0
                        size: 20
                        color: AppTheme.warning
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            text: "API Token Required"
                            color: AppTheme.warning
                            font.family: AppTheme.darkTheme.bodyMedium.font.family
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Label {
                            Layout.fillWidth: true
                            text: "You must configure at least one provider API token to deploy. Tap the ? icon on each provider card to learn how to get your token."
                            wrapMode: Text.Wrap
                            color: AppTheme.darkTheme.mutedText
                            font: AppTheme.darkTheme.bodySmall.font
                        }
                    }
                }
            }
        }

        delegate: ProviderCard {
            x: (list.width - list.cardWidth) / 2
            width: list.cardWidth
            controller: screen.controller
        }

        footer: ColumnLayout {
            x: (list.width - list.cardWidth) / 2
            width: list.cardWidth
            spacing: 12

            Item { Layout.preferredHeight: 4 }
            CloudSyncSection {
                Layout.fillWidth: true
                controller: screen.controller
            }
            AppCard {
                Layout.fillWidth: true
                RowLayout {
                    anchors.fill: parent
                    spacing: 12
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        codePoint: 0xe40c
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
                            text: "API tokens are stored locally on your device by default. If you use Cloud Sync, tokens will be encrypted and stored in your account on our servers. Tokens are only used for deployment and are never shared with third parties."
                            wrapMode: Text.Wrap
                            color: AppTheme.darkTheme.secondaryText
                            font: AppTheme.darkTheme.bodySmall.font
                        }
                    }
                }
            }
        }
    }
}
