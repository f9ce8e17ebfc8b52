pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// "Select Subscription": one row per Azure subscription, its name over its id in monospace;
// the list scrolls beyond 40 % of the window's height.
AppSheet {
    id: sheet

    objectName: "azureSubscriptionSheet"

    property var subscriptions: []

    readonly property SubscriptionPickerController controller: SubscriptionPickerController {
        routeId: sheet.routeId
        subscriptions: sheet.subscriptions
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        spacing: 12
        Icon { codePoint: Icons.cloud; size: 24; color: "#0078D4" }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: "Select Subscription"
            color: "white"
            font.family: AppTheme.darkTheme.bodyLarge.font.family
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.darkTheme.divider
    }

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, (sheet.parent ? sheet.parent.height : 600) * 0.4)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.controller.model

        delegate: ItemDelegate {
            id: row

            required property int index
            required property string displayName
            required property string subscriptionId

            objectName: "subscriptionRow_" + index
            width: ListView.view.width
            implicitHeight: 64
            leftPadding: 16
            rightPadding: 16
            Accessible.name: displayName
            onClicked: sheet.controller.choose(index)

            contentItem: RowLayout {
                spacing: 16
                Icon { codePoint: Icons.key; size: 22; color: "#0078D4" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 16
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.subscriptionId
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: AppTheme.darkTheme.secondaryText
                        font.family: "monospace"
                        font.pixelSize: 13
                    }
                }
            }
        }
    }
}
