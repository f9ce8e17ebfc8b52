import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// Above the list while the stored credentials could not be read: why, and a way to read them
// again. It stays in sight however far the list is scrolled.
Rectangle {
    id: banner

    required property ConfigScreenController controller

    objectName: "storeErrorBanner"
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(AppTheme.darkTheme.error.r, AppTheme.darkTheme.error.g, AppTheme.darkTheme.error.b, 0.1)
    border.width: 1
    border.color: Qt.rgba(AppTheme.darkTheme.error.r, AppTheme.darkTheme.error.g, AppTheme.darkTheme.error.b, 0.4)

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignTop
                codePoint: banner.controller.storeErrorIcon
                size: 20
                color: AppTheme.darkTheme.error
            }
            Label {
                objectName: "storeErrorText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: banner.controller.storeErrorKey.length > 0
                      ? Localizations.current.translate(banner.controller.storeErrorKey) : ""
                wrapMode: Text.Wrap
                color: "white"
                font: AppTheme.darkTheme.bodyMedium.font
            }
        }
        PrimaryButton {
            objectName: "retryStoreRead"
            Layout.alignment: Qt.AlignRight
            leftPadding: 20
            rightPadding: 20
            text: Localizations.current.translate("config.tryAgain")
            busy: banner.controller.retrying
            onClicked: banner.controller.retryRead()
        }
    }
}
