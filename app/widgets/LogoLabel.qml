import QtQuick
import QtQuick.Controls

// A button's label led by an optional logo, the two centred together; the text is elided when
// they do not fit.
Item {
    id: content

    property string text
    property url logo
    property font font
    property color color

    readonly property real logoSpace: logoImage.visible ? logoImage.width + 8 : 0

    implicitWidth: label.implicitWidth + logoSpace
    implicitHeight: label.implicitHeight

    Image {
        id: logoImage
        objectName: "buttonLogo"
        anchors { right: label.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20
        sourceSize.width: 20
        sourceSize.height: 20
        visible: status === Image.Ready && content.text.length > 0
        source: content.logo
    }
    Label {
        id: label
        objectName: "buttonLabel"
        anchors {
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: content.logoSpace / 2
            verticalCenter: parent.verticalCenter
        }
        width: Math.min(implicitWidth, content.width - content.logoSpace)
        text: content.text
        font: content.font
        color: content.color
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
