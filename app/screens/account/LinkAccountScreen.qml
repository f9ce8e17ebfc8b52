pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The link-account page: for a guest (or nobody) why to link and the Google button; for a
// linked user the linked account; below, the outcome of the last link.
AppPage {
    id: page

    objectName: "linkAccountScreen"
    title: "Link Account"

    readonly property LinkAccountController controller: LinkAccountController {}

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            Box {
                objectName: "alreadyLinkedBanner"
                visible: !page.controller.anonymous
                tint: AppTheme.success

                ColumnLayout {
                    anchors { left: parent.left; right: parent.right }
                    spacing: 8
                    RowLayout {
                        spacing: 12
                        Icon { codePoint: Icons.checkCircle; size: 24; color: AppTheme.success }
                        Label {
                            text: "Account Linked!"
                            color: AppTheme.success
                            font.family: AppTheme.darkTheme.bodyLarge.font.family
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                    Label {
                        objectName: "linkedEmail"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        visible: text.length > 0
                        text: page.controller.emailLine
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                    Label {
                        objectName: "linkedName"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        visible: text.length > 0
                        text: page.controller.nameLine
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                }
            }

            Box {
                objectName: "infoBanner"
                visible: page.controller.anonymous
                tint: AppTheme.darkTheme.accent

                RowLayout {
                    anchors { left: parent.left; right: parent.right }
                    spacing: 12
                    Icon { codePoint: Icons.info; filled: true; size: 24; color: AppTheme.darkTheme.accent }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: "Link your Google account to keep your data safe. You can sign in on any device after linking."
                        wrapMode: Text.Wrap
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                }
            }

            Button {
                id: google

                objectName: "googleButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: page.controller.anonymous
                enabled: !page.controller.busy
                implicitHeight: 52
                text: "Continue with Google"
                Accessible.name: text
                onClicked: page.controller.linkWithGoogle()

                background: Rectangle {
                    radius: 12
                    color: google.pressed ? "#E8E8E8" : "white"
                    opacity: google.enabled || page.controller.loading ? 1 : 0.6
                }
                contentItem: Item {
                    implicitHeight: 24
                    Spinner {
                        objectName: "linkSpinner"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        visible: page.controller.loading
                    }
                    Row {
                        anchors.centerIn: parent
                        visible: !page.controller.loading
                        spacing: 12
                        GoogleMark { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24 }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: google.text
                            textFormat: Text.PlainText
                            color: "#1F1F1F"
                            font.family: AppTheme.darkTheme.bodyLarge.font.family
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Box {
                objectName: "errorBox"
                visible: page.controller.errorText.length > 0
                tint: AppTheme.errorBox
                RowLayout {
                    anchors { left: parent.left; right: parent.right }
                    spacing: 12
                    Icon { codePoint: Icons.warningCircle; size: 24; color: AppTheme.errorBox }
                    Label {
                        objectName: "errorText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: page.controller.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.errorBox
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                }
            }

            Box {
                objectName: "signInInsteadBox"
                visible: page.controller.offersSignInInstead
                // A choice, not a second error: neutral beside the red refusal.
                tint: AppTheme.darkTheme.secondaryText
                ColumnLayout {
                    anchors { left: parent.left; right: parent.right }
                    spacing: 12
                    Label {
                        objectName: "signInInsteadText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: page.controller.signInInsteadText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                    OutlinedButton {
                        objectName: "signInInsteadButton"
                        Layout.fillWidth: true
                        text: page.controller.signInInsteadButtonText
                        Accessible.name: text
                        codePoint: Icons.googleLogo
                        busy: page.controller.signingIn
                        enabled: !page.controller.busy
                        onClicked: page.controller.signInInstead()
                    }
                }
            }

            Box {
                objectName: "successBox"
                visible: page.controller.successText.length > 0
                tint: AppTheme.success
                RowLayout {
                    anchors { left: parent.left; right: parent.right }
                    spacing: 12
                    Icon { codePoint: Icons.checkCircle; size: 24; color: AppTheme.success }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: page.controller.successText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.success
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 14
                    }
                }
            }
        }
    }

    // A box tinted with one colour: 10 % fill, 30 % border, corners 12.
    component Box: Frame {
        id: box

        property color tint

        Layout.fillWidth: true
        padding: 16
        background: Rectangle {
            radius: 12
            color: Qt.rgba(box.tint.r, box.tint.g, box.tint.b, 0.1)
            border.width: 1
            border.color: Qt.rgba(box.tint.r, box.tint.g, box.tint.b, 0.3)
        }
    }
}
