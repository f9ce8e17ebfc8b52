pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Web
import Trelmane.Widgets

// The sign-in dialog both brands share: the header bar in the brand's colour, a thin progress
// bar while the page loads, the web page. A tap outside does not close it; the close button does.
AppDialog {
    id: dialog

    property int brand: SignInDialogController.Google
    property url authorizationUrl
    property string redirectUri

    readonly property SignInDialogController controller: SignInDialogController {
        brand: dialog.brand
        routeId: dialog.routeId
        authorizationUrl: dialog.authorizationUrl
        redirectUri: dialog.redirectUri
    }

    dismissable: false
    width: parent ? Math.min(parent.width - 48, 520) : 520
    height: parent ? Math.min(parent.height - 48, 680) : 680
    padding: 0
    topPadding: 0

    header: Rectangle {
        objectName: "signInHeader"
        implicitHeight: 56
        color: dialog.controller.brandColor
        // Only the top corners are rounded: the lower half is squared off.
        radius: 12
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height / 2
            color: parent.color
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 4 }
            LayoutMirroring.enabled: dialog.rightToLeft
            LayoutMirroring.childrenInherit: true
            spacing: 12
            Icon { codePoint: Icons.lock; size: 20; color: "white" }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: dialog.controller.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: AppTheme.darkTheme.bodyLarge.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            AppIconButton {
                objectName: "signInClose"
                codePoint: Icons.close
                color: "white"
                text: "Close"
                onClicked: dialog.controller.close()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LinearProgress {
            objectName: "signInProgress"
            Layout.fillWidth: true
            implicitHeight: 3
            visible: page.loading
            indeterminate: page.progress <= 0
            value: page.progress
            tint: dialog.controller.brandColor
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            WebPage {
                id: page

                objectName: "signInPage"
                anchors.fill: parent
                url: dialog.controller.authorizationUrl
                interceptPrefixes: dialog.controller.interceptPrefixes
                serverErrorPages: true
                onIntercepted: function(address) { dialog.controller.redirectCaught(address) }
            }

            // While failed the page is hidden: this stands alone on the dialog.
            ColumnLayout {
                objectName: "signInError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 400)
                visible: page.failed
                spacing: 12
                LayoutMirroring.enabled: dialog.rightToLeft
                LayoutMirroring.childrenInherit: true
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    codePoint: Icons.warning
                    size: 48
                    color: AppTheme.warning
                }
                Label {
                    objectName: "signInErrorText"
                    Layout.fillWidth: true
                    text: page.errorText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.darkTheme.onSurface
                    font: AppTheme.darkTheme.bodyLarge.font
                }
                Label {
                    objectName: "signInErrorDetail"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: page.errorDetail
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.darkTheme.mutedText
                    font.pixelSize: 12
                }
                PrimaryButton {
                    objectName: "signInRetry"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    fill: dialog.controller.brandColor
                    text: "Retry"
                    onClicked: page.reload()
                }
            }
        }
    }
}
