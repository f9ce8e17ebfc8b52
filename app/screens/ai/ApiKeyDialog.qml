import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The add-key dialog (no keyId) and the edit-key dialog (a key's id) of one vendor. The key is
// obscured in both until revealed.
AppDialog {
    id: dialog

    property string vendorId
    property string keyId

    readonly property ApiKeyFormController controller: ApiKeyFormController {
        routeId: dialog.routeId
        vendorId: dialog.vendorId
        keyId: dialog.keyId
    }

    objectName: dialog.controller.editing ? "editKeyDialog" : "addKeyDialog"
    title: Localizations.current.translate(dialog.controller.editing ? "aiConfig.editKey" : "aiConfig.addKey")

    ColumnLayout {
        anchors.fill: parent
        spacing: 16
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true

        AppTextField {
            objectName: "keyName"
            Layout.fillWidth: true
            label: Localizations.current.translate("aiConfig.keyName")
            hint: dialog.controller.editing ? "" : Localizations.current.translate("aiConfig.keyNameHint")
            text: dialog.controller.name
            onEdited: dialog.controller.name = text
        }
        AppTextField {
            objectName: "apiKey"
            Layout.fillWidth: true
            label: Localizations.current.translate("aiConfig.apiKey")
            hint: dialog.controller.keyHint
            monospace: true
            obscured: true
            text: dialog.controller.key
            onEdited: dialog.controller.key = text
            onAccepted: dialog.controller.save()
        }
        Label {
            objectName: "keySaveError"
            Layout.fillWidth: true
            visible: text.length > 0
            horizontalAlignment: Text.AlignLeft
            text: dialog.controller.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.accent
            font: AppTheme.darkTheme.bodySmall.font
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "cancelKey"
                text: Localizations.current.translate("common.cancel")
                textColor: AppTheme.darkTheme.secondaryText
                onClicked: dialog.close()
            }
            TextButton {
                objectName: "saveKey"
                enabled: dialog.controller.canSave
                text: Localizations.current.translate(dialog.controller.editing ? "common.save" : "common.add")
                onClicked: dialog.controller.save()
            }
        }
    }
}
