pragma ComponentBehavior: Bound
import QtQuick
import Trelmane.Core
import Trelmane.Navigation

// The bottom bar: three items spread evenly on the surface colour, under a 1-pixel border.
Rectangle {
    id: bar

    required property MainNavigationState navigation

    objectName: "bottomBar"
    implicitHeight: items.implicitHeight + 1
    color: AppTheme.darkTheme.bottomBarBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: AppTheme.darkTheme.border
    }

    // Spread evenly: every item gets the same share of the width, whatever its label's length.
    Row {
        id: items
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 1 }

        Repeater {
            model: bar.navigation.items

            NavItemButton {
                required property var modelData
                required property int index

                width: items.width / bar.navigation.items.length
                labelKey: modelData.labelKey
                iconCodePoint: modelData.iconCodePoint
                selected: bar.navigation.selectedIndex === index
                onClicked: bar.navigation.select(index)
            }
        }
    }
}
