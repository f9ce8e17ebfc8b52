import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Trelmane.Core

// A hint above the control it belongs to, on a background of its own, drawn alike by the GPU
// and the software renderer and dark in the window's overlay, where the style's is light.
T.ToolTip {
    id: tip

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 6
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    margins: 8
    horizontalPadding: 10
    verticalPadding: 6
    delay: 600
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Label {
        objectName: "toolTipText"
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.onSurface
        font: AppTheme.darkTheme.bodySmall.font
    }

    background: Rectangle {
        radius: 6
        color: AppTheme.darkTheme.border
        border.width: 1
        border.color: Qt.alpha(AppTheme.darkTheme.secondaryText, 0.5)
    }
}
