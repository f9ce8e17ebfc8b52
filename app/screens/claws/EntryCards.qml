pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelmane.Core
import Trelmane.Screens

// The AI and cloud storage entry cards, above the fleet and in its empty state.
ColumnLayout {
    id: cards

    required property ClawsScreenController controller

    spacing: 12

    EntryCard {
        Layout.fillWidth: true
        objectName: "aiEntryCard"
        title: Localizations.current.translate("aiConfig.title")
        subtitle: cards.controller.aiSubtitle
        active: cards.controller.aiConfigured
        tint: cards.controller.aiConfigured ? cards.controller.aiColor : AppTheme.darkTheme.accent
        codePoint: Icons.brain
        noteCodePoint: cards.controller.aiConfigured ? 0 : Icons.warning
        subtitleColor: cards.controller.aiConfigured ? cards.controller.aiColor : "#FFC107"
        onClicked: cards.controller.openAIConfig()
    }
    EntryCard {
        Layout.fillWidth: true
        objectName: "storageEntryCard"
        title: Localizations.current.translate("cloudStorage.title")
        subtitle: cards.controller.storageSubtitle
        active: cards.controller.storageConfigured
        tint: "#4FC3F7"
        codePoint: Icons.cloud
        noteCodePoint: cards.controller.storageConfigured ? 0 : Icons.cloud
        subtitleColor: cards.controller.storageConfigured ? "#4FC3F7" : AppTheme.darkTheme.secondaryText
        onClicked: cards.controller.openCloudStorage()
    }
}
