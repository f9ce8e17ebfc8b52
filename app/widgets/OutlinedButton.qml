import QtQuick
import QtQuick.Controls
import Trelmane.Core

// The outlined button: white label, 1-pixel border in the border colour, 52 high, corners
// rounded by 12, its label led by an icon when it has one. While busy the kit's spinner leads
// the label instead, the border fades to half, and it takes no clicks.
Button {
    id: button

    property bool busy: false
    property color textColor: "white"
    property color borderColor: AppTheme.darkTheme.outlinedButtonBorderColor
    property int codePoint: 0
    property bool filled: false
    property int busyCodePoint: Icons.spinner

    implicitHeight: AppTheme.darkTheme.buttonHeight
    enabled: !busy
    font: AppTheme.darkTheme.labelLarge.font
    focusPolicy: QtConstants.tabFocus

    contentItem: ButtonLabel {
        text: button.text
        codePoint: button.codePoint
        filled: button.filled
        busy: button.busy
        busyCodePoint: button.busyCodePoint
        leadSize: 18
        font: button.font
        color: button.textColor
        opacity: button.enabled || button.busy ? 1 : 0.38
    }

    background: Rectangle {
        radius: AppTheme.darkTheme.buttonRadius
        color: button.pressed ? Qt.rgba(1, 1, 1, 0.08) : button.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: button.visualFocus ? 2 : AppTheme.darkTheme.outlinedButtonBorderWidth
        border.color: button.visualFocus ? AppTheme.darkTheme.accent
                                         : button.busy ? Qt.alpha(button.borderColor, 0.5) : button.borderColor
    }
}
