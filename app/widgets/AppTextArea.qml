import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A multi-line text input styled like AppTextField: the label sits above the text, the box
// grows with its lines up to maxLines and scrolls beyond them.
FocusScope {
    id: field

    property string label
    property string hint
    property alias text: area.text
    property bool monospace: false
    property bool copyable: false
    property alias readOnly: area.readOnly
    property int minLines: 3
    property int maxLines: 8
    property string errorText
    readonly property real lineHeight: fontMetrics.height

    signal edited()
    signal copyRequested()

    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    activeFocusOnTab: true

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    Rectangle {
        id: box
        width: parent.width
        height: Math.max(field.minLines, Math.min(field.maxLines, area.lineCount)) * field.lineHeight
                + (field.label.length > 0 ? 28 : 16) + 16
        radius: AppTheme.darkTheme.inputRadius
        color: AppTheme.darkTheme.inputFill
        border.width: area.activeFocus ? 2 : 1
        border.color: field.errorText.length > 0 ? AppTheme.darkTheme.error
                      : area.activeFocus ? AppTheme.darkTheme.inputFocusedBorder : AppTheme.darkTheme.inputIdleBorder

        Label {
            objectName: "fieldLabel"
            x: AppTheme.darkTheme.inputPadding
            y: 8
            visible: field.label.length > 0
            text: field.label
            color: area.activeFocus ? AppTheme.darkTheme.accent : AppTheme.darkTheme.secondaryText
            font.family: AppTheme.darkTheme.bodySmall.font.family
            font.pixelSize: 12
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

    Label {
        id: errorLabel
        anchors { top: box.bottom; topMargin: 4; left: parent.left; leftMargin: AppTheme.darkTheme.inputPadding; right: parent.right }
        visible: field.errorText.length > 0
        text: field.errorText
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.error
        font: AppTheme.darkTheme.bodySmall.font
    }
}
