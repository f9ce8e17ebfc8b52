import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A full page pushed over the shell: the page background, an app bar with a back button, and
// its content below. Back asks the host to close the page.
Page {
    id: page

    // The navigator's id for this page, set by the host that pushed it.
    property int routeId: -1
    property alias actions: bar.actions
    property alias showBack: bar.showBack
    // How much of the page's foot a snack bar keeps clear: an input bar pinned there.
    property real snackBarInset: 0

    signal backRequested()

    background: Rectangle { color: AppTheme.darkTheme.background }

    header: AppBar {
        id: bar
        title: page.title
        showBack: true
        onBackClicked: page.backRequested()
    }
}
