import QtQuick
import QtQuick.Controls
import Trelmane.Navigation

// The shell with the navigator's pages stacked over it. A page is a QML file whose root has a
// routeId property; its backRequested signal, when it has one, closes it. The shell and each page
// say with snackBarInset how much of their foot a snack bar must keep clear (the bottom bar, an
// input bar).
StackView {
    id: stack

    readonly property real snackBarInset: stack.currentItem?.snackBarInset ?? 0 // qmllint disable

    function indexOfRoute(routeId: int): int {
        for (let i = stack.depth - 1; i > 0; --i) {
            const page = stack.get(i, StackView.DontLoad)
            if (page && page.routeId === routeId) // qmllint disable
                return i
        }
        return -1
    }

    Connections {
        target: Navigator

        function onRouteOpened(routeId, kind, url, properties) {
            if (kind !== Navigator.Page)
                return
            const initial = Object.assign({ routeId: routeId }, properties)
            const page = stack.push(url, initial)
            if (!page) {
                console.warn("The page " + url + " could not be made")
                Navigator.dismiss(routeId)
                return
            }
            if (page.backRequested) // qmllint disable
                page.backRequested.connect(() => Navigator.dismiss(routeId)) // qmllint disable
        }

        function onRouteClosed(routeId) {
            const index = stack.indexOfRoute(routeId)
            if (index > 0)
                stack.pop(stack.get(index - 1))
        }
    }

    // What a popup does not take: a persistent snack bar closes, else the top page.
    Keys.onEscapePressed: event => { event.accepted = Navigator.escape() }
}
