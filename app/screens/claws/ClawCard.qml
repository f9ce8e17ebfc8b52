pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// One claw: the header (provider logo on its tile, name, plan, status), then either the
// provisioning view or the sizes, the model selector, the apply button, the addresses, the
// storage row and the actions its status allows. Every action goes to the screen's controller.
AppCard {
    id: card

    required property clawCard card
    required property ClawsScreenController controller

    objectName: "clawCard_" + card.card.clawId
    borderColor: card.card.provisioning ? AppTheme.darkTheme.accent : AppTheme.darkTheme.border
    borderWidth: card.card.provisioning ? 2 : 1

    component ActionButton: AbstractButton {
        id: action
        property int codePoint
        property color tint
        // Its request is under way: a spinner leads the label, and taps do nothing.
        property bool busy: false
        enabled: !busy
        implicitHeight: 36
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        leftPadding: 12
        rightPadding: 12
        hoverEnabled: true
        focusPolicy: QtConstants.tabFocus
        Accessible.name: text
        background: Rectangle {
            radius: 8
            color: Qt.rgba(action.tint.r, action.tint.g, action.tint.b, action.hovered ? 0.18 : 0.1)
        }
        contentItem: Row {
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !action.busy
                codePoint: action.codePoint
                size: 16
                color: action.tint
            }
            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                visible: action.busy
                width: 16
                height: 16
                color: action.tint
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: action.text
                textFormat: Text.PlainText
                color: action.tint
                font: AppTheme.darkTheme.labelLarge.font
            }
        }
    }

    component Spec: RowLayout {
        property int codePoint
        property string text
        // A size nothing states is left out.
        visible: text.length > 0
        Layout.fillWidth: true
        spacing: 6
        Icon {
            codePoint: parent.codePoint
            size: 16
            color: AppTheme.darkTheme.secondaryText
        }
        Label {
            text: parent.text
            textFormat: Text.PlainText
            color: AppTheme.darkTheme.secondaryText
            font: AppTheme.darkTheme.bodySmall.font
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        // Header.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                objectName: "providerTile"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 10
                color: Qt.rgba(card.card.providerColor.r, card.card.providerColor.g, card.card.providerColor.b, 0.15)
                Image {
                    objectName: "providerLogo"
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    sourceSize.width: 26
                    sourceSize.height: 26
                    source: ProviderLogos.logoSource(card.card.providerLogo, card.card.providerColor)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.card.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font: AppTheme.darkTheme.titleMedium.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.card.plan
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
            StatusBadge {
                status: card.card.status
            }
        }

        // Made only while the claw is provisioning. A Repeater, not a Loader: a Loader cannot
        // make this file's bound components.
        Repeater {
            id: provisioning
            // Passed on by name: inside the view, "card" is its own property.
            readonly property clawCard shownCard: card.card
            readonly property ClawsScreenController shownController: card.controller
            model: card.card.provisioning ? 1 : 0
            ProvisioningView {
                Layout.fillWidth: true
                card: provisioning.shownCard
                controller: provisioning.shownController
            }
        }

        // The sizes, the model, the addresses, the storage and the actions: made only for a
        // claw that is not provisioning, each part only while its status offers it.
        Repeater {
            model: card.card.provisioning ? 0 : 1
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    visible: card.card.cpuText.length + card.card.memoryText.length + card.card.storageText.length > 0
                    Spec { codePoint: Icons.cpu; text: card.card.cpuText }
                    Spec { codePoint: Icons.memory; text: card.card.memoryText }
                    Spec { codePoint: Icons.hardDrive; text: card.card.storageText }
                }

                // Why the deployment failed, and the end of its log: kept for as long as the claw
                // is listed.
                Repeater {
                    model: card.card.deployFailed ? 1 : 0
                    ColumnLayout {
                        id: failure
                        // Passed on by name: inside the preview, "card" is its own property.
                        readonly property clawCard shownCard: card.card
                        readonly property ClawsScreenController shownController: card.controller
                        objectName: "deployFailure_" + card.card.clawId
                        Layout.fillWidth: true
                        spacing: 8
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Icon {
                                Layout.alignment: Qt.AlignTop
                                codePoint: Icons.closeCircle
                                size: 16
                                color: AppTheme.darkTheme.accent
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: Localizations.current.translate("provision.failed")
                                    wrapMode: Text.Wrap
                                    color: AppTheme.darkTheme.accent
                                    font: AppTheme.darkTheme.bodyMedium.font
                                }
                                Label {
                                    objectName: "failureReason_" + card.card.clawId
                                    visible: text.length > 0
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: card.card.failureReason
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: AppTheme.darkTheme.secondaryText
                                    font: AppTheme.darkTheme.bodySmall.font
                                }
                            }
                        }
                        ClawLogPreview {
                            Layout.fillWidth: true
                            card: failure.shownCard
                            controller: failure.shownController
                            viewAllPrefix: "failedLogs_"
                        }
                    }
                }

                // The model this claw's agent uses; a tap opens the picker.
                AbstractButton {
                    id: selector
                    objectName: "modelSelector_" + card.card.clawId
                    Layout.fillWidth: true
                    implicitHeight: 40
                    hoverEnabled: true
                    focusPolicy: QtConstants.tabFocus
                    Accessible.name: card.card.modelText
                    onClicked: card.controller.openModelPicker(card.card.clawId)
                    readonly property color tint: card.card.modelConfigured ? card.card.modelColor : AppTheme.darkTheme.secondaryText
                    leftPadding: 12
                    rightPadding: 12
                    background: Rectangle {
                        radius: 8
                        color: card.card.modelConfigured ? Qt.rgba(selector.tint.r, selector.tint.g, selector.tint.b, 0.08) : AppTheme.darkTheme.background
                        border.width: 1
                        border.color: card.card.modelConfigured ? Qt.rgba(selector.tint.r, selector.tint.g, selector.tint.b, 0.25) : AppTheme.darkTheme.border
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Icon {
                            codePoint: Icons.brain
                            size: 16
                            color: selector.tint
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: card.card.modelText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: selector.tint
                            font: AppTheme.darkTheme.bodyMedium.font
                        }
                        Repeater {
                            model: card.card.customModel ? 1 : 0
                            PillBadge {
                                text: Localizations.current.translate("aiConfig.custom")
                                tint: card.card.modelColor
                            }
                        }
                        Icon {
                            codePoint: Icons.caretDown
                            size: 14
                            color: AppTheme.darkTheme.mutedText
                        }
                    }
                }

                Repeater {
                    model: card.card.showApply ? 1 : 0
                    OutlinedButton {
                        objectName: "applyConfig_" + card.card.clawId
                        busy: card.card.syncing
                        Layout.fillWidth: true
                        text: card.card.applyText
                        codePoint: Icons.sync
                        textColor: AppTheme.darkTheme.accent
                        borderColor: AppTheme.darkTheme.accent
                        onClicked: card.controller.applyConfig(card.card.clawId)
                    }
                }

                Repeater {
                    model: card.card.addresses
                    RowLayout {
                        id: address
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: address.modelData.label.length > 0 ? 1 : 0
                            PillBadge {
                                text: address.modelData.label
                                tint: address.modelData.highlighted ? AppTheme.darkTheme.accent : AppTheme.darkTheme.secondaryText
                            }
                        }
                        AppIconButton {
                            objectName: "openAddress_" + card.card.clawId + "_" + address.index
                            text: address.modelData.text
                            codePoint: Icons.globe
                            iconSize: 18
                            color: AppTheme.darkTheme.accent
                            enabled: address.modelData.canOpen
                            onClicked: card.controller.openAddress(card.card.clawId, address.index)
                        }
                        AbstractButton {
                            objectName: "copyAddress_" + card.card.clawId + "_" + address.index
                            Layout.fillWidth: true
                            implicitHeight: 32
                            Accessible.name: address.modelData.text
                            onClicked: card.controller.copyAddress(card.card.clawId, address.index)
                            contentItem: RowLayout {
                                spacing: 6
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: address.modelData.text
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: address.modelData.highlighted ? "white" : AppTheme.darkTheme.secondaryText
                                    font.family: "Noto Sans Mono"
                                    font.pixelSize: 12
                                }
                                Icon {
                                    codePoint: Icons.copy
                                    size: 14
                                    color: AppTheme.darkTheme.mutedText
                                }
                            }
                        }
                    }
                }

                // Storage mounted into the running claw.
                Repeater {
                    model: card.card.showStorage ? 1 : 0
                    Rectangle {
                        id: storageRow
                        Layout.fillWidth: true
                        implicitHeight: 52
                        radius: 8
                        readonly property color tint: card.card.mounted ? AppTheme.success : AppTheme.darkTheme.secondaryText
                        color: card.card.mounted ? Qt.rgba(0.3, 0.69, 0.31, 0.08) : AppTheme.darkTheme.background
                        border.width: 1
                        border.color: card.card.mounted ? Qt.rgba(0.3, 0.69, 0.31, 0.3) : AppTheme.darkTheme.border
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 8
                            spacing: 10
                            Icon {
                                codePoint: Icons.hardDrive
                                filled: card.card.mounted
                                size: 20
                                color: storageRow.tint
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: Localizations.current.translate("cloudStorage.persistentStorage")
                                    elide: Text.ElideRight
                                    color: "white"
                                    font: AppTheme.darkTheme.bodyMedium.font
                                }
                                Label {
                                    objectName: "mountState_" + card.card.clawId
                                    text: "● " + Localizations.current.translate(card.card.mounted ? "cloudStorage.mounted" : "cloudStorage.notMounted")
                                    textFormat: Text.PlainText
                                    color: card.card.mounted ? AppTheme.success : AppTheme.darkTheme.secondaryText
                                    font: AppTheme.darkTheme.bodySmall.font
                                }
                            }
                            Repeater {
                                model: card.card.mounting ? 1 : 0
                                Spinner {
                                    objectName: "mountBusy_" + card.card.clawId
                                    Layout.preferredWidth: 20
                                    Layout.preferredHeight: 20
                                    Layout.rightMargin: 8
                                    color: card.card.mounted ? AppTheme.darkTheme.accent : "#FFC107"
                                }
                            }
                            TextButton {
                                objectName: (card.card.mounted ? "unmountButton_" : "mountButton_") + card.card.clawId
                                visible: !card.card.mounting
                                text: Localizations.current.translate(card.card.mounted ? "cloudStorage.unmount" : "cloudStorage.mount")
                                textColor: card.card.mounted ? AppTheme.darkTheme.accent : "#FFC107"
                                onClicked: card.card.mounted ? card.controller.unmountStorage(card.card.clawId)
                                                             : card.controller.mountStorage(card.card.clawId)
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: card.card.canStart ? 1 : 0
                        ActionButton {
                            objectName: "startButton_" + card.card.clawId
                            text: card.card.startText
                            busy: card.card.starting
                            codePoint: Icons.play
                            tint: AppTheme.success
                            onClicked: card.controller.startClaw(card.card.clawId)
                        }
                    }
                    Repeater {
                        model: card.card.canStop ? 1 : 0
                        ActionButton {
                            objectName: "stopButton_" + card.card.clawId
                            text: card.card.stopText
                            busy: card.card.stopping
                            codePoint: Icons.stop
                            tint: AppTheme.warning
                            onClicked: card.controller.stopClaw(card.card.clawId)
                        }
                    }
                    Repeater {
                        model: card.card.canStop ? 1 : 0
                        ActionButton {
                            objectName: "gatewayButton_" + card.card.clawId
                            text: Localizations.current.translate("card.gateway")
                            codePoint: Icons.chat
                            tint: AppTheme.darkTheme.accent
                            onClicked: card.controller.openGateway(card.card.clawId)
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    ActionButton {
                        objectName: "deleteButton_" + card.card.clawId
                        text: Localizations.current.translate("claws.delete")
                        codePoint: Icons.trash
                        tint: AppTheme.darkTheme.accent
                        onClicked: card.controller.deleteClaw(card.card.clawId)
                    }
                }
            }
        }
    }
}
