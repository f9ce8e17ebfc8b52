import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A multi-line text input in a FieldFrame: the label sits above the text, the box grows with its
// lines up to maxLines and scrolls beyond them.
FieldFrame {
    id: field

    property string hint
    property alias text: area.text
    property bool monospace: false
    property bool copyable: false
    property alias readOnly: area.readOnly
    property int minLines: 3
    property int maxLines: 8
    readonly property real lineHeight: fontMetrics.height

    signal edited()
    signal copyRequested()

    inputFocused: area.activeFocus
    boxHeight: Math.max(minLines, Math.min(maxLines, area.lineCount)) * lineHeight + (label.length > 0 ? 28 : 16) + 16

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    ScrollView {
        anchors { fill: parent; topMargin: field.label.length > 0 ? 28 : 8; bottomMargin: 8; rightMargin: copyButton.visible ? 44 : 4 }

        TextArea {
            id: area
            objectName: "fieldInput"
            focus: true
            leftPadding: AppTheme.darkTheme.inputPadding
            topPadding: 0
            background: null
            color: "white"
            wrapMode: TextEdit.Wrap
            selectionColor: AppTheme.darkTheme.accent
            placeholderText: field.hint
            placeholderTextColor: AppTheme.darkTheme.secondaryText
            font.family: field.monospace ? "Noto Sans Mono" : AppTheme.darkTheme.bodyLarge.font.family
            font.pixelSize: field.monospace ? 13 : 16
            onTextChanged: if (activeFocus) field.edited()
            Accessible.name: field.label
        }
    }

    AppIconButton {
        id: copyButton
        objectName: "fieldCopy"
        anchors { right: parent.right; rightMargin: 4; top: parent.top; topMargin: 4 }
        visible: field.copyable
        text: qsTr("Copy")
        codePoint: 0xe1ca
        iconSize: 20
        color: AppTheme.darkTheme.secondaryText
        onClicked: field.copyRequested()
    }
}
