import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Mounting a configured remote into the claw the screen was opened for, or unmounting it.
ColumnLayout {
    id: section

    required property CloudStorageController controller

    readonly property color green: AppTheme.success
    readonly property color amber: "#FFA000"
    readonly property color red: AppTheme.darkTheme.accent

    objectName: "mountSection"
    spacing: 10

    RowLayout {
        spacing: 8
        Icon {
            codePoint: Icons.hardDrive
            size: 20
            color: section.amber
        }
        Label {
            text: Localizations.current.translate("cloudStorage.persistentMount")
            color: "white"
            font: AppTheme.darkTheme.titleMedium.font
        }
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: Localizations.current.translate("cloudStorage.persistentMountDesc")
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.secondaryText
        font: AppTheme.darkTheme.bodySmall.font
    }

    Rectangle {
        objectName: "mountStatus"
        Layout.fillWidth: true
        implicitHeight: 44
        radius: 10
        color: AppTheme.darkTheme.surface
        border.width: 1
        border.color: section.controller.mountedHere ? Qt.rgba(0.298, 0.686, 0.314, 0.5) : AppTheme.darkTheme.border

        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            spacing: 8
            Rectangle {
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: section.controller.mountedHere ? section.green : AppTheme.darkTheme.mutedText
            }
            Label {
                objectName: "mountStatusText"
                text: Localizations.current.translate(section.controller.mountedHere ? "cloudStorage.mountStatusMounted"
                                                                                      : "cloudStorage.mountStatusNotMounted")
                textFormat: Text.PlainText
                color: "white"
                font: AppTheme.darkTheme.bodyMedium.font
            }
            // Always there, empty when not mounted: it takes the row's free width.
            Label {
                objectName: "mountedRemoteName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: section.controller.mountedHere ? section.controller.mountedRemoteName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodyMedium.font
            }
        }
    }

    OutlinedButton {
        objectName: "unmountButton"
        Layout.fillWidth: true
        visible: section.controller.mountedHere
        busy: section.controller.mounting
        text: Localizations.current.translate(section.controller.unmountLabelKey)
        codePoint: Icons.eject
        textColor: section.red
        borderColor: section.red
        onClicked: section.controller.unmount()
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 4
        horizontalAlignment: Text.AlignLeft
        visible: mountPicker.visible
        text: Localizations.current.translate("cloudStorage.selectMountRemote")
        color: AppTheme.darkTheme.secondaryText
        font: AppTheme.darkTheme.bodySmall.font
    }
    AppComboBox {
        id: mountPicker
        objectName: "mountPicker"
        Layout.fillWidth: true
        visible: !section.controller.mountedHere && section.controller.mountPickerVisible
        model: section.controller.mountChoices
        currentIndex: section.controller.mountChoice
        Accessible.name: Localizations.current.translate("cloudStorage.selectMountRemote")
        onActivated: (index) => section.controller.chooseMountRemote(index)
    }

    PrimaryButton {
        objectName: "mountButton"
        Layout.fillWidth: true
        visible: !section.controller.mountedHere
        busy: section.controller.mounting
        fill: section.amber
        text: Localizations.current.translate(section.controller.mountLabelKey)
        codePoint: Icons.plug
        onClicked: section.controller.mount()
    }

    Label {
        objectName: "mountError"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        visible: section.controller.mountError.length > 0
        text: section.controller.mountError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: section.red
        font: AppTheme.darkTheme.bodySmall.font
    }

    RowLayout {
        spacing: 8
        Icon {
            Layout.alignment: Qt.AlignTop
            codePoint: Icons.info
            size: 16
            color: AppTheme.darkTheme.mutedText
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: Localizations.current.translate("cloudStorage.persistentMountInfo")
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.mutedText
            font: AppTheme.darkTheme.bodySmall.font
        }
    }
}
