import QtQuick
import QtQuick.Templates as T
import Trelmane.Core

// A drop-down menu of AppMenuItems on the surface colour inside a 1-pixel border. Its background
// is its own, so the GPU and the software renderer draw it alike: the style's menu lifts itself
// with a layer effect that the software renderer cannot draw, and, in the window's overlay
// outside the root, takes the style's light theme.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    // Kept inside the window, whichever side of it the button that opens it sits on.
    margins: 8
    padding: 0
    verticalPadding: 6
    transformOrigin: Item.Top

    delegate: AppMenuItem {}

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
    }

    contentItem: ListView {
        // As wide as its widest item, in whichever language.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i)
                widest = Math.max(widest, menu.itemAt(i)?.implicitWidth ?? 0)
            return widest
        }
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 44
        radius: 12
        color: AppTheme.darkTheme.surface
        border.width: 1
        border.color: AppTheme.darkTheme.border
    }
}
