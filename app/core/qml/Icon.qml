import QtQuick
import Trelmane.Core

// One glyph of the icon font, by code point, in its regular or filled style.
Text {
    property int codePoint: 0
    property bool filled: false
    property real size: 24

    text: String.fromCodePoint(codePoint)
    textFormat: Text.PlainText
    font: AppTheme.iconFont(filled, size)
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
