pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// A claw being deployed: the deploy time, the percentage bar, the current step, one segment per
// step, the last log lines with "View All", and the cancel button (two confirmations).
ColumnLayout {
    id: view

    required property clawCard card
    required property ClawsScreenController controller

    spacing: 10

    // Nothing from the tracker yet.
    ColumnLayout {
        visible: !view.card.hasProgress
        Layout.fillWidth: true
        spacing: 8
        LinearProgress {
            Layout.fillWidth: true
            indeterminate: true
        }
        RowLayout {
            spacing: 8
            Spinner {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Label {
                text: Localizations.current.translate("card.configuringServer")
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }
    }

    ColumnLayout {
        visible: view.card.hasProgress
        Layout.fillWidth: true
        spacing: 10

        RowLayout {
            visible: view.card.deployTime.length > 0
            spacing: 6
            Icon {
                codePoint: Icons.clock
                size: 14
                color: AppTheme.darkTheme.secondaryText
            }
            Label {
                objectName: "deployTime"
                text: view.card.deployTime
                textFormat: Text.PlainText
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }

        LinearProgress {
            objectName: "provisionBar"
            Layout.fillWidth: true
            value: view.card.percent / 100
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Spinner {
                objectName: "provisionSpinner"
                visible: !view.card.failed
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Icon {
                visible: view.card.failed
                codePoint: Icons.closeCircle
                size: 16
                color: AppTheme.darkTheme.accent
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: view.card.stepText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: view.card.failed ? AppTheme.darkTheme.accent : "white"
                font: AppTheme.darkTheme.bodyMedium.font
            }
            Label {
                objectName: "provisionPercent"
                text: view.card.percentText
                textFormat: Text.PlainText
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: view.card.segments
                Rectangle {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: 4
                    radius: 2
                    color: modelData === "done" ? AppTheme.success : modelData === "active" ? AppTheme.darkTheme.accent : AppTheme.darkTheme.background
                }
            }
        }

        ClawLogPreview {
            Layout.fillWidth: true
            card: view.card
            controller: view.controller
        }
    }

    OutlinedButton {
        objectName: "cancelDeployButton_" + view.card.clawId
        Layout.fillWidth: true
        busy: view.card.cancelling
        text: view.card.cancelText
        codePoint: Icons.trash
        textColor: AppTheme.darkTheme.accent
        borderColor: AppTheme.darkTheme.accent
        onClicked: view.controller.cancelDeployment(view.card.clawId)
    }
}
