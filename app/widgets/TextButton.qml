import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A button that is only its label, in the accent colour unless told otherwise, led by an icon
// when it has one. While busy the kit's spinner leads the label instead, and it takes no clicks.
Button {
    id: button

    property bool busy: false
    property color textColor: AppTheme.darkTheme.accent
    property int codePoint: 0
    property bool filled: false
    property int busyCodePoint: Icons.spinner

    flat: true
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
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
        radius: 20
        color: button.pressed ? Qt.rgba(1, 1, 1, 0.08) : button.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
