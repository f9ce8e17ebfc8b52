import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// A line of news across the screen on a faint fill of its colour: a spinner or an icon, then text.
Rectangle {
    id: banner

    property color tint
    property string text
    property int codePoint: 0
    property bool busy: false

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    RowLayout {
        id: row
        anchors { fill: parent; margins: 12 }
        spacing: 10
        Spinner {
            visible: banner.busy
            color: banner.tint
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }
        Icon {
            visible: !banner.busy && banner.codePoint !== 0
            codePoint: banner.codePoint
            size: 18
            color: banner.tint
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: banner.text
            textFormat: Text.PlainText
            color: banner.tint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: AppTheme.darkTheme.bodyMedium.font
        }
    }
}
