import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Navigation

// Shows the navigator's current snack bar at the bottom of the window: a coloured bar across
// the width, or a floating rounded one, led by its icon and with its action button when it has them. The bar is made
// only while one shows, so the first frame has none of its texts to lay out.
Item {
    Loader {
        anchors.fill: parent
        active: Navigator.snackBarShown
        sourceComponent: Item {
            id: content
            readonly property snackBar snack: Navigator.snackBar
            anchors.fill: parent

            Rectangle {
                id: bar
                objectName: "snackBar"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: parent.bottom
                    bottomMargin: content.snack.floating ? 24 : 0
                }
                width: content.snack.floating ? Math.min(row.implicitWidth + 32, content.width - 48) : content.width
                height: Math.max(48, message.implicitHeight + 28)
                radius: content.snack.floating ? 8 : 0
                color: content.snack.color

                Row {
                    id: row
                    anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 8

                    Icon {
                        id: icon
                        objectName: "snackBarIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: content.snack.icon !== 0
                        codePoint: content.snack.icon
                        size: 20
                    }
                    Label {
                        id: message
                        objectName: "snackBarText"
                        width: Math.min(implicitWidth, row.width - (icon.visible ? icon.width + row.spacing : 0)
                                        - (action.visible ? action.width + row.spacing : 0))
                        anchors.verticalCenter: parent.verticalCenter
                        text: content.snack.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: "white"
                        font: AppTheme.darkTheme.bodyMedium.font
                    }
                    TextButton {
                        id: action
                        objectName: "snackBarAction"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: content.snack.actionText.length > 0
                        text: content.snack.actionText
                        textColor: "white"
                        onClicked: Navigator.triggerSnackBarAction()
                    }
                }
            }
        }
    }
}
