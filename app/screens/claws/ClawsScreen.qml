pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The claws tab: the app bar with the language chip, deploy and refresh; a body by the fleet's
// state (loading, error with Retry, empty, the cards); the floating Deploy button.
Rectangle {
    id: screen

    readonly property ClawsScreenController controller: ClawsScreenController {}
    // How far a snack bar reaches up from the screen's foot: the Deploy button rises above it.
    property real snackBarCover: 0
    // How far the floating Deploy button stands above the screen's foot: clear of a snack bar,
    // rising and falling with it.
    property real deployButtonLift: 16 + snackBarCover
    Behavior on deployButtonLift { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    // The band at the screen's foot that holds the Deploy button, with a gap above it: the list
    // ends above it, so the button never hides a card's badge or anything else of a card, in
    // any window size and on either side.
    readonly property real deployButtonBand: deployButtons.count > 0
        ? deployButtonLift + (deployButtons.itemAt(0) as Item).height + 8 : 0

    objectName: "clawsScreen"
    color: AppTheme.darkTheme.background

    AppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Localizations.current.translate("claws.title")
        leading: LanguageSelector {
            anchors.verticalCenter: parent.verticalCenter
        }
        AppIconButton {
            objectName: "deployAction"
            text: Localizations.current.translate("claws.testDeploy")
            codePoint: Icons.rocket
            color: AppTheme.warning
            onClicked: screen.controller.openDeploy()
        }
        AppIconButton {
            objectName: "refreshAction"
            codePoint: Icons.refresh
            color: AppTheme.darkTheme.secondaryText
            onClicked: screen.controller.refresh()
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        // A scrolled list stays below the app bar: neither drawn over it nor taking its clicks.
        clip: true

        Spinner {
            objectName: "clawsLoading"
            anchors.centerIn: parent
            width: AppTheme.loadingSpinnerSize
            height: AppTheme.loadingSpinnerSize
            visible: screen.controller.body === ClawsScreenController.Loading
        }

        // Each body is made only while it shows: the first frame draws the loading body alone.
        Repeater {
            model: screen.controller.body === ClawsScreenController.Failed ? 1 : 0
            delegate: Component {
                Item {
                    anchors.fill: parent
                ColumnLayout {
                    objectName: "clawsError"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 480)
                    spacing: 12
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        codePoint: Icons.warningCircle
                        size: 64
                        color: AppTheme.darkTheme.accent
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: Localizations.current.translate("claws.failedToLoad")
                        wrapMode: Text.Wrap
                        color: "white"
                        font: AppTheme.darkTheme.titleMedium.font
                    }
                    Label {
                        objectName: "clawsErrorText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: screen.controller.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodyMedium.font
                    }
                    // What the client said, for whoever reports the failure: small, under the sentence.
                    Label {
                        objectName: "clawsErrorDetail"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: screen.controller.errorDetail
                        wrapMode: Text.Wrap
                        color: AppTheme.darkTheme.mutedText
                        font.family: AppTheme.darkTheme.bodySmall.font.family
                        font.pixelSize: 11
                    }
                    OutlinedButton {
                        objectName: "clawsRetry"
                        Layout.alignment: Qt.AlignHCenter
                        leftPadding: 24
                        rightPadding: 24
                        text: Localizations.current.translate("claws.retry")
                        codePoint: Icons.refresh
                        onClicked: screen.controller.refresh()
                    }
                }

                }
            }
        }
        Repeater {
            model: screen.controller.body === ClawsScreenController.Empty ? 1 : 0
            delegate: Component {
                Flickable {
                    anchors.fill: parent
                    objectName: "clawsEmpty"
                    contentWidth: width
                    contentHeight: emptyColumn.implicitHeight + 96
                    boundsBehavior: Flickable.StopAtBounds

                    ColumnLayout {
                        id: emptyColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        EntryCards {
                            Layout.fillWidth: true
                            controller: screen.controller
                        }
                        Rectangle {
                            Layout.topMargin: 48
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 96
                            Layout.preferredHeight: 96
                            radius: 24
                            color: Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.15)
                            Icon {
                                anchors.centerIn: parent
                                codePoint: Icons.cube
                                size: 48
                                color: AppTheme.darkTheme.accent
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: Localizations.current.translate("claws.noClawsYet")
                            wrapMode: Text.Wrap
                            color: "white"
                            font: AppTheme.darkTheme.titleLarge.font
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: Localizations.current.translate("claws.noClawsDesc")
                            wrapMode: Text.Wrap
                            color: AppTheme.darkTheme.secondaryText
                            font: AppTheme.darkTheme.bodyMedium.font
                        }
                        PrimaryButton {
                            objectName: "deployOpenClaw"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: Math.max(implicitWidth, 220)
                            text: Localizations.current.translate("claws.deployOpenClaw")
                            codePoint: Icons.rocket
                            onClicked: screen.controller.openDeploy()
                        }
                    }
                }

            }
        }
        // Made when the fleet first shows and then only hidden: a reload keeps the cards it
        // already made, and the claws that come back change only where they differ.
        Binding {
            target: listHolder
            property: "made"
            when: screen.controller.body === ClawsScreenController.List
            value: true
            restoreMode: Binding.RestoreNone
        }
        Repeater {
            id: listHolder
            property bool made: false
            model: made ? 1 : 0
            delegate: Component {
                Item {
                    anchors.fill: parent
                    ListView {
                        anchors { fill: parent; bottomMargin: screen.deployButtonBand }
                        id: list
                        // Nothing of a card is drawn in the Deploy button's band below.
                        clip: true
                        objectName: "clawList"
                        // How far the list is pulled down past its top; a release beyond
                        // `refreshPull` reloads the fleet.
                        readonly property real pulled: Math.max(0, originY - topMargin - contentY)
                        readonly property real refreshPull: 64
                        visible: screen.controller.body === ClawsScreenController.List
                        model: screen.controller.claws
                        spacing: 12
                        topMargin: 16
                        bottomMargin: 8
                        leftMargin: 16
                        rightMargin: 16
                        // Cards are made, or taken back from the pool, as they scroll in: none is kept
                        // ready beyond the view, so showing the list after a reload touches only what
                        // is on screen.
                        reuseItems: true
                        cacheBuffer: 0
                        boundsBehavior: Flickable.DragOverBounds
                        ScrollIndicator.vertical: ScrollIndicator {}
                        onDragEnded: if (pulled > refreshPull)
                            screen.controller.refresh()

                        ClawListHeader {
                            id: listHeader
                            list: list
                            controller: screen.controller
                        }
                        header: listHeader.component

                        delegate: ClawCard {
                            width: list.width - list.leftMargin - list.rightMargin
                            controller: screen.controller
                        }
                    }
                    // The pull's mark: the refresh arrow in the accent colour, coming down with the
                    // list and turning with the pull, full once a release would reload.
                    Rectangle {
                        objectName: "pullToRefresh"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Math.min(list.pulled, list.refreshPull + 16) - height - 4
                        width: 40
                        height: 40
                        radius: 20
                        visible: list.visible && list.pulled > 0
                        opacity: Math.min(1, list.pulled / list.refreshPull)
                        color: AppTheme.darkTheme.surface
                        border.width: 1
                        border.color: AppTheme.darkTheme.border
                        Icon {
                            anchors.centerIn: parent
                            codePoint: Icons.refresh
                            size: 22
                            color: AppTheme.darkTheme.accent
                            rotation: 360 * Math.min(1, list.pulled / list.refreshPull)
                        }
                    }
                }
            }
        }
    }

    // Made once the fleet first answered, so that start-up draws no more than it must.
    Repeater {
        id: deployButtons
        model: screen.controller.settled ? 1 : 0
        delegate: PrimaryButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: screen.deployButtonLift }
            objectName: "clawsDeployButton"
            leftPadding: 20
            rightPadding: 24
            text: Localizations.current.translate("claws.deploy")
            codePoint: Icons.rocket
            onClicked: screen.controller.openDeploy()
        }
    }
}
