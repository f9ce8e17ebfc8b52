pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The credentials screen's scrolling body: the AI entry, the section header and notice, the
// provider cards, Cloud Sync and the security note.
ListView {
    id: list

    required property ConfigScreenController controller

    objectName: "configList"
    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: 24
    // Every card stays made: a field scrolled away keeps its focus and what it shows.
    cacheBuffer: 100000
    model: list.controller.cards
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
            borderColor: list.controller.aiConfigured
                         ? Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.3)
                         : AppTheme.darkTheme.border
            TapHandler { onTapped: list.controller.openAiConfig() }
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
                            visible: list.controller.aiConfigured
                            implicitWidth: 8
                            implicitHeight: 8
                            radius: 4
                            color: AppTheme.success
                        }
                        Label {
                            objectName: "aiSummary"
                            text: list.controller.aiConfigured ? list.controller.aiSummary
                                                                 : Localizations.current.translate("aiConfig.notConfigured")
                            color: list.controller.aiConfigured ? AppTheme.success : AppTheme.darkTheme.secondaryText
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
        controller: list.controller
    }

    footer: ColumnLayout {
        x: (list.width - list.cardWidth) / 2
        width: list.cardWidth
        spacing: 12

        Item { Layout.preferredHeight: 4 }
        CloudSyncSection {
            Layout.fillWidth: true
            controller: list.controller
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
