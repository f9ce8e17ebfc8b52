import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A small rounded pill holding one glyph of the icon font, floating over content (the chat's
// scroll-down arrow). Its background is its own, drawn alike by every renderer: the style's
// round button lifts itself with a layer effect that the software renderer cannot draw.
AbstractButton {
    id: button

    property int codePoint
    property real iconSize: 18

    implicitWidth: 40
    implicitHeight: 32
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Icon {
        codePoint: button.codePoint
        size: button.iconSize
        color: AppTheme.darkTheme.onSurface
    }

    // A step lighter than the surfaces it floats over (cards, code blocks, pictures' frames).
    background: Rectangle {
        radius: height / 2
        color: button.pressed ? Qt.lighter(AppTheme.darkTheme.border, 1.5)
                              : button.hovered ? Qt.lighter(AppTheme.darkTheme.border, 1.25) : AppTheme.darkTheme.border
        border.width: 1
        border.color: button.visualFocus ? AppTheme.darkTheme.accent : Qt.alpha(AppTheme.darkTheme.secondaryText, 0.5)
    }
}
