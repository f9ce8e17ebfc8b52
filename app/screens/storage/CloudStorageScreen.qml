pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The cloud storage page: backup news, one card per remote, the mount section of the claw the
// page was opened for, and the way to add a remote.
AppPage {
    id: page

    property string clawId
    property string clawName

    readonly property CloudStorageController controller: CloudStorageController {
        clawId: page.clawId
        clawName: page.clawName
    }

    objectName: "cloudStorageScreen"
    title: Localizations.current.translate("cloudStorage.title")

    actions: AppIconButton {
        objectName: "addRemoteAction"
        text: Localizations.current.translate("cloudStorage.addRemote")
        codePoint: Icons.plus
        color: AppTheme.darkTheme.appBarForeground
        onClicked: page.controller.openAddSheet()
    }

    Spinner {
        objectName: "storageLoading"
        anchors.centerIn: parent
        width: AppTheme.loadingSpinnerSize
        height: AppTheme.loadingSpinnerSize
        visible: page.controller.loading
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: !page.controller.loading
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2 // centred in a wide window
            y: 24
            width: Math.min(flick.width - 48, 800)
            spacing: 16

            ColumnLayout {
                spacing: 4
                Label {
                    text: Localizations.current.translate("cloudStorage.subtitle")
                    color: "white"
                    font.family: AppTheme.darkTheme.titleLarge.font.family
                    font.pixelSize: 18
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: Localizations.current.translate("cloudStorage.subtitleDesc")
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodyMedium.font
                }
            }

            Banner {
                objectName: "storeErrorBanner"
                Layout.fillWidth: true
                visible: page.controller.storeErrorText.length > 0
                tint: AppTheme.darkTheme.accent
                codePoint: Icons.warningCircle
                text: page.controller.storeErrorText
            }
            TextButton {
                objectName: "retryLoad"
                visible: page.controller.storeErrorText.length > 0
                text: Localizations.current.translate("common.tryAgain")
                onClicked: page.controller.retryLoad()
            }

            Banner {
                objectName: "syncBanner"
                Layout.fillWidth: true
                visible: page.controller.syncing
                busy: true
                tint: "#26C6DA"
                text: Localizations.current.translate("cloudStorage.syncInProgress")
            }
            Banner {
                objectName: "syncErrorBanner"
                Layout.fillWidth: true
                visible: page.controller.syncErrorText.length > 0
                tint: AppTheme.darkTheme.accent
                codePoint: Icons.warningCircle
                text: page.controller.syncErrorText
            }

            AppCard {
                objectName: "noRemotes"
                Layout.fillWidth: true
                visible: page.controller.saysNoRemotes
                padding: 32
                verticalPadding: 32 // the style sets its own otherwise
                // The card's height follows the column's, wrapped lines included.
                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        codePoint: Icons.cloud
                        size: 48
                        color: AppTheme.darkTheme.mutedText
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: Localizations.current.translate("cloudStorage.noRemotes")
                        color: "white"
                        font: AppTheme.darkTheme.titleMedium.font
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: Localizations.current.translate("cloudStorage.noRemotesDesc")
                        wrapMode: Text.Wrap
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodyMedium.font
                    }
                }
            }

            Repeater {
                model: page.controller.remotes
                RemoteCard {
                    Layout.fillWidth: true
                    controller: page.controller
                }
            }

            MountSection {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: page.controller.mountSectionVisible
                controller: page.controller
            }

            OutlinedButton {
                objectName: "addRemoteButton"
                Layout.fillWidth: true
                text: "+  " + Localizations.current.translate("cloudStorage.addRemote")
                onClicked: page.controller.openAddSheet()
            }
        }
    }
}
