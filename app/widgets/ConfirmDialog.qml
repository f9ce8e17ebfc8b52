import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A question with two answers, or three: confirming finishes with true, the third answer (when
// it has a text) with "alternative"; cancelling, a tap outside or Escape close it with no answer.
AppDialog {
    id: dialog

    property string message
    property string confirmText
    property string cancelText
    property string alternativeText
    // The confirm button's colour: the accent by default, red or orange for destructive answers.
    property color confirmColor: AppTheme.darkTheme.accent

    contentItem: Label {
        objectName: "confirmMessage"
        text: dialog.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.mutedText
        font: AppTheme.darkTheme.bodyMedium.font
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 12

        // From the end: the confirm button last in reading order, and the buttons that no longer
        // fit on one line (long words) on a line of their own.
        Flow {
            id: buttons
            anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16; top: parent.top }
            spacing: 8
            layoutDirection: dialog.rightToLeft ? Qt.LeftToRight : Qt.RightToLeft

            TextButton {
                objectName: "confirmAccept"
                text: dialog.confirmText
                textColor: dialog.confirmColor
                onClicked: dialog.finished(true)
            }
            TextButton {
                objectName: "confirmAlternative"
                visible: dialog.alternativeText.length > 0
                text: dialog.alternativeText
                textColor: "white"
                onClicked: dialog.finished("alternative")
            }
            TextButton {
                objectName: "confirmCancel"
                text: dialog.cancelText
                textColor: AppTheme.darkTheme.secondaryText
                onClicked: dialog.close()
            }
        }
    }
}
