import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Widgets

// A multi-line input for a secret (a JSON credential). A text area has no echo mode, so while
// hidden its text is drawn transparent under a mask of bullets, and it copies nothing out.
FocusScope {
    id: field

    property string hint
    property alias text: area.text
    property bool copyable: false
    property bool revealed: false
    readonly property bool hidden: !revealed
    readonly property int maxLines: 4

    signal edited()
    signal copyRequested()

    implicitWidth: 320
    implicitHeight: box.height
    activeFocusOnTab: true

    FontMetrics {
        id: metrics
        font: area.font
    }

    Rectangle {
        id: box
        width: parent.width
        height: Math.max(2, Math.min(field.maxLines, area.lineCount)) * metrics.height + 32
        radius: AppTheme.darkTheme.inputRadius
        color: AppTheme.darkTheme.inputFill
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? AppTheme.darkTheme.inputFocusedBorder : AppTheme.darkTheme.inputIdleBorder

        ScrollView {
            id: scroll
            anchors { fill: parent; topMargin: 8; bottomMargin: 8; rightMargin: buttons.width + 4 }

            TextArea {
                id: area
                objectName: "fieldInput"
                focus: true
                leftPadding: AppTheme.darkTheme.inputPadding
                topPadding: 0
                background: null
                wrapMode: TextEdit.WrapAnywhere
                color: field.hidden ? "transparent" : "white"
                selectionColor: field.hidden ? "transparent" : AppTheme.darkTheme.accent
                selectedTextColor: field.hidden ? "transparent" : "white"
                selectByMouse: !field.hidden
                placeholderText: field.hint
                placeholderTextColor: AppTheme.darkTheme.secondaryText
                font.family: "Noto Sans Mono"
                font.pixelSize: 13
                Accessible.passwordEdit: field.hidden
                onTextChanged: if (activeFocus) field.edited()
                Keys.onPressed: (event) => {
                    if (field.hidden && (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut)))
                        event.accepted = true
                }

                Label {
                    objectName: "secretMask"
                    visible: field.hidden && area.length > 0
                    x: area.leftPadding
                    y: area.topPadding
                    width: area.width - area.leftPadding - area.rightPadding
                    text: "\u2022".repeat(area.length)
                    wrapMode: Text.WrapAnywhere
                    color: "white"
                    font: area.font
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: 4; top: parent.top; topMargin: 4 }
            AppIconButton {
                objectName: "fieldReveal"
                text: field.revealed ? qsTr("Hide") : qsTr("Show")
                codePoint: field.revealed ? 0xe224 : 0xe220
                iconSize: 20
                color: AppTheme.darkTheme.secondaryText
                onClicked: field.revealed = !field.revealed
            }
            AppIconButton {
                objectName: "fieldCopy"
                visible: field.copyable
                text: qsTr("Copy")
                codePoint: 0xe1ca
                iconSize: 20
                color: AppTheme.darkTheme.secondaryText
                onClicked: field.copyRequested()
            }
        }
    }
}
