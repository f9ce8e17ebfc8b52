import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Navigation

// The navigator's current snack bar, at the foot of its area and clear of `inset`: a coloured bar
// across the width, or a floating rounded one, led by its icon and ended by its action button when
// it has them; a persistent one ends with a close control.
Item {
    id: content
    property real inset
    readonly property snackBar snack: Navigator.snackBar
    readonly property real covered: bar.height + bar.anchors.bottomMargin - inset

    Rectangle {
        id: bar
        objectName: "snackBar"
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: parent.bottom
            bottomMargin: content.inset + (content.snack.floating ? 24 : 0)
        }
        width: content.snack.floating ? Math.min(row.implicitWidth + 32, content.width - 48) : content.width
        height: Math.max(48, row.implicitHeight + 8)
        radius: content.snack.floating ? 8 : 0
        color: content.snack.color

        RowLayout {
            id: row
            anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 8

            Icon {
                objectName: "snackBarIcon"
                visible: content.snack.icon !== 0
                codePoint: content.snack.icon
                size: 20
            }
            Label {
                objectName: "snackBarText"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                text: content.snack.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: "white"
                font: AppTheme.darkTheme.bodyMedium.font
            }
            TextButton {
                objectName: "snackBarAction"
                visible: content.snack.actionText.length > 0
                text: content.snack.actionText
                textColor: "white"
                onClicked: Navigator.triggerSnackBarAction()
            }
            AppIconButton {
                objectName: "snackBarClose"
                visible: content.snack.persistent
                text: Localizations.current.translate("common.close")
                codePoint: Icons.close
                iconSize: 18
                onClicked: Navigator.dismissSnackBar()
            }
        }
    }
}
