import QtQuick
import QtQuick.Controls
import Trelmane.Core

// The filled accent button: full width by default, 52 high, corners rounded by 12, its label led
// by a logo or an icon when it has one. While busy the kit's spinner leads the label instead, and
// it takes no clicks.
Button {
    id: button

    property bool busy: false
    property color fill: AppTheme.darkTheme.accent
    property url logo
    property int codePoint: 0
    property bool filled: false
    property int busyCodePoint: Icons.spinner

    implicitHeight: AppTheme.darkTheme.buttonHeight
    enabled: !busy
    font: AppTheme.darkTheme.buttonLabel.font
    focusPolicy: QtConstants.tabFocus

    contentItem: ButtonLabel {
        text: button.text
        logo: button.logo
        codePoint: button.codePoint
        filled: button.filled
        busy: button.busy
        busyCodePoint: button.busyCodePoint
        font: button.font
        color: AppTheme.darkTheme.onPrimary
        opacity: button.enabled ? 1 : 0.6
    }

    background: Rectangle {
        radius: AppTheme.darkTheme.buttonRadius
        color: button.enabled || button.busy ? button.fill : Qt.rgba(button.fill.r, button.fill.g, button.fill.b, 0.38)
        border.width: button.visualFocus ? 2 : 0
        border.color: "white"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: button.pressed ? 0.12 : button.hovered ? 0.06 : 0
        }
    }
}
