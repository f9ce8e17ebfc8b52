import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// The backend has no token for the provider: "Go to Settings" finishes with true, "Cancel"
// (or a tap outside) closes it without an answer.
AppDialog {
    id: dialog

    objectName: "apiTokenDialog"

    property string message

    header: RowLayout {
        spacing: 12
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        Item { Layout.preferredWidth: 12 }
        Icon {
            Layout.topMargin: 24
            codePoint: Icons.warning
            size: 24
            color: AppTheme.warning
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: 24
            Layout.rightMargin: 24
            text: "API Token Required"
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.onSurface
            font: AppTheme.darkTheme.headlineMedium.font
            Accessible.role: QtConstants.headingRole
        }
    }

    contentItem: Label {
        objectName: "apiTokenMessage"
        horizontalAlignment: Text.AlignLeft
        text: dialog.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.mutedText
        font: AppTheme.darkTheme.bodyMedium.font
        LayoutMirroring.enabled: dialog.rightToLeft
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 12

        RowLayout {
            id: buttons
            anchors { right: parent.right; rightMargin: 16; top: parent.top }
            spacing: 8
            LayoutMirroring.enabled: dialog.rightToLeft

            TextButton {
                objectName: "apiTokenCancel"
                text: "Cancel"
                textColor: AppTheme.darkTheme.secondaryText
                onClicked: dialog.close()
            }
            TextButton {
                objectName: "apiTokenSettings"
                text: "Go to Settings"
                textColor: AppTheme.darkTheme.accent
                onClicked: dialog.finished(true)
            }
        }
    }
}
