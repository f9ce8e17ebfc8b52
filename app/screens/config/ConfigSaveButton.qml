import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The app bar's Save while an edit is not saved yet; a spinner in place of its label while saving.
TextButton {
    id: button

    required property ConfigScreenController controller

    objectName: "saveButton"
    text: controller.saving ? "" : Localizations.current.translate("config.save")
    onClicked: controller.save()

    Spinner {
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: button.controller.saving
    }
}
