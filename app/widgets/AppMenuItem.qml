import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Trelmane.Core

// One item of an AppMenu: its icon, a glyph of the icon font, before its text.
T.MenuItem {
    id: item

    property int codePoint: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: 10
    leftInset: 6
    rightInset: 6
    spacing: 12
    hoverEnabled: true
    font: AppTheme.darkTheme.bodyLarge.font
    // The menu sits in the window's overlay, outside the root that mirrors the layout.
    LayoutMirroring.enabled: Localizations.current.rightToLeft
    LayoutMirroring.childrenInherit: true

    contentItem: Row {
        spacing: item.spacing
        opacity: item.enabled ? 1 : 0.38

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: item.codePoint !== 0
            codePoint: item.codePoint
            size: 20
            color: AppTheme.darkTheme.onSurface
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: AppTheme.darkTheme.onSurface
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        implicitWidth: 188
        implicitHeight: 44
        radius: 8
        color: item.down ? Qt.rgba(1, 1, 1, 0.12) : item.highlighted || item.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: item.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
