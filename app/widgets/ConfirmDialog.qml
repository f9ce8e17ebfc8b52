import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core

// A question with two answers: confirming finishes with true; cancelling, a tap outside or
// Escape close it with no answer.
AppDialog {
    id: dialog

    property string message
    property string confirmText
    property string cancelText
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

        RowLayout {
            id: buttons
            anchors { right: parent.right; rightMargin: 16; top: parent.top }
            spacing: 8
            LayoutMirroring.enabled: dialog.rightToLeft

            TextButton {
                objectName: "confirmCancel"
                text: dialog.cancelText
                textColor: AppTheme.darkTheme.secondaryText
                onClicked: dialog.close()
            }
            TextButton {
                objectName: "confirmAccept"
                text: dialog.confirmText
                textColor: dialog.confirmColor
                onClicked: dialog.finished(true)
            }
        }
    }
}
