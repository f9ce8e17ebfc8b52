import QtQuick
import QtQuick.Controls
import Trelmane.Navigation

// The shell with the navigator's pages stacked over it. A page is a QML file whose root has a
// routeId property; its backRequested signal, when it has one, closes it.
StackView {
    id: stack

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

    Keys.onEscapePressed: event => {
        if (stack.depth > 1) {
            Navigator.back()
            event.accepted = true
        }
    }
}
