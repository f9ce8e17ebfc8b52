import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A one-line text input in a FieldFrame whose label floats to the top once the field has focus
// or text. An obscured field hides its text until revealed; a copyable one offers a copy button,
// which asks its owner to copy.
FieldFrame {
    id: field

    property string hint
    property alias text: input.text
    property bool obscured: false
    property bool revealed: false
    // Whether an obscured field offers its reveal button; some secrets are never shown.
    property bool revealable: true
    property bool copyable: false
    property bool monospace: false
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    readonly property bool floated: input.activeFocus || input.text.length > 0

    // The user changed the text (not a change made by a binding).
    signal edited()
    signal accepted()
    signal copyRequested()

    inputFocused: input.activeFocus
    boxHeight: 56
    labelY: floated ? 6 : (boxHeight - labelHeight) / 2
    labelPixelSize: floated ? 12 : 16
    // From the buttons' width, not their x: mirrored, they stand at the left edge.
    labelWidth: width - trailing.width - trailing.anchors.rightMargin - AppTheme.darkTheme.inputPadding - 8

    TextField {
        id: input
        objectName: "fieldInput"
        focus: true
        anchors { left: parent.left; right: trailing.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: field.label.length > 0 ? 8 : 0 }
        // Paddings do not mirror by themselves: the wide one goes where the text starts.
        readonly property bool startsRight: trailing.effectiveLayoutDirection === Qt.RightToLeft
        leftPadding: startsRight ? 4 : AppTheme.darkTheme.inputPadding
        rightPadding: startsRight ? AppTheme.darkTheme.inputPadding : 4
        topPadding: 0
        bottomPadding: 0
        background: null
        // Set, so that a mirrored layout starts the text (and the hint) at the right.
        horizontalAlignment: TextInput.AlignLeft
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
            visible: field.obscured && field.revealable
            text: Localizations.current.translate(field.revealed ? "common.hide" : "common.show")
            codePoint: field.revealed ? Icons.eyeSlash : Icons.eye
            iconSize: 20
            color: AppTheme.darkTheme.secondaryText
            onClicked: field.revealed = !field.revealed
        }
        AppIconButton {
            objectName: "fieldCopy"
            visible: field.copyable
            text: Localizations.current.translate("common.copy")
            codePoint: Icons.copy
            iconSize: 20
            color: AppTheme.darkTheme.secondaryText
            onClicked: field.copyRequested()
        }
    }
}
