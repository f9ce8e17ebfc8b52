import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A modal dialog on the surface colour, centred in the window. One that is not dismissable
// ignores taps outside it and the Escape key.
Dialog {
    id: dialog

    // The navigator's id for this dialog, set by the host that opened it.
    property int routeId: -1
    property bool dismissable: true

    // The dialog's answer; the host closes it with this result.
    signal finished(var result)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: dismissable ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    width: parent ? Math.min(parent.width - 48, 480) : 480
    padding: 24
    topPadding: title.length > 0 ? 16 : 24

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }

    background: Rectangle {
        color: AppTheme.darkTheme.surface
        radius: AppTheme.darkTheme.dialogRadius
        border.width: 1
        border.color: AppTheme.darkTheme.border
    }

    // Popups sit in the window's overlay, outside the root that mirrors the layout: the dialog's
    // parts mirror themselves, and content set by a user of this dialog should do the same with
    // `rightToLeft`.
    readonly property bool rightToLeft: Localizations.current.rightToLeft

    header: Label {
        visible: dialog.title.length > 0
        text: dialog.title
        textFormat: Text.PlainText
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.onSurface
        font: AppTheme.darkTheme.headlineMedium.font
        Accessible.role: QtConstants.headingRole
    }
}
