import QtQuick
import QtQuick.Controls
import Trelmane.Core
import Trelmane.Screens
import Trelmane.Widgets

// The settings tab, and the page the deploy wizard opens (asPage: with a back button): the AI
// entry, the fourteen provider cards, Cloud Sync and the security note. Save shows while an
// edit is not saved yet.
AppPage {
    id: screen

    objectName: "configScreen"

    property bool asPage: false

    readonly property ConfigScreenController controller: ConfigScreenController {}

    title: Localizations.current.translate("config.title")
    showBack: asPage
    // Made only when needed, so the first frame draws none of their texts.
    actions: [
        Loader {
            id: saveLoader
            visible: active
            active: screen.controller.hasChanges
            onActiveChanged: screen.load(saveLoader, "ConfigSaveButton.qml")
        }
    ]

    function load(loader: Loader, file: string) {
        if (loader.active && !loader.item)
            loader.setSource(Qt.resolvedUrl(file), { controller: screen.controller })
    }

    BusyIndicator {
        objectName: "configLoading"
        anchors.centerIn: parent
        visible: screen.controller.loading
        running: visible
    }

    Loader {
        id: bannerLoader
        anchors { top: parent.top; topMargin: active ? 16 : 0; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 32, 760)
        visible: active
        active: !screen.controller.loading && screen.controller.storeErrorKey.length > 0
        onActiveChanged: screen.load(bannerLoader, "ConfigStoreBanner.qml")
    }

    Loader {
        id: bodyLoader
        anchors {
            top: bannerLoader.active ? bannerLoader.bottom : parent.top
            topMargin: bannerLoader.active ? 12 : 0
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        active: !screen.controller.loading
        onActiveChanged: screen.load(bodyLoader, "ConfigBody.qml")
    }

    Component.onCompleted: {
        load(saveLoader, "ConfigSaveButton.qml")
        load(bannerLoader, "ConfigStoreBanner.qml")
        load(bodyLoader, "ConfigBody.qml")
    }
}
