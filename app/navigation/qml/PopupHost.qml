import QtQuick
import Trelmane.Navigation

// Makes the sheets and dialogs the navigator opens, and reports how they closed: with the
// result they finished with, or dismissed by a tap outside or Escape.
Item {
    id: host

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
            host.popups[routeId] = popup
            popup.finished.connect(result => Navigator.finish(routeId, result))
            popup.closed.connect(() => {
                Navigator.dismiss(routeId)
                if (host) // gone already when the window closes with the popup open
                    delete host.popups[routeId]
                popup.destroy()
            })
            popup.open()
        }

        function onRouteClosed(routeId) {
            const popup = host.popups[routeId]
            if (popup)
                popup.close()
        }
    }
}
