pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The deploy wizard: one scrolling page with every choice and the deploy button at its end.
AppPage {
    id: page

    objectName: "testDeployScreen"
    title: "Deploy OpenClaw"
    showBack: false

    readonly property TestDeployController controller: TestDeployController {
        routeId: page.routeId
    }
    readonly property color accent: AppTheme.darkTheme.accent
    readonly property color tint: Qt.rgba(accent.r, accent.g, accent.b, 0.1)
    // The progress and error boxes open just above the deploy button the user pressed: while one
    // comes, goes or takes the other's place, the page keeps its end in view.
    readonly property string statusBoxes: (controller.isDeploying ? "progress" : "") + (controller.hasError ? "error" : "")
    onStatusBoxesChanged: {
        scroller.keepEnd = statusBoxes.length > 0
        if (scroller.keepEnd)
            scroller.showEnd()
    }

    header: AppBar {
        title: page.title
        leading: AppIconButton {
            objectName: "deployClose"
            anchors.verticalCenter: parent.verticalCenter
            text: "Close"
            codePoint: Icons.close
            color: AppTheme.darkTheme.appBarForeground
            onClicked: page.controller.close()
        }
    }

    component SectionTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: 16
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.darkTheme.titleMedium.color
        font: AppTheme.darkTheme.titleMedium.font
        Accessible.role: QtConstants.headingRole
    }

    // A stacked card of the method and provider lists: its leading item, name and detail, and
    // the selection mark at its end. An unavailable one is dimmed and takes no taps.
    component ChoiceCard: Rectangle {
        id: card
        required property string choiceId
        required property string name
        required property string detail
        required property bool available
        required property bool selected
        property bool boldName: false
        default property alias leadingContent: leadingSlot.data
        signal chosen()

        Layout.fillWidth: true
        implicitHeight: Math.max(64, cardRow.implicitHeight + 24)
        radius: 12
        opacity: available ? 1 : 0.4
        color: selected ? page.tint : AppTheme.darkTheme.surface
        border.width: selected ? 2 : 1
        border.color: selected ? page.accent : AppTheme.darkTheme.border
        Accessible.role: Accessible.RadioButton
        Accessible.name: name
        Accessible.description: detail
        Accessible.checked: selected

        RowLayout {
            id: cardRow
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            spacing: 12
            Item {
                id: leadingSlot
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: card.selected && !card.boldName ? page.accent : "white"
                    font.family: AppTheme.darkTheme.bodyLarge.font.family
                    font.pixelSize: 15
                    font.bold: card.boldName || card.selected
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
            SelectionMark { visible: card.selected }
        }
        MouseArea {
            anchors.fill: parent
            enabled: card.available
            onClicked: card.chosen()
        }
    }

    component SelectionMark: Icon {
        codePoint: Icons.checkCircle
        filled: true
        size: 20
        color: page.accent
    }

    Flickable {
        id: scroller
        objectName: "deployScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        property bool keepEnd: false
        function showEnd() {
            contentY = Math.max(0, contentHeight - height)
        }
        onContentHeightChanged: if (keepEnd) showEnd()
        onMovementStarted: keepEnd = false

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2 // centred in a wide window
            y: 16
            width: Math.min(scroller.width - 48, 720)
            spacing: 8

            // Sign-in banner: the deploy action signs in by itself.
            Rectangle {
                objectName: "deploySignInBanner"
                visible: !page.controller.signedIn
                Layout.fillWidth: true
                implicitHeight: bannerRow.implicitHeight + 24
                radius: 12
                color: Qt.rgba(0.13, 0.59, 0.95, 0.15)
                border.color: Qt.rgba(0.13, 0.59, 0.95, 0.5)
                RowLayout {
                    id: bannerRow
                    anchors { fill: parent; margins: 12 }
                    spacing: 12
                    Icon { codePoint: Icons.info; size: 20; color: "#2196F3" }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: "Not signed in - Will auto sign in when deploying"
                        wrapMode: Text.Wrap
                        color: "#90CAF9"
                        font: AppTheme.darkTheme.bodyMedium.font
                    }
                }
            }

            SectionTitle { text: "App" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: page.controller.appTypes
                    delegate: Rectangle {
                        id: appTile
                        required property string choiceId
                        required property string name
                        required property string detail
                        required property int codePoint
                        required property bool available
                        required property bool selected
                        objectName: "appType_" + choiceId
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 112
                        radius: 12
                        opacity: available ? 1 : 0.4
                        color: selected ? page.tint : AppTheme.darkTheme.surface
                        border.width: selected ? 2 : 1
                        border.color: selected ? page.accent : AppTheme.darkTheme.border
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: name
                        Accessible.checked: selected
                        ColumnLayout {
                            anchors.centerIn: parent
                            width: parent.width - 16
                            spacing: 4
                            Icon {
                                Layout.alignment: Qt.AlignHCenter
                                codePoint: appTile.codePoint
                                size: 28
                                color: appTile.selected ? page.accent : "white"
                            }
                            Label {
                                Layout.fillWidth: true
                                text: appTile.name
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                color: appTile.selected ? page.accent : "white"
                                font: AppTheme.darkTheme.titleMedium.font
                            }
                            Label {
                                Layout.fillWidth: true
                                text: appTile.detail
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                color: AppTheme.darkTheme.secondaryText
                                font: AppTheme.darkTheme.bodySmall.font
                            }
                        }
                        SelectionMark {
                            visible: appTile.selected
                            anchors { top: parent.top; right: parent.right; margins: 6 }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: appTile.available
                            onClicked: page.controller.toggleAppType(appTile.choiceId)
                        }
                    }
                }
            }

            SectionTitle { text: "Deployment Method" }
            Repeater {
                model: page.controller.methods
                delegate: ChoiceCard {
                    id: methodCard
                    required property string emoji
                    objectName: "method_" + choiceId
                    onChosen: page.controller.chooseMethod(choiceId)
                    Text {
                        text: methodCard.emoji
                        textFormat: Text.PlainText
                        font: AppTheme.emojiFont(24)
                    }
                }
            }

            SectionTitle { text: "Instance Name" }
            AppTextField {
                objectName: "deployName"
                Layout.fillWidth: true
                hint: "Enter a name for your OpenClaw"
                text: page.controller.name
                readOnly: page.controller.isDeploying
                onEdited: page.controller.name = text
            }

            SectionTitle { text: "Cloud Provider" }
            Repeater {
                model: page.controller.providers
                delegate: ChoiceCard {
                    id: providerCard
                    required property color tint
                    required property string logo
                    objectName: "provider_" + choiceId
                    boldName: true
                    onChosen: page.controller.chooseProvider(choiceId)
                    // The logo in the provider's colour on a backdrop of the same colour.
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 10
                        color: Qt.rgba(providerCard.tint.r, providerCard.tint.g, providerCard.tint.b, 0.15)
                        Image {
                            objectName: "providerLogo"
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            sourceSize.width: 24
                            sourceSize.height: 24
                            source: ProviderLogos.logoSource(providerCard.logo, providerCard.tint)
                        }
                    }
                }
            }

            SectionTitle { text: "Server Plan" }
            Repeater {
                model: page.controller.plans
                delegate: Rectangle {
                    id: planRow
                    required property string choiceId
                    required property string name
                    required property string detail
                    required property bool selected
                    objectName: "plan_" + choiceId
                    Layout.fillWidth: true
                    implicitHeight: 52
                    radius: 12
                    color: selected ? page.tint : AppTheme.darkTheme.surface
                    border.width: selected ? 2 : 1
                    border.color: selected ? page.accent : AppTheme.darkTheme.border
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: name + " " + detail
                    Accessible.checked: selected
                    RowLayout {
                        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                        spacing: 12
                        Icon {
                            codePoint: planRow.selected ? Icons.checkCircle : Icons.circle
                            filled: planRow.selected
                            size: 20
                            color: planRow.selected ? page.accent : AppTheme.darkTheme.secondaryText
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: planRow.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font: AppTheme.darkTheme.bodyLarge.font
                        }
                        Label {
                            text: planRow.detail
                            textFormat: Text.PlainText
                            color: planRow.selected ? page.accent : AppTheme.darkTheme.secondaryText
                            font.family: AppTheme.darkTheme.bodyLarge.font.family
                            font.pixelSize: 15
                            font.bold: true
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.controller.choosePlan(planRow.choiceId)
                    }
                }
            }

            SectionTitle { text: "Region" }
            AppComboBox {
                objectName: "deployRegion"
                Layout.fillWidth: true
                model: page.controller.regions
                textRole: "name"
                currentIndex: page.controller.regionIndex
                enabled: !page.controller.isDeploying
                onActivated: index => page.controller.chooseRegion(index)
            }

            RowLayout {
                Layout.topMargin: 16
                spacing: 8
                Icon { codePoint: Icons.cloud; size: 20; color: page.accent }
                Label {
                    text: "Chat & Media Storage"
                    color: AppTheme.darkTheme.titleMedium.color
                    font: AppTheme.darkTheme.titleMedium.font
                    Accessible.role: QtConstants.headingRole
                }
                Label {
                    text: "(Optional)"
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodyMedium.font
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: "Mount cloud storage for persistent chat history that survives reboots."
                wrapMode: Text.Wrap
                color: AppTheme.darkTheme.secondaryText
                font: AppTheme.darkTheme.bodySmall.font
            }
            AppComboBox {
                id: storageBox
                objectName: "deployStorage"
                visible: page.controller.hasStorageChoices
                Layout.fillWidth: true
                model: page.controller.storageChoices
                textRole: "name"
                valueRole: "emoji"
                emoji: currentIndex < 0 ? "" : currentValue
                displayText: currentIndex < 0 ? "No persistent storage" : currentText
                currentIndex: page.controller.storageIndex
                enabled: !page.controller.isDeploying
                onActivated: index => page.controller.chooseStorage(index)
                delegate: AppComboItem {
                    required property int index
                    required property var model
                    objectName: "storageChoice_" + index
                    width: storageBox.width
                    text: model.name
                    emoji: model.emoji
                    codePoint: model.codePoint
                    font: storageBox.font
                    highlighted: storageBox.highlightedIndex === index
                }
            }
            RowLayout {
                objectName: "deployRcloneLine"
                visible: page.controller.hasStorageChoices && page.controller.storageChosen
                spacing: 6
                Icon { codePoint: Icons.checkCircle; size: 16; color: AppTheme.success }
                Label {
                    text: "Cloud storage will be mounted at deploy time via rclone."
                    color: AppTheme.success
                    font: AppTheme.darkTheme.bodySmall.font
                }
            }
            Rectangle {
                id: configureStorage
                objectName: "deployConfigureStorage"
                visible: !page.controller.hasStorageChoices
                Layout.fillWidth: true
                implicitHeight: 56
                radius: 12
                color: AppTheme.darkTheme.surface
                border.color: AppTheme.darkTheme.border
                Accessible.role: Accessible.Button
                Accessible.name: "Configure cloud storage first"
                RowLayout {
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                    spacing: 12
                    Icon { codePoint: Icons.plusCircle; size: 20; color: page.accent }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: "Configure cloud storage first"
                        elide: Text.ElideRight
                        color: "white"
                        font: AppTheme.darkTheme.bodyLarge.font
                    }
                    // caret-left / caret-right: towards the reading direction.
                    Icon {
                        codePoint: configureStorage.LayoutMirroring.enabled ? Icons.caretLeft : Icons.caretRight
                        size: 18
                        color: AppTheme.darkTheme.secondaryText
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.controller.openStorageScreen()
                }
            }

            Rectangle {
                id: errorBox
                objectName: "deployError"
                visible: page.controller.hasError
                // A deployment the backend took is news to heed, not a failure.
                readonly property color tone: page.controller.accepted ? AppTheme.warning : AppTheme.errorBox
                Layout.fillWidth: true
                Layout.topMargin: 16
                implicitHeight: errorColumn.implicitHeight + 24
                radius: 12
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.5)
                RowLayout {
                    anchors { fill: parent; margins: 12 }
                    spacing: 12
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        codePoint: page.controller.accepted ? Icons.info : Icons.warningCircle
                        size: 20
                        color: errorBox.tone
                    }
                    ColumnLayout {
                        id: errorColumn
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            objectName: "deployErrorText"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: page.controller.error
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: errorBox.tone
                            font: AppTheme.darkTheme.bodyMedium.font
                        }
                        // What the client said, for whoever reports it.
                        Label {
                            objectName: "deployErrorDetail"
                            visible: text.length > 0
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: page.controller.errorDetail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: AppTheme.darkTheme.mutedText
                            font.family: AppTheme.darkTheme.bodySmall.font.family
                            font.pixelSize: 11
                        }
                        Label {
                            text: "Long press to copy"
                            color: errorBox.tone
                            font: AppTheme.darkTheme.bodySmall.font
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onPressAndHold: page.controller.copyError()
                }
            }

            RowLayout {
                objectName: "deployProgress"
                visible: page.controller.isDeploying
                Layout.topMargin: 16
                spacing: 12
                Spinner {
                    implicitWidth: 20
                    implicitHeight: 20
                    color: page.accent
                }
                ColumnLayout {
                    spacing: 2
                    Label {
                        text: "Deploying..."
                        color: page.accent
                        font.family: AppTheme.darkTheme.bodyLarge.font.family
                        font.pixelSize: 15
                        font.bold: true
                    }
                    Label {
                        objectName: "deployStatus"
                        visible: text.length > 0
                        text: page.controller.deployStatus
                        textFormat: Text.PlainText
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                }
            }

            PrimaryButton {
                objectName: "wizardDeployButton"
                Layout.fillWidth: true
                Layout.topMargin: 16
                implicitHeight: 56
                text: page.controller.deployLabel
                codePoint: page.controller.accepted ? Icons.arrowLeft : Icons.cloudUpload
                fill: page.controller.isDeploying ? Qt.rgba(page.accent.r, page.accent.g, page.accent.b, 0.3) : page.accent
                onClicked: page.controller.deploy()
            }
        }
    }
}
