import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A text input on the surface colour with an outlined border (the accent when focused) and a
// label that floats to the top once the field has focus or text. An obscured field hides its
// text until revealed; a copyable one offers a copy button, which asks its owner to copy.
FocusScope {
    id: field

    property string label
    property string hint
    property alias text: input.text
    property bool obscured: false
    property bool revealed: false
    property bool copyable: false
    property bool monospace: false
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property string errorText
    readonly property bool floated: input.activeFocus || input.text.length > 0

    // The user changed the text (not a change made by a binding).
    signal edited()
    signal accepted()
    signal copyRequested()

    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    activeFocusOnTab: true

    Rectangle {
        id: box
        width: parent.width
        height: 56
        radius: AppTheme.darkTheme.inputRadius
        color: AppTheme.darkTheme.inputFill
        border.width: input.activeFocus ? 2 : 1
        border.color: field.errorText.length > 0 ? AppTheme.darkTheme.error
                      : input.activeFocus ? AppTheme.darkTheme.inputFocusedBorder : AppTheme.darkTheme.inputIdleBorder

        Label {
            id: floatingLabel
            objectName: "fieldLabel"
            x: AppTheme.darkTheme.inputPadding
            width: trailing.x - x - 8
            y: field.floated ? 6 : (box.height - height) / 2
            visible: field.label.length > 0
            text: field.label
            elide: Text.ElideRight
            color: input.activeFocus ? AppTheme.darkTheme.accent : AppTheme.darkTheme.secondaryText
            font.family: AppTheme.darkTheme.bodySmall.font.family
            font.pixelSize: field.floated ? 12 : 16
            Behavior on y { NumberAnimation { duration: 120 } }
        }

        TextField {
            id: input
            objectName: "fieldInput"
            focus: true
            anchors { left: parent.left; right: trailing.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: field.label.length > 0 ? 8 : 0 }
            leftPadding: AppTheme.darkTheme.inputPadding
            rightPadding: 4
            topPadding: 0
            bottomPadding: 0
            background: null
            color: "white"
            selectionColor: AppTheme.darkTheme.accent
            placeholderText: field.floated || field.label.length === 0 ? field.hint : ""
            placeholderTextColor: AppTheme.darkTheme.secondaryText
            echoMode: field.obscured && !field.revealed ? TextInput.Password : TextInput.Normal
            font.family: field.monospace ? "Noto Sans Mono" : AppTheme.darkTheme.bodyLarge.font.family
            font.pixelSize: 16
            onTextEdited: field.edited()
            onAccepted: field.accepted()
            Accessible.name: field.label
        }

        Row {
            id: trailing
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            AppIconButton {
                objectName: "fieldReveal"
                visible: field.obscured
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
