pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Trelmane.Core

// A drop-down in the look of the kit's fields: the chosen entry (led by its emoji when one is
// given) at the reading side, a caret at the far end, and its list on a surface of its own inside
// a 1-pixel border, so that the GPU and the software renderer draw it alike (the style's list
// lifts itself with a layer effect that the software renderer cannot draw, and, in the window's
// overlay outside the root, takes the style's light theme).
T.ComboBox {
    id: box

    // Shown before the chosen entry's text.
    property string emoji

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    spacing: 8
    leftPadding: 12 + (mirrored ? implicitIndicatorWidth + spacing : 0)
    rightPadding: 12 + (mirrored ? 0 : implicitIndicatorWidth + spacing)
    hoverEnabled: true
    // Taken by a click too, as a field is: the open list then answers the arrows and Escape.
    focusPolicy: Qt.StrongFocus
    font: AppTheme.darkTheme.bodyLarge.font

    delegate: AppComboItem {
        required property var model
        required property int index
        width: ListView.view.width
        text: box.textRole ? (Array.isArray(box.model) ? model.modelData[box.textRole] : model[box.textRole]) : model.modelData
        font: box.font
        highlighted: box.highlightedIndex === index
    }

    indicator: Icon {
        x: box.mirrored ? 12 : box.width - width - 12
        y: (box.height - height) / 2
        codePoint: Icons.caretDown
        size: 18
        color: box.enabled ? AppTheme.darkTheme.secondaryText : AppTheme.darkTheme.border
    }

    contentItem: Row {
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: box.emoji.length > 0
            text: box.emoji
            textFormat: Text.PlainText
            font: AppTheme.emojiFont(18)
        }
        Label {
            objectName: "comboText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (box.emoji.length > 0 ? 26 : 0)
            horizontalAlignment: Text.AlignLeft
            text: box.displayText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: box.enabled ? "white" : AppTheme.darkTheme.secondaryText
            font: box.font
        }
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 52
        radius: 12
        color: AppTheme.darkTheme.surface
        border.width: box.visualFocus || box.popup.visible ? 2 : 1
        border.color: box.visualFocus || box.popup.visible ? AppTheme.darkTheme.accent : AppTheme.darkTheme.border
        opacity: box.enabled ? 1 : 0.6
    }

    popup: T.Popup {
        objectName: "comboPopup"
        y: box.height + 4
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 360)
        // Kept inside the window, whichever side of it the box sits on.
        margins: 8
        padding: 0
        verticalPadding: 6

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            // The list sits in the window's overlay, outside the root that mirrors the layout.
            LayoutMirroring.enabled: box.mirrored
            LayoutMirroring.childrenInherit: true
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 12
            color: AppTheme.darkTheme.surface
            border.width: 1
            border.color: AppTheme.darkTheme.border
        }
    }
}
