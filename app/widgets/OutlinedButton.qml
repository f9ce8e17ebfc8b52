import QtQuick
import QtQuick.Controls
import Trelmane.Core

// The outlined button: white label, 1-pixel border in the border colour, 52 high, corners
// rounded by 12.
Button {
    id: button

    property color textColor: "white"
    property color borderColor: AppTheme.darkTheme.outlinedButtonBorderColor

    implicitHeight: AppTheme.darkTheme.buttonHeight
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
        radius: AppTheme.darkTheme.buttonRadius
        color: button.pressed ? Qt.rgba(1, 1, 1, 0.08) : button.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: button.visualFocus ? 2 : AppTheme.darkTheme.outlinedButtonBorderWidth
        border.color: button.visualFocus ? AppTheme.darkTheme.accent : button.borderColor
    }
}
