import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core

// A round button showing one glyph of the icon font; its name is what screen readers say.
AbstractButton {
    id: button

    property int codePoint
    property bool filled: false
    property real iconSize: 24
    property color color: "white"
    // Arrows that point along the reading direction turn round in right-to-left layouts.
    property bool mirrorInRightToLeft: false

    implicitWidth: 40
    implicitHeight: 40
    // Its own size in a row, where a control would otherwise take a share of the free width.
    Layout.fillWidth: false
    hoverEnabled: true
    focusPolicy: QtConstants.tabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Icon {
        codePoint: button.codePoint
        filled: button.filled
        size: button.iconSize
        color: button.color
        opacity: button.enabled ? 1 : 0.38
        transform: Scale {
            origin.x: button.availableWidth / 2
            xScale: button.mirrorInRightToLeft && button.mirrored ? -1 : 1
        }
    }

    AppToolTip {
        visible: button.hovered && button.text.length > 0
        text: button.text
    }

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.rgba(1, 1, 1, 0.12) : button.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
