pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The account tab: the profile card (a named user, a guest, or nobody) and the settings rows.
Rectangle {
    id: screen

    objectName: "accountScreen"
    color: AppTheme.darkTheme.background

    readonly property AccountController controller: AccountController {}
    // The tab is built hidden with the shell; its cards, with fonts of their own, are made when it
    // is first shown, so the first frame loads no font it does not draw.
    property bool opened: visible
    onVisibleChanged: if (visible) opened = true
    onOpenedChanged: if (opened) body.load()

    AppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Localizations.current.translate("account.title")
    }

    Loader {
        id: body

        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        function load() {
            if (!item)
                setSource("AccountBody.qml", { controller: screen.controller })
        }
        Component.onCompleted: if (screen.opened) load()
    }
}
