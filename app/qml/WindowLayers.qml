import QtQuick
import Trelmane.Navigation
import Trelmane.Widgets

// The window's layers: pages stack over the shell; snack bars show above them, sheets and
// dialogs above all.
Item {
    PageStack {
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
        // Over the shell a bar sits above the bottom bar, so the tabs stay in reach; a page
        // covers the bottom bar, and the bar then sits at the window's foot.
        bottomInset: Navigator.pageCount === 0 ? shell.bottomBarHeight : 0
    }
    PopupHost {
        anchors.fill: parent
    }
}
