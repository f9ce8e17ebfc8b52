pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// One provider's card: logo, title, "Configured" badge and token-page button; the main field
// with reveal and copy; the provider's further fields and boxes; Sync, Delete Cloud and Clear.
AppCard {
    id: card

    required property ConfigScreenController controller
    required property string provider
    required property string title
    required property string description
    required property color brandColor
    required property string hint
    required property string mainKey
    required property bool configured
    required property bool revealed
    required property bool syncing
    required property bool deleting
    required property string syncText
    required property bool syncEnabled
    required property string deleteText
    required property bool deleteEnabled

    objectName: "providerCard_" + provider
    borderColor: configured ? Qt.rgba(AppTheme.darkTheme.accent.r, AppTheme.darkTheme.accent.g, AppTheme.darkTheme.accent.b, 0.3)
                            : AppTheme.darkTheme.border

    // A further text field of this card, bound to its stored key.
    component KeyField: AppTextField {
        id: keyField
        required property string key
        objectName: "field_" + key
        Layout.fillWidth: true
        monospace: true
        text: card.controller.values[key] ?? ""
        onEdited: card.controller.setValue(key, text)
    }

    // A small action of the action row: icon and label; while its action runs a turning glyph
    // takes the icon's place.
    component CardAction: AbstractButton {
        id: action
        property int codePoint
        property int busyCodePoint: Icons.spinner
        property color tint
        property bool running: false
        implicitHeight: 32
        leftPadding: 8
        rightPadding: 8
        opacity: enabled || running ? 1 : 0.4
        focusPolicy: QtConstants.tabFocus
        contentItem: Row {
            spacing: 4
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !action.running
                codePoint: action.codePoint
                size: 16
                color: action.tint
            }
            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                visible: action.running
                width: 16
                height: 16
                codePoint: action.busyCodePoint
                color: action.tint
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: action.text
                textFormat: Text.PlainText
                color: action.tint
                font: AppTheme.darkTheme.bodySmall.font
            }
        }
        background: Rectangle {
            radius: 8
            color: action.hovered && action.enabled ? Qt.rgba(action.tint.r, action.tint.g, action.tint.b, 0.12) : "transparent"
        }
    }

    // A box of numbered lines under a heading.
    component InfoBox: Rectangle {
        id: box
        property string heading
        property list<string> lines
        property color tint: AppTheme.warning
        Layout.fillWidth: true
        implicitHeight: boxColumn.implicitHeight + 24
        radius: 8
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.1)
        border.width: 1
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.3)
        ColumnLayout {
            id: boxColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 4
            Label {
                text: box.heading
                textFormat: Text.PlainText
                color: box.tint
                font.family: AppTheme.darkTheme.bodySmall.font.family
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Repeater {
                model: box.lines
                Label {
                    required property string modelData
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.mutedText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }
    }

    component Choice: ColumnLayout {
        id: choice
        property string label
        property alias model: combo.model
        property alias currentIndex: combo.currentIndex
        signal chosen(int index)
        Layout.fillWidth: true
        spacing: 4
        Label {
            text: choice.label
            textFormat: Text.PlainText
            color: AppTheme.darkTheme.secondaryText
            font: AppTheme.darkTheme.bodySmall.font
        }
        AppComboBox {
            id: combo
            Layout.fillWidth: true
            onActivated: index => choice.chosen(index)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 10
                color: Qt.rgba(card.brandColor.r, card.brandColor.g, card.brandColor.b, 0.15)
                Image {
                    objectName: "providerLogo"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize.width: 24
                    sourceSize.height: 24
                    source: ProviderLogos.logoSource(card.provider, card.brandColor)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    spacing: 8
                    Label {
                        text: card.title
                        textFormat: Text.PlainText
                        color: "white"
                        font: AppTheme.darkTheme.titleMedium.font
                    }
                    PillBadge {
                        objectName: "configuredBadge"
                        visible: card.configured
                        text: "Configured"
                        tint: AppTheme.success
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.description
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
            AppIconButton {
                objectName: "tokenPageButton"
                text: "Get API Token"
                codePoint: Icons.question
                iconSize: 20
                color: AppTheme.darkTheme.secondaryText
                onClicked: card.controller.openTokenPage(card.provider)
            }
        }

        AppTextField {
            id: mainField
            objectName: "field_" + card.mainKey
            Layout.fillWidth: true
            hint: card.hint
            monospace: true
            obscured: true
            revealed: card.revealed
            copyable: text.length > 0
            text: card.controller.values[card.mainKey] ?? ""
            onEdited: card.controller.setValue(card.mainKey, text)
            onCopyRequested: card.controller.copyValue(card.mainKey)
            // The field's own reveal button flips it; the screen keeps the same state.
            onRevealedChanged: if (revealed !== card.revealed) card.controller.toggleReveal(card.provider)
        }

        // Fly.io
        InfoBox {
            visible: card.provider === "flyio"
            heading: "Token Requirements"
            lines: ["1. Select your organization when creating token",
                    "2. Enable \"Deploy\" permission",
                    "3. Use matching Organization Slug below"]
        }
        KeyField {
            visible: card.provider === "flyio"
            key: "config_flyio_org_slug"
            label: "Organization Slug"
            hint: "personal"
        }

        // Railway
        InfoBox {
            visible: card.provider === "railway"
            heading: "Token Requirements"
            lines: ["1. Create a Team Token (not Account Token)",
                    "2. Go to Team Settings → Tokens",
                    "3. Token must have full access to projects"]
        }

        // OVHcloud
        Choice {
            objectName: "ovhEndpointChoice"
            visible: card.provider === "ovhcloud"
            label: "API Endpoint"
            model: card.controller.ovhEndpointLabels
            currentIndex: card.controller.ovhEndpointIndex
            onChosen: index => card.controller.chooseOvhEndpoint(index)
        }
        Rectangle {
            visible: card.provider === "ovhcloud"
            Layout.fillWidth: true
            implicitHeight: permissions.implicitHeight + 24
            radius: 8
            color: Qt.rgba(0.11, 0.30, 0.85, 0.1)
            border.width: 1
            border.color: Qt.rgba(0.11, 0.30, 0.85, 0.3)
            ColumnLayout {
                id: permissions
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 6
                Label {
                    text: "Required Permissions"
                    color: "white"
                    font.family: AppTheme.darkTheme.bodySmall.font.family
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Label {
                    text: "When creating your token, add these rights:"
                    color: AppTheme.darkTheme.mutedText
                    font: AppTheme.darkTheme.bodySmall.font
                }
                Repeater {
                    model: ["GET", "POST", "PUT", "DELETE"]
                    RowLayout {
                        id: right
                        required property string modelData
                        spacing: 8
                        Rectangle {
                            implicitWidth: 56
                            implicitHeight: 20
                            radius: 4
                            color: AppTheme.darkTheme.background
                            Label {
                                anchors.centerIn: parent
                                text: right.modelData
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: "Noto Sans Mono"
                                font.pixelSize: 11
                            }
                        }
                        Label {
                            text: "/cloud/project/*"
                            color: AppTheme.darkTheme.mutedText
                            font.family: "Noto Sans Mono"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
        KeyField {
            visible: card.provider === "ovhcloud"
            key: "config_ovh_app_secret"
            label: "Application Secret"
            hint: "Enter Application Secret"
            obscured: true
            revealable: false
        }
        KeyField {
            visible: card.provider === "ovhcloud"
            key: "config_ovh_consumer_key"
            label: "Consumer Key"
            hint: "Enter Consumer Key"
            obscured: true
            revealable: false
        }
        KeyField {
            visible: card.provider === "ovhcloud"
            key: "config_ovh_project_id"
            label: "Project ID (Optional)"
            hint: "Auto-detect if empty"
        }

        // Google Cloud
        PrimaryButton {
            objectName: "loginWithGoogleButton"
            visible: card.provider === "gcp"
            Layout.fillWidth: true
            fill: "#4285F4"
            logo: ProviderLogos.logoSource("gcp", "white")
            text: card.controller.gcpLoginText
            busy: card.controller.gcpLoading
            onClicked: card.controller.loginWithGoogle()
        }

        // Amazon
        KeyField {
            visible: card.provider === "aws"
            key: "config_aws_secret_key"
            label: "Secret Access Key"
            hint: "Enter Secret Access Key"
            obscured: true
            revealable: false
        }
        Choice {
            objectName: "awsRegionChoice"
            visible: card.provider === "aws"
            label: "Region"
            model: card.controller.awsRegionLabels
            currentIndex: card.controller.awsRegionIndex
            onChosen: index => card.controller.chooseAwsRegion(index)
        }

        // Microsoft Azure
        ColumnLayout {
            visible: card.provider === "azure"
            Layout.fillWidth: true
            spacing: 8
            PrimaryButton {
                objectName: "loginWithMicrosoftButton"
                Layout.fillWidth: true
                fill: "#0078D4"
                logo: ProviderLogos.logoSource("azure", "white")
                text: card.controller.azureLoginText
                busy: card.controller.azureLoading
                onClicked: card.controller.loginWithMicrosoft()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                OutlinedButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Subscription ID"
                    onClicked: card.controller.openAzureSubscriptions()
                }
                OutlinedButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Tenant ID"
                    onClicked: card.controller.openAzureTenant()
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: "One-click login auto-fills (work/school account).\nOr find IDs manually via the buttons above."
                wrapMode: Text.Wrap
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }
        KeyField {
            visible: card.provider === "azure"
            key: "config_azure_tenant_id"
            label: "Tenant ID"
            hint: "Enter Tenant ID"
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 4
            CardAction {
                objectName: "syncButton"
                text: card.syncText
                codePoint: Icons.cloudUpload
                busyCodePoint: Icons.sync
                tint: AppTheme.darkTheme.accent
                running: card.syncing
                enabled: card.syncEnabled
                onClicked: card.controller.sync(card.provider)
            }
            CardAction {
                objectName: "deleteCloudButton"
                text: card.deleteText
                codePoint: Icons.trash
                tint: AppTheme.warning
                running: card.deleting
                enabled: card.deleteEnabled
                onClicked: card.controller.deleteFromCloud(card.provider)
            }
            CardAction {
                objectName: "clearButton"
                text: "Clear"
                codePoint: Icons.broom
                tint: AppTheme.darkTheme.error
                enabled: card.configured
                onClicked: card.controller.clear(card.provider)
            }
        }
    }
}
