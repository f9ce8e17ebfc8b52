pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The add sheet (no remoteId: kind chips, then the inputs of the chosen kind) and the edit sheet
// (a remote's id: its kind fixed, its name and values filled in). Nothing is kept until Save.
AppSheet {
    id: sheet

    property string remoteId

    readonly property RemoteFormController controller: RemoteFormController {
        routeId: sheet.routeId
        remoteId: sheet.remoteId
    }

    objectName: sheet.controller.editing ? "editRemoteSheet" : "addRemoteSheet"
    height: parent ? parent.height * 0.85 : implicitHeight

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 12
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: Localizations.current.translate(sheet.controller.editing ? "cloudStorage.editRemote" : "cloudStorage.addRemote")
            textFormat: Text.PlainText
            color: "white"
            font: AppTheme.darkTheme.titleLarge.font
            Accessible.role: QtConstants.headingRole
        }
        AppIconButton {
            objectName: "closeSheet"
            text: Localizations.current.translate("common.close")
            codePoint: Icons.close
            onClicked: sheet.close()
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 24
        spacing: 16

        Label {
            visible: !sheet.controller.editing
            text: Localizations.current.translate("cloudStorage.selectProvider")
            color: AppTheme.darkTheme.secondaryText
            font: AppTheme.darkTheme.labelLarge.font
        }
        Flow {
            Layout.fillWidth: true
            visible: !sheet.controller.editing
            spacing: 8
            Repeater {
                model: sheet.controller.kinds
                AppChip {
                    required property int index
                    required property string kindId
                    required property string name
                    required property int glyph
                    required property bool chosen
                    required property color chipFill
                    required property color chipBorder
                    required property color chipForeground
                    objectName: "kindChip_" + kindId
                    text: name
                    leadingCodePoint: glyph
                    selected: chosen
                    fillColor: chipFill
                    borderColor: chipBorder
                    foregroundColor: chipForeground
                    font.bold: chosen
                    onClicked: sheet.controller.selectKind(index)
                }
            }
        }

        Rectangle {
            objectName: "editKindBox"
            visible: sheet.controller.editing
            Layout.fillWidth: true
            implicitHeight: 52
            radius: 12
            color: Qt.rgba(sheet.controller.kindColor.r, sheet.controller.kindColor.g, sheet.controller.kindColor.b, 0.12)
            border.width: 1
            border.color: Qt.rgba(sheet.controller.kindColor.r, sheet.controller.kindColor.g, sheet.controller.kindColor.b, 0.5)
            RowLayout {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                spacing: 10
                Icon {
                    codePoint: sheet.controller.kindGlyph
                    size: 20
                    color: sheet.controller.kindColor
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: sheet.controller.kindName
                    textFormat: Text.PlainText
                    color: sheet.controller.kindColor
                    font: AppTheme.darkTheme.titleMedium.font
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                text: Localizations.current.translate("cloudStorage.remoteName")
                color: "white"
                font: AppTheme.darkTheme.bodyMedium.font
            }
            AppTextField {
                objectName: "remoteName"
                Layout.fillWidth: true
                text: sheet.controller.name
                hint: sheet.controller.nameHint
                Accessible.name: Localizations.current.translate("cloudStorage.remoteName")
                onEdited: sheet.controller.name = text
            }
        }

        // A column of its own: the inputs come and go with the kind (and with the remote of an edit
        // sheet, filled in as the sheet is made), and the layout only follows the column's height.
        Column {
            objectName: "fieldInputs"
            Layout.fillWidth: true
            spacing: 16
            Repeater {
                model: sheet.controller.fields
                RemoteFieldInput {
                    width: parent.width
                    onValueEdited: (row, text) => sheet.controller.setFieldValue(row, text)
                    onCopyRequested: (row) => sheet.controller.copyField(row)
                }
            }
        }

        Label {
            objectName: "saveError"
            Layout.fillWidth: true
            visible: text.length > 0
            horizontalAlignment: Text.AlignLeft
            text: sheet.controller.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.accent
            font: AppTheme.darkTheme.bodySmall.font
        }
        PrimaryButton {
            objectName: "saveRemote"
            Layout.fillWidth: true
            Layout.topMargin: 8
            enabled: !sheet.controller.saving
            text: Localizations.current.translate("common.save")
            onClicked: sheet.controller.save()
        }
    }
}
