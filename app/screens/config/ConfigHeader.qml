pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Above the provider cards: the AI entry, the section title and description, the token notice.
ColumnLayout {
    id: part

    required property ConfigScreenController controller

    spacing: 12

    AppCard {
        id: aiCard
        objectName: "aiEntryCard"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        borderColor: part.controller.aiConfigured
                     ? Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.3)
                     : AppTheme.darkTheme.border
        TapHandler { onTapped: part.controller.openAiConfig() }
        RowLayout {
            anchors.fill: parent
            spacing: 12
            Rectangle {
                objectName: "aiEntryIcon"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 10
                color: Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.15)
                Icon {
                    anchors.centerIn: parent
                    codePoint: Icons.robot
                    size: 22
                    color: AppTheme.darkTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                // The texts fill the column: a column of items that do not fill cannot grow,
                // and the row would spread its spare width between the icon and the texts.
                Label {
                    objectName: "aiEntryTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: Localizations.current.translate("aiConfig.title")
                    color: "white"
                    font: AppTheme.darkTheme.titleMedium.font
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Rectangle {
                        visible: part.controller.aiConfigured
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: AppTheme.success
                    }
                    Label {
                        objectName: "aiSummary"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: part.controller.aiConfigured ? part.controller.aiSummary
                                                             : Localizations.current.translate("aiConfig.notConfigured")
                        textFormat: Text.PlainText
                        color: part.controller.aiConfigured ? AppTheme.success : AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                }
            }
            Icon {
                codePoint: Icons.caretRight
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
        horizontalAlignment: Text.AlignLeft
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
                codePoint: Icons.warning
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
                    horizontalAlignment: Text.AlignLeft
                    text: "You must configure at least one provider API token to deploy. Tap the ? icon on each provider card to learn how to get your token."
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.mutedText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }
    }
}
