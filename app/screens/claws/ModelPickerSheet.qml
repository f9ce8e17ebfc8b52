pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The per-claw model picker: the global default or one model per vendor; for a vendor with
// several keys, then the key. The controller stores the choice and closes the sheet.
AppSheet {
    id: sheet

    property string clawId
    property string clawName

    readonly property ModelPickerController controller: ModelPickerController {
        clawId: sheet.clawId
        clawName: sheet.clawName
        routeId: sheet.routeId
    }

    objectName: "modelPickerSheet"
    // At most 65 % of the window; the list scrolls within.
    height: parent ? Math.min(implicitHeight, parent.height * 0.65) : implicitHeight

    component Tile: AbstractButton {
        id: tile
        property string subtitle
        property color tint: AppTheme.darkTheme.accent
        property bool monospaceSubtitle: false
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: 6
        implicitHeight: 56
        hoverEnabled: true
        focusPolicy: QtConstants.tabFocus
        Accessible.name: text
        Accessible.checked: checked
        leftPadding: 14
        rightPadding: 14
        background: Rectangle {
            radius: 10
            color: tile.checked ? Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.12)
                                 : tile.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
            border.width: 1
            border.color: tile.checked ? Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.5) : AppTheme.darkTheme.border
        }
        contentItem: RowLayout {
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: tile.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: tile.checked ? tile.tint : "white"
                    font: AppTheme.darkTheme.bodyMedium.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: tile.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font.family: tile.monospaceSubtitle ? "Noto Sans Mono" : AppTheme.darkTheme.bodySmall.font.family
                    font.pixelSize: 12
                }
            }
            Icon {
                visible: tile.checked
                codePoint: Icons.check
                size: 18
                color: tile.tint
            }
        }
    }

    // Model view.
    ColumnLayout {
        visible: !sheet.controller.showKeySelection
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 12
            spacing: 12
            Icon {
                codePoint: Icons.brain
                size: 24
                color: AppTheme.darkTheme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: Localizations.current.translate("aiConfig.selectModel")
                    color: "white"
                    font: AppTheme.darkTheme.titleMedium.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: sheet.clawName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }

        Tile {
            objectName: "useGlobalTile"
            text: Localizations.current.translate("aiConfig.useGlobal")
            subtitle: sheet.controller.globalSubtitle
            checked: sheet.controller.usesGlobal
            onClicked: sheet.controller.useGlobal()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppTheme.darkTheme.divider }
            Label {
                text: Localizations.current.translate("aiConfig.orChoose")
                color: AppTheme.darkTheme.mutedText
                font: AppTheme.darkTheme.bodySmall.font
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppTheme.darkTheme.divider }
        }

        Repeater {
            model: sheet.controller.modelRows
            // A vendor's header or one of its models. Both are made and one shown: a Loader
            // cannot make this file's bound components.
            ColumnLayout {
                id: row
                required property int index
                required property string kind
                required property string title
                required property string subtitle
                required property color color
                required property string keyCountText
                required property bool selected
                readonly property bool isHeader: kind === "header"
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    visible: row.isHeader
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        Layout.leftMargin: 24
                        Layout.topMargin: 8
                        Layout.bottomMargin: 6
                        text: row.title
                        textFormat: Text.PlainText
                        color: row.color
                        font: AppTheme.darkTheme.labelLarge.font
                    }
                    PillBadge {
                        visible: row.keyCountText.length > 0
                        text: row.keyCountText
                        tint: row.color
                    }
                    Item { Layout.fillWidth: true }
                }
                Tile {
                    visible: !row.isHeader
                    Layout.fillWidth: true
                    objectName: "modelTile_" + row.index
                    text: row.title
                    subtitle: row.subtitle
                    checked: row.selected
                    tint: row.color
                    onClicked: sheet.controller.selectModel(row.index)
                }
            }
        }
    }

    // Key view.
    ColumnLayout {
        visible: sheet.controller.showKeySelection
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 24
            Layout.bottomMargin: 12
            spacing: 8
            AppIconButton {
                objectName: "keyViewBack"
                text: Localizations.current.translate("common.back")
                codePoint: Icons.arrowLeft
                mirrorInRightToLeft: true
                onClicked: sheet.controller.back()
            }
            Icon {
                codePoint: Icons.key
                size: 22
                color: sheet.controller.keyViewColor
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: Localizations.current.translate("aiConfig.selectKey")
                    color: "white"
                    font: AppTheme.darkTheme.titleMedium.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: sheet.controller.keyViewSubtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: sheet.controller.keyViewColor
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }

        Repeater {
            model: sheet.controller.keyRows
            Tile {
                required property int index
                required property string name
                required property string masked
                required property bool isDefault
                required property bool selected
                objectName: "keyTile_" + index
                text: isDefault ? name + " · " + Localizations.current.translate("aiConfig.default") : name
                subtitle: masked
                checked: selected
                monospaceSubtitle: true
                tint: sheet.controller.keyViewColor
                onClicked: sheet.controller.selectKey(index)
            }
        }

        PrimaryButton {
            objectName: "confirmKey"
            Layout.fillWidth: true
            Layout.margins: 16
            text: Localizations.current.translate("common.confirm")
            enabled: sheet.controller.canConfirm
            onClicked: sheet.controller.confirmKey()
        }
    }
}
