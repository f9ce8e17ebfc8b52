pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// One AI vendor: its marks, its API keys, its model chips and, when it may become the default,
// the button that makes it so.
AppCard {
    id: card

    required property AIConfigController controller
    required property int index
    required property string vendorId
    required property string displayName
    required property string subtitle
    required property string descriptionKey
    required property color brandColor
    required property int glyph
    required property bool active
    required property bool configured
    required property bool offersSetDefault
    required property bool hasKeys
    required property bool saysNoKeys
    required property ApiKeyListModel keys
    required property ModelChipListModel modelChips

    readonly property color accent: AppTheme.darkTheme.accent
    readonly property color green: AppTheme.success

    objectName: "vendorCard_" + vendorId
    borderColor: active ? Qt.rgba(accent.r, accent.g, accent.b, 0.4)
                        : configured ? Qt.rgba(0.298, 0.686, 0.314, 0.3) : AppTheme.darkTheme.cardBorderColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 12
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 10
                color: Qt.rgba(card.brandColor.r, card.brandColor.g, card.brandColor.b, 0.18)
                Icon {
                    anchors.centerIn: parent
                    codePoint: card.glyph
                    size: 22
                    color: card.brandColor
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    spacing: 8
                    Label {
                        text: card.displayName
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppTheme.darkTheme.titleMedium.font.family
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Label {
                        text: card.subtitle
                        textFormat: Text.PlainText
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                    PillBadge {
                        objectName: "configuredBadge"
                        visible: card.configured
                        text: Localizations.current.translate("aiConfig.configured")
                        tint: card.green
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: Localizations.current.translate(card.descriptionKey)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
            PillBadge {
                objectName: "activeBadge"
                visible: card.active
                text: Localizations.current.translate("aiConfig.active")
                tint: card.accent
            }
        }

        RowLayout {
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: Localizations.current.translate("aiConfig.apiKeys")
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.labelLarge.font
            }
            TextButton {
                objectName: "addKey_" + card.vendorId
                text: Localizations.current.translate("aiConfig.addKey")
                codePoint: Icons.plus
                onClicked: card.controller.openAddKey(card.index)
            }
        }

        Rectangle {
            objectName: "noKeys_" + card.vendorId
            visible: card.saysNoKeys
            Layout.fillWidth: true
            implicitHeight: 44
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: AppTheme.darkTheme.border
            Label {
                anchors.centerIn: parent
                text: Localizations.current.translate("aiConfig.noKeysYet")
                color: AppTheme.darkTheme.mutedText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }

        Repeater {
            model: card.keys
            Rectangle {
                id: keyRow
                required property string keyId
                required property string name
                required property string maskedKey
                required property bool isDefault

                objectName: "keyRow_" + card.vendorId + "_" + name
                Layout.fillWidth: true
                implicitHeight: 56
                radius: 10
                color: "transparent"
                border.width: 1
                border.color: isDefault ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.4) : AppTheme.darkTheme.border

                RowLayout {
                    anchors { fill: parent; leftMargin: 12; rightMargin: 4 }
                    spacing: 4
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            // Cut short before the badge and the row's buttons are pushed out.
                            Label {
                                objectName: "keyRowName"
                                Layout.fillWidth: true
                                // Whole pixels: a layout that rounds the width down would elide a name that fits.
                                Layout.maximumWidth: Math.ceil(implicitWidth)
                                horizontalAlignment: Text.AlignLeft
                                text: keyRow.name
                                textFormat: Text.PlainText
                                color: "white"
                                elide: Text.ElideRight
                                font.family: AppTheme.darkTheme.bodyMedium.font.family
                                font.pixelSize: 14
                                font.weight: keyRow.isDefault ? Font.DemiBold : Font.Normal
                            }
                            PillBadge {
                                objectName: "defaultBadge"
                                visible: keyRow.isDefault
                                text: Localizations.current.translate("aiConfig.default")
                                tint: card.accent
                            }
                            // Takes the slack, so the row's buttons keep to the far end.
                            Item { Layout.fillWidth: true }
                        }
                        Label {
                            objectName: "maskedKey"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            text: keyRow.maskedKey
                            textFormat: Text.PlainText
                            color: AppTheme.darkTheme.secondaryText
                            font.family: "Noto Sans Mono"
                            font.pixelSize: 12
                        }
                    }
                    AppIconButton {
                        objectName: "setDefaultKey"
                        visible: !keyRow.isDefault
                        text: Localizations.current.translate("aiConfig.setDefault")
                        codePoint: Icons.star
                        iconSize: 18
                        color: AppTheme.darkTheme.secondaryText
                        onClicked: card.controller.setDefaultKey(card.index, keyRow.keyId)
                    }
                    AppIconButton {
                        objectName: "editKey"
                        text: Localizations.current.translate("aiConfig.editKey")
                        codePoint: Icons.pencil
                        iconSize: 18
                        color: AppTheme.darkTheme.secondaryText
                        onClicked: card.controller.openEditKey(card.index, keyRow.keyId)
                    }
                    AppIconButton {
                        objectName: "deleteKey"
                        text: Localizations.current.translate("aiConfig.deleteKey")
                        codePoint: Icons.trash
                        iconSize: 18
                        color: card.accent
                        onClicked: card.controller.deleteKey(card.index, keyRow.keyId)
                    }
                }
            }
        }

        Label {
            text: Localizations.current.translate("aiConfig.model")
            color: AppTheme.darkTheme.secondaryText
            font: AppTheme.darkTheme.labelLarge.font
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: card.modelChips
                AbstractButton {
                    id: chip
                    required property string modelId
                    required property string name
                    required property string description
                    required property bool selected

                    objectName: "modelChip_" + modelId
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    hoverEnabled: true
                    Accessible.name: name
                    Accessible.checked: selected
                    onClicked: card.controller.selectModel(card.index, modelId)

                    background: Rectangle {
                        radius: 10
                        color: chip.selected ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
                                             : chip.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
                        border.width: chip.selected ? 1.5 : 1
                        border.color: chip.selected ? card.accent : AppTheme.darkTheme.border
                    }
                    contentItem: Column {
                        spacing: 2
                        Label {
                            text: chip.name
                            textFormat: Text.PlainText
                            color: chip.selected ? card.accent : "white"
                            font.family: AppTheme.darkTheme.bodyMedium.font.family
                            font.pixelSize: 13
                            font.weight: chip.selected ? Font.DemiBold : Font.Normal
                        }
                        Label {
                            text: chip.description
                            textFormat: Text.PlainText
                            color: chip.selected ? card.accent : AppTheme.darkTheme.secondaryText
                            font.family: AppTheme.darkTheme.bodySmall.font.family
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }

        PrimaryButton {
            objectName: "setDefaultVendor_" + card.vendorId
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 36
            visible: card.offersSetDefault
            leftPadding: 16
            rightPadding: 16
            text: Localizations.current.translate("aiConfig.setDefault")
            codePoint: Icons.star
            onClicked: card.controller.setActiveProvider(card.index)
        }
    }
}
