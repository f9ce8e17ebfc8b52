import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A screen's app bar: the title centred on the page background, no elevation; an optional back
// button at the start and actions at the end.
Rectangle {
    id: bar

    property string title
    property bool showBack: false
    // Items placed at the bar's start (after the back button) and end.
    property alias leading: leadingRow.data
    default property alias actions: actionRow.data

    signal backClicked()

    implicitHeight: AppTheme.darkTheme.appBarHeight
    color: AppTheme.darkTheme.appBarBackground

    Row {
        id: startRow
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        AppIconButton {
            objectName: "appBarBack"
            visible: bar.showBack
            text: Localizations.current.translate("common.back")
            // The arrow points back in the reading direction.
            codePoint: Icons.arrowLeft
            mirrorInRightToLeft: true
            color: AppTheme.darkTheme.appBarForeground
            onClicked: bar.backClicked()
        }
        Row {
            id: leadingRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
        }
    }

    Label {
        objectName: "screenTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(startRow.width, actionRow.width) - 32)
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.darkTheme.appBarForeground
        font: AppTheme.darkTheme.titleLarge.font
        Accessible.role: QtConstants.headingRole
    }

    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        spacing: 4
    }
}
