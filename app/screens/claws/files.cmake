# The claws tab: the fleet's cards, provisioning, logs and a claw's model picker.
target_sources(trelmane_screens PRIVATE
  claws/claw_addresses.cpp claws/claw_addresses.h
  claws/claw_card.cpp claws/claw_card.h
  claws/claws_failure.cpp claws/claws_failure.h
  claws/claw_list_model.cpp claws/claw_list_model.h
  claws/claw_log_list_model.cpp claws/claw_log_list_model.h
  claws/claw_logs_controller.cpp claws/claw_logs_controller.h
  claws/lifecycle_claws.cpp claws/lifecycle_claws.h
  claws/claws_screen_controller.cpp claws/claws_screen_controller.h
  claws/model_picker_controller.cpp claws/model_picker_controller.h
  claws/picker_row_model.cpp claws/picker_row_model.h
  claws/status_badge_controller.cpp claws/status_badge_controller.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  claws/ClawCard.qml
  claws/ClawDeletingDialog.qml
  claws/ClawListHeader.qml
  claws/ClawLogPreview.qml
  claws/ClawLogsSheet.qml
  claws/ClawsScreen.qml
  claws/EntryCard.qml
  claws/EntryCards.qml
  claws/ModelPickerSheet.qml
  claws/ProvisioningView.qml
  claws/StatusBadge.qml
)
