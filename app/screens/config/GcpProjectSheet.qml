pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The Google Cloud project picker: a header, then one row per project (its name, and its
// identifier in grey below); a row closes the sheet with its place in the list.
AppSheet {
    id: sheet

    objectName: "gcpProjectSheet"

    property GcpProjectListModel projects

    readonly property GcpProjectPickerController controller: GcpProjectPickerController {
        routeId: sheet.routeId
        projects: sheet.projects
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 12
        spacing: 12
        Icon {
            codePoint: Icons.googleLogo
            size: 24
            color: "#4285F4"
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: "Select GCP Project"
            color: "white"
            font: AppTheme.darkTheme.titleMedium.font
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: AppTheme.darkTheme.divider
    }

    Repeater {
        model: sheet.controller.projects

        ItemDelegate {
            id: row

            required property int index
            required property string projectId
            required property string name

            objectName: "gcpProject_" + projectId
            Layout.fillWidth: true
            leftPadding: 24
            rightPadding: 24
            Accessible.name: name
            onClicked: sheet.controller.choose(index)

            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font: AppTheme.darkTheme.bodyLarge.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.projectId
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
        }
    }
}
