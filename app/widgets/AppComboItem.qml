import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Trelmane.Core

// One entry of an AppComboBox's list: its text, led by a glyph of the icon font or an emoji when
// it has one, on a highlight of its own.
T.ItemDelegate {
    id: item

    property int codePoint: 0
    property string emoji

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: 10
    leftInset: 6
    rightInset: 6
    spacing: 10
    hoverEnabled: true
    font: AppTheme.darkTheme.bodyLarge.font

    // A layout, not a row: the text takes what the lead leaves, in either direction.
    contentItem: RowLayout {
        spacing: item.spacing
        Icon {
            visible: item.codePoint !== 0
            codePoint: item.codePoint
            size: 18
            color: AppTheme.darkTheme.secondaryText
        }
        Text {
            visible: item.emoji.length > 0
            text: item.emoji
            textFormat: Text.PlainText
            font: AppTheme.emojiFont(18)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: item.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: item.font
            color: item.highlighted ? AppTheme.darkTheme.accent : AppTheme.darkTheme.onSurface
        }
    }

    background: Rectangle {
        implicitHeight: 44
        radius: 8
        color: item.down ? Qt.rgba(1, 1, 1, 0.12) : item.highlighted || item.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: item.visualFocus ? 1 : 0
        border.color: AppTheme.darkTheme.accent
    }
}
