import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Web
import Trelmane.Widgets

// The gateway's web page over most of the window: for a claw (clawId), or for a given address
// and title. Header with the title and a close button, a thin progress bar while loading, then
// the page, or the error view with Retry.
AppDialog {
    id: dialog

    objectName: "gatewayDialog"

    property string clawId
    property string address
    property string pageTitle

    readonly property GatewayDialogController controller: GatewayDialogController {
        clawId: dialog.clawId
        address: dialog.address
        givenTitle: dialog.pageTitle
        onReloadRequested: page.reload()
    }

    width: parent ? parent.width - 32 : 800
    height: parent ? parent.height * 0.75 : 600
    padding: 0
    topPadding: 0

    background: Rectangle {
        color: "white"
        radius: 12
    }

    header: Rectangle {
        implicitHeight: 52
        color: AppTheme.darkTheme.accent
        radius: 12
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        // Only the top corners are rounded.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 12
            color: parent.color
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            spacing: 10
            Icon {
                codePoint: Icons.globe
                size: 20
                color: "white"
            }
            Label {
                objectName: "gatewayDialogTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: dialog.controller.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppIconButton {
                objectName: "gatewayDialogClose"
                codePoint: Icons.close
                text: "Close"
                onClicked: dialog.close()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        LinearProgress {
            objectName: "gatewayProgress"
            Layout.fillWidth: true
            visible: dialog.controller.isLoading
            value: dialog.controller.progress
            indeterminate: dialog.controller.indeterminate
            color: "#EEEEEE"
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            WebPage {
                id: page
                objectName: "gatewayWebPage"
                anchors.fill: parent
                visible: !dialog.controller.failed
                url: dialog.controller.pageUrl
                polyfills: true
                onProgressChanged: dialog.controller.pageProgress(progress)
                onPageLoaded: dialog.controller.pageLoaded()
                onLoadFailed: (text, detail) => dialog.controller.pageFailed(text, detail)
            }

            ColumnLayout {
                objectName: "gatewayError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: dialog.controller.failed
                spacing: 16
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    codePoint: Icons.warning
                    size: 64
                    color: AppTheme.warning
                }
                Label {
                    objectName: "gatewayErrorText"
                    Layout.fillWidth: true
                    text: dialog.controller.errorMessage
                    textFormat: Text.PlainText
                    color: "#424242"
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    objectName: "gatewayErrorDetail"
                    Layout.fillWidth: true
                    Layout.topMargin: -8
                    visible: text.length > 0
                    text: dialog.controller.errorDetail
                    textFormat: Text.PlainText
                    color: "#9E9E9E"
                    font.pixelSize: 12
                    wrapMode: Text.WrapAnywhere
                    horizontalAlignment: Text.AlignHCenter
                }
                PrimaryButton {
                    objectName: "gatewayRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Retry"
                    onClicked: dialog.controller.retry()
                }
            }
        }
    }
}
