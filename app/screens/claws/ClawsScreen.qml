import QtQuick
import Trelmane.Core
import Trelmane.Widgets
import Trelmane.Screens

// Holds its localised title until the screen itself arrives.
Rectangle {
    objectName: "clawsScreen"
    color: AppTheme.darkTheme.background

    AppBar {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Localizations.current.translate("claws.title")
        leading: LanguageSelector {
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
