pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The AI models page: which vendor is the default, and each vendor's keys and model.
AppPage {
    id: page

    readonly property AIConfigController controller: AIConfigController {}

    objectName: "aiConfigScreen"
    title: Localizations.current.translate("aiConfig.title")

    Spinner {
        objectName: "aiLoading"
        anchors.centerIn: parent
        width: AppTheme.loadingSpinnerSize
        height: AppTheme.loadingSpinnerSize
        visible: page.controller.loading
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: !page.controller.loading
        contentWidth: width
        contentHeight: column.implicitHeight + 72
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2 // centred in a wide window
            y: 24
            width: Math.min(flick.width - 48, 800)
            spacing: 16

            ColumnLayout {
                spacing: 4
                Label {
                    text: Localizations.current.translate("aiConfig.subtitle")
                    color: "white"
                    font.family: AppTheme.darkTheme.titleLarge.font.family
                    font.pixelSize: 18
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: Localizations.current.translate("aiConfig.subtitleDesc")
                    wrapMode: Text.Wrap
                    color: AppTheme.darkTheme.secondaryText
                    font: AppTheme.darkTheme.bodyMedium.font
                }
            }

            Banner {
                objectName: "aiStoreErrorBanner"
                Layout.fillWidth: true
                visible: page.controller.storeErrorText.length > 0
                tint: AppTheme.darkTheme.accent
                codePoint: Icons.warningCircle
                text: page.controller.storeErrorText
            }
            TextButton {
                objectName: "aiRetryLoad"
                visible: page.controller.storeErrorText.length > 0
                text: Localizations.current.translate("common.tryAgain")
                onClicked: page.controller.retryLoad()
            }

            AppCard {
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8
                    Label {
                        text: Localizations.current.translate("aiConfig.defaultProvider")
                        color: "white"
                        font: AppTheme.darkTheme.titleMedium.font
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: Localizations.current.translate("aiConfig.defaultProviderDesc")
                        wrapMode: Text.Wrap
                        color: AppTheme.darkTheme.secondaryText
                        font: AppTheme.darkTheme.bodySmall.font
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: page.controller.vendors
                            AbstractButton {
                                id: tile
                                required property int index
                                required property string vendorId
                                required property string label
                                required property int glyph
                                required property bool active
                                required property bool configured

                                readonly property color accent: AppTheme.darkTheme.accent

                                objectName: "vendorTile_" + vendorId
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: 64
                                hoverEnabled: true
                                Accessible.name: label
                                Accessible.checked: active
                                onClicked: page.controller.setActiveProvider(index)

                                background: Rectangle {
                                    radius: 10
                                    color: tile.active ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.12) : "transparent"
                                    border.width: tile.active ? 1.5 : 1
                                    border.color: tile.active ? tile.accent : AppTheme.darkTheme.border
                                }
                                contentItem: ColumnLayout {
                                    spacing: 4
                                    RowLayout {
                                        Layout.alignment: Qt.AlignHCenter
                                        Layout.maximumWidth: tile.width - 12
                                        spacing: 6
                                        Icon {
                                            codePoint: tile.glyph
                                            size: 18
                                            color: tile.active ? tile.accent : AppTheme.darkTheme.secondaryText
                                        }
                                        Label {
                                            Layout.fillWidth: true
                                            horizontalAlignment: Text.AlignLeft
                                            text: tile.label
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            color: tile.active ? tile.accent : AppTheme.darkTheme.secondaryText
                                            font.family: AppTheme.darkTheme.bodyMedium.font.family
                                            font.pixelSize: 14
                                            font.weight: tile.active ? Font.DemiBold : Font.Normal
                                        }
                                    }
                                    Rectangle {
                                        objectName: "configuredDot"
                                        Layout.alignment: Qt.AlignHCenter
                                        visible: tile.configured
                                        width: 6
                                        height: 6
                                        radius: 3
                                        color: AppTheme.success
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: page.controller.vendors
                VendorCard {
                    Layout.fillWidth: true
                    controller: page.controller
                }
            }
        }
    }
}
