pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The last lines of a claw's deployment log, with "View All" for the whole log: on a claw being
// deployed, and on one whose deployment failed.
Rectangle {
    id: preview

    required property clawCard card
    required property ClawsScreenController controller
    // Names the View All button with the claw's id: a failed deployment's has its own.
    property string viewAllPrefix: "viewAllLogs_"

    implicitHeight: logs.implicitHeight + 20
    radius: 8
    color: AppTheme.darkTheme.background

    ColumnLayout {
        id: logs
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Icon {
                codePoint: Icons.terminal
                size: 14
                color: AppTheme.darkTheme.secondaryText
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: Localizations.current.translate("card.deployLogs")
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
            TextButton {
                objectName: preview.viewAllPrefix + preview.card.clawId
                text: Localizations.current.translate("card.viewAll")
                onClicked: preview.controller.openLogs(preview.card.clawId)
            }
        }
        Label {
            visible: preview.card.logLines.length === 0
            text: Localizations.current.translate("card.collectingLogs")
            color: AppTheme.darkTheme.mutedText
            font.family: "Noto Sans Mono"
            font.pixelSize: 11
        }
        Repeater {
            model: preview.card.logLines
            Label {
                required property string modelData
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.darkTheme.secondaryText
                font.family: "Noto Sans Mono"
                font.pixelSize: 11
            }
        }
    }
}
