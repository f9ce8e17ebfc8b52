import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelmane
import Trelmane.Core
import Trelmane.Screens

// The application root: always dark, in the resolved language, laid out right to left where
// the language is written so, with the main navigation as its home.
Control {
    id: root

    objectName: "trelmaneApp"

    readonly property GatewayFlows gatewayFlows: GatewayFlows {} // serves the claw card's gateway, mount and unmount
    locale: Qt.locale(App.localeTag) // qmllint disable type
    font: AppTheme.defaultFont

    Material.theme: Material.Dark
    Material.accent: AppTheme.darkTheme.accent
    Material.primary: AppTheme.darkTheme.accent
    Material.background: AppTheme.darkTheme.surface
    Material.foreground: AppTheme.darkTheme.onSurface

    LayoutMirroring.enabled: App.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    background: Rectangle {
        color: AppTheme.darkTheme.background
        Behavior on color { ColorAnimation { duration: App.themeAnimationDuration } }
    }

    contentItem: WindowLayers {}
}
