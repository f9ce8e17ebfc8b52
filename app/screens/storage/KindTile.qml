import QtQuick
import Trelmane.Core

// A storage kind's glyph in its colour on a tile tinted with it.
Rectangle {
    id: tile

    property int glyph
    property color tint
    property real glyphSize: 20

    implicitWidth: 40
    implicitHeight: 40
    radius: 10
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)

    Icon {
        anchors.centerIn: parent
        codePoint: tile.glyph
        size: tile.glyphSize
        color: tile.tint
    }
}
