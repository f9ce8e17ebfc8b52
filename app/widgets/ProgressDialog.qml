import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core

// Work under way: a spinner and a line of text; only its owner closes it.
AppDialog {
    id: dialog

    property string message

    dismissable: false

    contentItem: RowLayout {
        spacing: 20
        LayoutMirroring.enabled: dialog.rightToLeft
        Spinner {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
        }
        Label {
            objectName: "progressMessage"
            text: dialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.darkTheme.onSurface
            font: AppTheme.darkTheme.bodyMedium.font
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
        }
    }
}
