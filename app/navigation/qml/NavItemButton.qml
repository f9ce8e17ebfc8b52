import QtQuick
import QtQuick.Controls
import Trelmane.Core

// One bottom-bar item: the icon above its label; the whole area reacts to a click.
AbstractButton {
    id: button

    property string labelKey
    property int iconCodePoint
    property bool selected: false

    readonly property color tint: selected ? AppTheme.darkTheme.bottomBarSelected : AppTheme.darkTheme.bottomBarUnselected

    objectName: "navItem_" + labelKey
    text: Localizations.current.translate(labelKey)
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    Accessible.role: QtConstants.pageTabRole
    Accessible.name: text
    Accessible.checked: selected

    contentItem: Column {
        spacing: 4
        topPadding: 8
        bottomPadding: 8

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            codePoint: button.iconCodePoint
            filled: button.selected
            size: AppTheme.navigationIconSize
            color: button.tint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            textFormat: Text.PlainText
            color: button.tint
            font: AppTheme.navigationLabelFont(button.selected)
        }
    }

    background: Rectangle {
        color: button.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
