import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A button's label led by an optional logo, or by a small spinner while busy, the two centred
// together; the text is elided when they do not fit.
Item {
    id: content

    property string text
    property url logo
    property font font
    property color color
    property bool busy: false

    readonly property real logoSpace: logoImage.visible || spinner.visible ? logoImage.width + 8 : 0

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
        visible: status === Image.Ready && content.text.length > 0 && !content.busy
        source: content.logo
    }
    BusyIndicator {
        id: spinner
        objectName: "buttonSpinner"
        anchors { right: label.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20
        padding: 0
        visible: content.busy
        running: visible
        Material.accent: content.color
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
