import QtQuick
import Trelmane.Core
import Trelmane.Widgets

// Holds its localised title until the screen itself arrives.
Rectangle {
    objectName: "accountScreen"
    color: AppTheme.darkTheme.background

    AppBar {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Localizations.current.translate("account.title")
    }
}
