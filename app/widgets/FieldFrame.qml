import QtQuick
import QtQuick.Controls
import Trelmane.Core

// What the text inputs share: the filled box with its outlined border (the accent while the input
// has focus, the error colour while there is an error), the label in the box and the error line
// under it. The input and its buttons are the frame's children and sit in the box.
FocusScope {
    id: frame

    property string label
    property string errorText
    // The input in the box has the keyboard focus.
    property bool inputFocused: false
    property real boxHeight: 56
    property real labelY: 8
    property int labelPixelSize: 12
    property real labelWidth: floatingLabel.implicitWidth
    readonly property real labelHeight: floatingLabel.height
    default property alias content: box.data

    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    activeFocusOnTab: true

    Rectangle {
        id: box
        width: parent.width
        height: frame.boxHeight
        radius: AppTheme.darkTheme.inputRadius
        color: AppTheme.darkTheme.inputFill
        border.width: frame.inputFocused ? 2 : 1
        border.color: frame.errorText.length > 0 ? AppTheme.darkTheme.error
                      : frame.inputFocused ? AppTheme.darkTheme.inputFocusedBorder : AppTheme.darkTheme.inputIdleBorder

        Label {
            id: floatingLabel
            objectName: "fieldLabel"
            // Anchored, not placed by x, so that it moves to the right edge in a mirrored layout.
            anchors.left: parent.left
            anchors.leftMargin: AppTheme.darkTheme.inputPadding
            y: frame.labelY
            width: frame.labelWidth
            // Set, so that a mirrored layout aligns it to the right as well.
            horizontalAlignment: Text.AlignLeft
            visible: frame.label.length > 0
            text: frame.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: frame.inputFocused ? AppTheme.darkTheme.accent : AppTheme.darkTheme.secondaryText
            font.family: AppTheme.darkTheme.bodySmall.font.family
            font.pixelSize: frame.labelPixelSize
            Behavior on y { NumberAnimation { duration: 120 } }
        }
    }

    Label {
        id: errorLabel
        anchors { top: box.bottom; topMargin: 4; left: parent.left; leftMargin: AppTheme.darkTheme.inputPadding; right: parent.right }
        visible: frame.errorText.length > 0
        text: frame.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.darkTheme.error
        font: AppTheme.darkTheme.bodySmall.font
    }
}
