import QtQuick
import Trelmane.Core
import Trelmane.Screens

// Holds its localised title until the screen itself arrives.
Rectangle {
    objectName: "configScreen"
    color: AppTheme.darkTheme.background

    ScreenTitleBar {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Localizations.current.translate("config.title")
    }
}
