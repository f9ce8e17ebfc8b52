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
            Icon { codePoint: 0xe2fa; size: 20; color: "white" }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: dialog.controller.title
                elide: Text.ElideRight
                color: "white"
                font.family: AppTheme.darkTheme.bodyLarge.font.family
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            AppIconButton {
                objectName: "signInClose"
                codePoint: 0xe4f6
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

        WebPage {
            id: page

            objectName: "signInPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            url: dialog.controller.authorizationUrl
            interceptPrefixes: dialog.controller.interceptPrefixes
            onIntercepted: function(address) { dialog.controller.redirectCaught(address) }

            Label {
                anchors.centerIn: parent
                width: parent.width - 48
                visible: page.errorText.length > 0
                text: page.errorText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.darkTheme.mutedText
            }
        }
    }
}
