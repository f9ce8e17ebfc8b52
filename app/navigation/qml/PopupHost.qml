import QtQuick
import Trelmane.Navigation

// Makes the sheets and dialogs the navigator opens, and reports how they closed: with the
// result they finished with, or dismissed by a tap outside or Escape.
Item {
    id: host

    // Route id to its popup and the handler of its closing.
    property var popups: ({})

    Connections {
        target: Navigator

        function onRouteOpened(routeId, kind, url, properties) {
            if (kind !== Navigator.Popup)
                return
            const component = Qt.createComponent(url)
            const popup = component.status === Component.Ready
                ? component.createObject(host, Object.assign({ routeId: routeId }, properties)) : null
            if (!popup) {
                console.warn("The popup " + url + " could not be made: " + component.errorString())
                Navigator.dismiss(routeId)
                return
            }
            const onClosed = () => {
                Navigator.dismiss(routeId)
                delete host.popups[routeId]
                popup.destroy()
            }
            host.popups[routeId] = { popup: popup, onClosed: onClosed }
            popup.finished.connect(result => Navigator.finish(routeId, result))
            popup.closed.connect(onClosed)
            popup.open()
        }

        function onRouteClosed(routeId) {
            const shown = host.popups[routeId]
            if (shown)
                shown.popup.close()
        }
    }

    // The window closes with popups still shown or closing: each goes with the host, and its
    // destructor reports its closing when neither it nor the host can be used any more. So the
    // host stops listening first and ends their routes dismissed itself.
    Component.onDestruction: {
        for (const routeId in popups) {
            const shown = popups[routeId]
            shown.popup.closed.disconnect(shown.onClosed)
            Navigator.dismiss(Number(routeId))
        }
        popups = {}
    }
}
