import QtQuick
import QtQuick.Controls
import Trelmane.Core

// A multi-line text input in a FieldFrame: the label sits above the text, the box grows with its
// lines up to maxLines and scrolls beyond them. An obscured area (a JSON credential) hides its
// text until revealed: a text area has no echo mode, so the text is drawn transparent under a
// mask of bullets that keeps its line breaks, and nothing can be selected or copied out of it.
FieldFrame {
    id: field

    property string hint
    property alias text: area.text
    property bool monospace: false
    property bool obscured: false
    property bool revealed: false
    readonly property bool hidden: obscured && !revealed
    property bool copyable: false
    property alias readOnly: area.readOnly
    property int minLines: 3
    property int maxLines: 8
    // A line as the text lays it out (leading included), so maxLines lines fit the box whole.
    readonly property real lineHeight: area.lineCount > 0 ? area.contentHeight / area.lineCount : fontMetrics.lineSpacing
    readonly property real textTop: label.length > 0 ? 28 : 12

    signal edited()
    signal copyRequested()

    inputFocused: area.activeFocus
    boxHeight: Math.max(minLines, Math.min(maxLines, area.lineCount)) * lineHeight + textTop + 12

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    ScrollView {
        anchors { fill: parent; topMargin: field.textTop; bottomMargin: 12; rightMargin: buttons.width + 4 }

        TextArea {
            id: area
            objectName: "fieldInput"
            focus: true
            leftPadding: AppTheme.darkTheme.inputPadding
            topPadding: 0
            bottomPadding: 0
            background: null
            // Hidden, every character is one bullet of a fixed-width font, so the mask wraps as the text does.
            wrapMode: field.obscured ? TextEdit.WrapAnywhere : TextEdit.Wrap
            color: field.hidden ? "transparent" : "white"
            selectionColor: field.hidden ? "transparent" : AppTheme.darkTheme.accent
            selectedTextColor: field.hidden ? "transparent" : "white"
            selectByMouse: !field.hidden
            placeholderText: field.hint
            placeholderTextColor: AppTheme.darkTheme.secondaryText
            font.family: field.monospace || field.obscured ? "Noto Sans Mono" : AppTheme.darkTheme.bodyLarge.font.family
            font.pixelSize: field.monospace || field.obscured ? 13 : 16
            onTextChanged: if (activeFocus) field.edited()
            Accessible.name: field.label
            Accessible.passwordEdit: field.hidden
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
                text: area.text.replace(/[^\n]/g, "\u2022")
                textFormat: Text.PlainText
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
            visible: field.obscured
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
