import QtQuick
import QtQuick.Controls
import Trelmane.Core

// The title of a section of a screen, with room for an action at its end.
Item {
    id: header

    property string text
    default property alias trailing: trailingRow.data

    implicitHeight: Math.max(label.implicitHeight, trailingRow.implicitHeight) + 8
    implicitWidth: label.implicitWidth + trailingRow.implicitWidth

    Label {
        id: label
        anchors { left: parent.left; right: trailingRow.left; verticalCenter: parent.verticalCenter }
        text: header.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: AppTheme.darkTheme.titleMedium.color
        font: AppTheme.darkTheme.titleMedium.font
        Accessible.role: QtConstants.headingRole
    }
    Row {
        id: trailingRow
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4
    }
}
