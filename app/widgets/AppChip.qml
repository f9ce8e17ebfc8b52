import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A selectable chip: a rounded label that turns the accent colour (or its own) when selected. A
// user whose controller decides the colours sets fillColor, borderColor and foregroundColor.
AbstractButton {
    id: chip

    property bool selected: false
    property color selectedColor: AppTheme.darkTheme.accent
    property int leadingCodePoint: 0
    property color fillColor: selected ? Qt.rgba(selectedColor.r, selectedColor.g, selectedColor.b, 0.15) : "transparent"
    property color borderColor: selected ? selectedColor : AppTheme.darkTheme.border
    property color foregroundColor: selected ? selectedColor : "white"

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
            objectName: "chipIcon"
            visible: chip.leadingCodePoint !== 0
            codePoint: chip.leadingCodePoint
            size: 16
            color: chip.foregroundColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "chipLabel"
            text: chip.text
            font: chip.font
            color: chip.foregroundColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        objectName: "chipBackground"
        radius: 8
        color: chip.hovered && !chip.selected ? Qt.rgba(1, 1, 1, 0.04) : chip.fillColor
        border.width: 1
        border.color: chip.borderColor
        opacity: chip.enabled ? 1 : 0.38
    }
}
