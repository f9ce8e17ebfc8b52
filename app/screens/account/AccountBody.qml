pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The account tab's cards: the profile (who is signed in, or why nobody is) and the settings rows.
Flickable {
    id: body

    required property AccountController controller

    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        AppCard {
            objectName: "profileCard"
            Layout.fillWidth: true
            padding: 24
            background: Rectangle {
                color: AppTheme.darkTheme.surface
                radius: 16
                border.width: 1
                border.color: AppTheme.darkTheme.border
            }

            ColumnLayout {
                anchors { left: parent.left; right: parent.right }
                spacing: 12

                Rectangle {
                    objectName: "profileAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 80
                    implicitHeight: 80
                    radius: 40
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: AppTheme.darkTheme.accent }
                        GradientStop { position: 1; color: AppTheme.darkTheme.accentDark }
                    }
                    Label {
                        anchors.centerIn: parent
                        visible: body.controller.signedIn
                        text: body.controller.avatarLetter
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 32
                        font.bold: true
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !body.controller.signedIn
                        codePoint: Icons.user
                        filled: true
                        size: 40
                        color: "white"
                    }
                }

                Label {
                    objectName: "profileName"
                    Layout.fillWidth: true
                    text: body.controller.name
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: "white"
                    font.family: AppTheme.darkTheme.bodyLarge.font.family
                    font.pixelSize: 20
                    font.bold: true
                }

                Spinner {
                    objectName: "profileLoading"
                    Layout.alignment: Qt.AlignHCenter
                    visible: body.controller.profileState === AccountController.Loading
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                }

                Label {
                    objectName: "profileNotice"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: body.controller.notice
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.mutedText
                    font: AppTheme.darkTheme.bodyMedium.font
                }

                PillBadge {
                    objectName: "guestChip"
                    Layout.alignment: Qt.AlignHCenter
                    visible: body.controller.showsGuestChip
                    text: Localizations.current.translate("account.guestAccount")
                    tint: AppTheme.warning
                }

                PrimaryButton {
                    objectName: "linkGoogleButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: body.controller.showsLinkButton
                    text: Localizations.current.translate("account.linkGoogle")
                    codePoint: Icons.link
                    filled: true
                    onClicked: body.controller.openLinkAccount()
                }

                OutlinedButton {
                    objectName: "retryButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: body.controller.showsRetry
                    text: body.controller.retryText
                    codePoint: Icons.refresh
                    onClicked: body.controller.retry()
                }

                PrimaryButton {
                    objectName: "signInButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: body.controller.showsSignInButton
                    text: Localizations.current.translate("account.signIn")
                    onClicked: body.controller.openLinkAccount()
                }
            }
        }

        AppCard {
            objectName: "settingsCard"
            Layout.fillWidth: true
            padding: 0
            background: Rectangle {
                color: AppTheme.darkTheme.surface
                radius: 16
                border.width: 1
                border.color: AppTheme.darkTheme.border
            }

            ColumnLayout {
                anchors { left: parent.left; right: parent.right }
                spacing: 0

                SettingRow {
                    objectName: "helpRow"
                    title: Localizations.current.translate("account.helpSupport")
                    codePoint: Icons.question
                    onClicked: body.controller.openPage(AccountController.SupportPage)
                }
                Divider {}
                SettingRow {
                    objectName: "privacyRow"
                    title: Localizations.current.translate("account.privacyPolicy")
                    codePoint: Icons.shieldCheck
                    onClicked: body.controller.openPage(AccountController.PrivacyPage)
                }
                Divider {}
                SettingRow {
                    objectName: "termsRow"
                    title: Localizations.current.translate("account.termsOfService")
                    codePoint: Icons.fileText
                    onClicked: body.controller.openPage(AccountController.TermsPage)
                }
                Divider { visible: body.controller.showsSignOut }
                SettingRow {
                    objectName: "signOutRow"
                    visible: body.controller.showsSignOut
                    title: Localizations.current.translate("account.signOut")
                    codePoint: Icons.signOut
                    tint: AppTheme.darkTheme.accent
                    onClicked: body.controller.signOut()
                }
            }
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.darkTheme.divider
    }

    component SettingRow: ItemDelegate {
        id: row

        property int codePoint
        property color tint: "transparent"
        readonly property bool tinted: tint.a > 0

        Layout.fillWidth: true
        implicitHeight: 56
        leftPadding: 16
        rightPadding: 16
        Accessible.name: row.title

        property string title

        contentItem: RowLayout {
            spacing: 16
            Icon {
                codePoint: row.codePoint
                size: 22
                color: row.tinted ? row.tint : AppTheme.darkTheme.secondaryText
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.tinted ? row.tint : "white"
                font.family: AppTheme.darkTheme.bodyLarge.font.family
                font.pixelSize: 16
            }
            Icon {
                codePoint: Icons.caretRight
                size: 20
                color: AppTheme.darkTheme.secondaryText
                rotation: Localizations.current.rightToLeft ? 180 : 0
            }
        }
    }
}
