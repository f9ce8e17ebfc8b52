import QtQuick
import QtQuick.Layouts
import Trelmane.Screens
import Trelmane.Navigation

// The three tabs, all built at start and kept alive, switched by the bottom bar or by the
// navigator when a flow leads to another tab.
Item {
    id: root

    readonly property MainNavigationState navigation: MainNavigationState {}
    // A snack bar keeps the bottom bar in reach.
    readonly property real snackBarInset: bottomBar.height
    // How far a snack bar above the bottom bar reaches into the tabs.
    property real snackBarCover: 0

    Connections {
        target: Navigator
        function onTabRequested(index: int) { root.navigation.select(index) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            objectName: "tabs"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.navigation.selectedIndex

            ClawsScreen {
                snackBarCover: root.snackBarCover
            }
            ConfigScreen {}
            AccountScreen {}
        }

        BottomBar {
            id: bottomBar
            Layout.fillWidth: true
            navigation: root.navigation
        }
    }
}
