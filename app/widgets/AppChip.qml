import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A selectable chip: a rounded label that turns the accent colour (or its own) when selected.
AbstractButton {
    id: chip

    property bool selected: false
    property color selectedColor: AppTheme.darkTheme.accent
    property int leadingCodePoint: 0

    implicitHeight: 32
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    font: AppTheme.darkTheme.labelLarge.font
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    Accessible.name: text

    contentItem: Row {
        spacing: 6
        Icon {
            visible: chip.leadingCodePoint !== 0
            codePoint: chip.leadingCodePoint
            size: 16
            color: chip.selected ? chip.selectedColor : "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: chip.text
            font: chip.font
            color: chip.selected ? chip.selectedColor : "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        radius: 8
        color: chip.selected ? Qt.rgba(chip.selectedColor.r, chip.selectedColor.g, chip.selectedColor.b, 0.15)
                             : chip.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: 1
        border.color: chip.selected ? chip.selectedColor : AppTheme.darkTheme.border
        opacity: chip.enabled ? 1 : 0.38
    }
}
