import QtQuick
import Trelmane.Navigation

// Shows the navigator's current snack bar at the bottom of the window, clear of its bottom inset.
// The bar is made only while one shows, so the first frame has none of its texts to lay out.
Item {
    id: host

    // What the bar keeps clear at the bottom (the shell's bottom bar).
    property real bottomInset: 0
    // How far above the inset the showing bar reaches, so that a floating button can rise over it.
    readonly property real covered: (loader.item as SnackBarView)?.covered ?? 0

    Loader {
        id: loader
        anchors.fill: parent
        active: Navigator.snackBarShown
        sourceComponent: SnackBarView {}
    }
    Binding {
        target: loader.item
        property: "inset"
        value: host.bottomInset
        when: loader.item !== null
    }
}
