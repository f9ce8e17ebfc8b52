pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Navigation

// The bottom bar: three items spread evenly on the surface colour, under a 1-pixel border.
Rectangle {
    id: bar

    required property MainNavigationState navigation

    objectName: "bottomBar"
    implicitHeight: items.implicitHeight + 16
    color: AppTheme.darkTheme.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: AppTheme.darkTheme.border
    }

    RowLayout {
        id: items
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: bar.navigation.items

            NavItemButton {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                Layout.fillHeight: true
                labelKey: modelData.labelKey
                iconCodePoint: modelData.iconCodePoint
                selected: bar.navigation.selectedIndex === index
                onClicked: bar.navigation.select(index)
            }
        }
    }
}
