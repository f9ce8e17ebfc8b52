import QtQuick
import Trelmane.Navigation
import Trelmane.Widgets

// The window's layers: pages stack over the shell; snack bars show above them, sheets and
// dialogs above all.
Item {
    PageStack {
        id: pages
        anchors.fill: parent
        focus: true
        initialItem: MainNavigation {
            id: shell
            objectName: "mainNavigation"
            snackBarCover: snackBars.covered
        }
    }
    SnackBarHost {
        id: snackBars
        anchors.fill: parent
        // Above the shell's bottom bar, or above what the page on top keeps clear.
        bottomInset: pages.snackBarInset
    }
    PopupHost {
        anchors.fill: parent
    }
}
