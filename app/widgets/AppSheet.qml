import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core

// A modal bottom sheet: rounded top corners on the surface colour, a drag handle, a height that
// follows its content and a body that scrolls when the window is too low. A sheet that is not
// dismissable closes only when its owner closes it.
Popup {
    id: sheet

    // The navigator's id for this sheet, set by the host that opened it.
    property int routeId: -1
    property bool dismissable: true
    property bool showDragHandle: true
    default property alias content: body.data
    readonly property real bodyWidth: flick.width

    // The sheet's answer; the host closes it with this result.
    signal finished(var result)

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: dismissable ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? Math.min(implicitHeight, parent.height - 48) : implicitHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    topPadding: showDragHandle ? 0 : 8
    bottomPadding: 8

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.parent ? sheet.parent.height : 0; duration: 150; easing.type: Easing.InCubic }
    }

    background: Item {
        // Only the top corners are rounded: the lower half of the rounded box is squared off.
        Rectangle {
            anchors.fill: parent
            radius: AppTheme.darkTheme.sheetRadius
            color: AppTheme.darkTheme.surface
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height / 2
            color: AppTheme.darkTheme.surface
        }
    }

    contentHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0
        // Popups sit in the window's overlay, outside the root that mirrors the layout.
        LayoutMirroring.enabled: Localizations.current.rightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            objectName: "dragHandle"
            visible: sheet.showDragHandle
            Layout.fillWidth: true
            Layout.preferredHeight: 28

            Rectangle {
                anchors.centerIn: parent
                width: AppTheme.darkTheme.dragHandleWidth
                height: AppTheme.darkTheme.dragHandleHeight
                radius: height / 2
                color: AppTheme.darkTheme.border
            }
            // Pulling the handle down far enough closes a dismissable sheet.
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onActiveChanged: if (!active && sheet.dismissable && centroid.scenePosition.y - centroid.scenePressPosition.y > 80)
                    sheet.close()
            }
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: body.implicitHeight
            contentWidth: width
            contentHeight: body.implicitHeight
            clip: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: body
                width: flick.width
                spacing: 0
            }
        }
    }
}
