import QtQuick
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Widgets

// One credential input of a remote's kind: its label (with the optional marker), then a one-line
// or multi-line input, obscured with a copy button for a secret.
ColumnLayout {
    id: input

    required property int index
    required property string fieldKey
    required property string label
    required property string hint
    required property bool optional
    required property bool secret
    required property bool multiline
    required property string value

    signal valueEdited(int row, string text)
    signal copyRequested(int row)

    objectName: "field_" + fieldKey
    spacing: 6

    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.StyledText
        text: input.label + (input.optional ? " <font color='" + AppTheme.darkTheme.secondaryText + "'>("
                                              + Localizations.current.translate("cloudStorage.optional") + ")</font>" : "")
        color: "white"
        wrapMode: Text.Wrap
        font: AppTheme.darkTheme.bodyMedium.font
    }

    // One of the three inputs shows, by the field's kind of text.
    AppTextField {
        id: lineField
        objectName: "fieldInput_" + input.fieldKey
        Layout.fillWidth: true
        visible: !input.multiline
        text: input.value
        hint: input.hint
        obscured: input.secret
        copyable: input.secret
        Accessible.name: input.label
        onEdited: input.valueEdited(input.index, lineField.text)
        onCopyRequested: input.copyRequested(input.index)
    }
    AppTextArea {
        id: plainField
        Layout.fillWidth: true
        visible: input.multiline && !input.secret
        text: input.value
        hint: input.hint
        minLines: 2
        maxLines: 4
        monospace: true
        onEdited: input.valueEdited(input.index, plainField.text)
    }
    SecretTextArea {
        id: secretField
        Layout.fillWidth: true
        visible: input.multiline && input.secret
        text: input.value
        hint: input.hint
        copyable: true
        onEdited: input.valueEdited(input.index, secretField.text)
        onCopyRequested: input.copyRequested(input.index)
    }
}
