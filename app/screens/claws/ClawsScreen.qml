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
            codePoint: 0xe3fe
            color: "#FF9800"
            onClicked: screen.controller.openDeploy()
        }
        AppIconButton {
            objectName: "refreshAction"
            codePoint: 0xe036
            color: AppTheme.darkTheme.secondaryText
            onClicked: screen.controller.refresh()
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        // A scrolled list stays below the app bar: neither drawn over it nor taking its clicks.
        clip: true

        BusyIndicator {
            objectName: "clawsLoading"
            anchors.centerIn: parent
            // Left running: hidden it draws nothing, and stopping it would only start a fade-out
            // that nobody sees as the fleet shows.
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
                        codePoint: 0xe4e2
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
                        wrapMode: Text.Wrap
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                    OutlinedButton {
                        objectName: "clawsRetry"
                        Layout.alignment: Qt.AlignHCenter
                        text: Localizations.current.translate("claws.retry")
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
                                codePoint: 0xe1da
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
                ListView {
                    anchors.fill: parent
                    id: list
                    objectName: "clawList"
                    visible: screen.controller.body === ClawsScreenController.List
                    model: screen.controller.claws
                    spacing: 12
                    topMargin: 16
                    bottomMargin: 80
                    leftMargin: 16
                    rightMargin: 16
                    // Cards are made, or taken back from the pool, as they scroll in: none is kept
                    // ready beyond the view, so showing the list after a reload touches only what
                    // is on screen.
                    reuseItems: true
                    cacheBuffer: 0
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollIndicator.vertical: ScrollIndicator {}
                    onDragEnded: if (contentY < originY - topMargin - 64)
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
            }
        }
    }

    // Made once the fleet first answered, so that start-up draws no more than it must.
    Repeater {
        model: screen.controller.settled ? 1 : 0
        delegate: PrimaryButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 16 + screen.snackBarCover }
            objectName: "deployButton"
            leftPadding: 20
            rightPadding: 20
            text: Localizations.current.translate("claws.deploy")
            onClicked: screen.controller.openDeploy()
            Behavior on anchors.bottomMargin { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
}
