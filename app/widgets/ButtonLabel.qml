import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A button's label led by a logo or a glyph of the icon font, or, while busy, by the kit's
// spinner in their place (the glyph of the work under way, turning, when one is given); the lead
// and the text are centred together, and the text is elided when they do not fit.
Item {
    id: content

    property string text
    property url logo
    property int codePoint: 0
    property bool filled: false
    property int busyCodePoint: Icons.spinner
    property real leadSize: 20
    property font font
    property color color
    property bool busy: false

    readonly property Item lead: busy ? spinner : logoImage.visible ? logoImage : glyph.visible ? glyph : null
    readonly property real leadSpace: lead ? leadSize + 8 : 0

    implicitWidth: label.implicitWidth + leadSpace
    implicitHeight: Math.max(label.implicitHeight, lead ? leadSize : 0)

    Image {
        id: logoImage
        objectName: "buttonLogo"
        anchors { right: label.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: content.leadSize
        height: content.leadSize
        sourceSize.width: content.leadSize
        sourceSize.height: content.leadSize
        visible: status === Image.Ready && content.text.length > 0 && !content.busy
        source: content.logo
    }
    Icon {
        id: glyph
        objectName: "buttonIcon"
        anchors { right: label.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: content.leadSize
        height: content.leadSize
        visible: content.codePoint !== 0 && !content.busy && !logoImage.visible
        codePoint: content.codePoint
        filled: content.filled
        size: content.leadSize
        color: content.color
    }
    Spinner {
        id: spinner
        objectName: "buttonSpinner"
        anchors { right: label.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: content.leadSize
        height: content.leadSize
        visible: content.busy
        codePoint: content.busyCodePoint
        color: content.color
    }
    Label {
        id: label
        objectName: "buttonLabel"
        anchors {
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: content.leadSpace / 2
            verticalCenter: parent.verticalCenter
        }
        width: Math.min(implicitWidth, content.width - content.leadSpace)
        text: content.text
        textFormat: Text.PlainText
        font: content.font
        color: content.color
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
