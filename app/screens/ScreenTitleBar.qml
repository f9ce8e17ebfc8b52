import QtQuick
import Trelmane.Core

// A screen's app bar: the title centred on the page background, no elevation.
Rectangle {
    property alias title: label.text

    implicitHeight: 56
    color: AppTheme.darkTheme.background

    Text {
        id: label
        objectName: "screenTitle"
        anchors.centerIn: parent
        color: AppTheme.darkTheme.titleLarge.color
        font: AppTheme.darkTheme.titleLarge.font
        elide: Text.ElideRight
        Accessible.role: QtConstants.headingRole
    }
}
