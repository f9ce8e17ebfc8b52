import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// A claw is being deleted: a spinner, whose claw, and a note on how long the provider takes.
// Neither a tap outside nor Escape closes it; the delete flow does.
AppDialog {
    id: dialog

    property string message
    property string note

    objectName: "clawDeletingDialog"
    dismissable: false

    contentItem: RowLayout {
        spacing: 20
        LayoutMirroring.enabled: dialog.rightToLeft
        Spinner {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "clawDeletingMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: dialog.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.darkTheme.onSurface
                font: AppTheme.darkTheme.bodyMedium.font
            }
            Label {
                objectName: "clawDeletingNote"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: dialog.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }
    }
}
