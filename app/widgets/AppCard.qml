import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A card: the surface colour, corners rounded by 16, a 1-pixel border, no elevation. Its
// children are its content, inset by its padding.
Frame {
    id: card

    property color borderColor: AppTheme.darkTheme.cardBorderColor
    property int borderWidth: AppTheme.darkTheme.cardBorderWidth
    property color color: AppTheme.darkTheme.cardColor

    padding: 16

    background: Rectangle {
        color: card.color
        radius: AppTheme.darkTheme.cardRadius
        border.width: card.borderWidth
        border.color: card.borderColor
    }
}
