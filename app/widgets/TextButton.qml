import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A button that is only its label, in the accent colour unless told otherwise.
Button {
    id: button

    property color textColor: AppTheme.darkTheme.accent

    flat: true
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    font: AppTheme.darkTheme.labelLarge.font
    focusPolicy: QtConstants.tabFocus

    contentItem: Label {
        text: button.text
        font: button.font
        color: button.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: button.enabled ? 1 : 0.38
    }

    background: Rectangle {
        radius: 20
        color: button.pressed ? Qt.rgba(1, 1, 1, 0.08) : button.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
