# A claw's gateway: the dialogs, the choice of page or chat, and mounting storage.
target_sources(trelmane_screens PRIVATE
  gateway/gateway_address.cpp gateway/gateway_address.h
  gateway/gateway_dialog_controller.cpp gateway/gateway_dialog_controller.h
  gateway/gateway_flows.cpp gateway/gateway_flows.h
  gateway/mount_picker_controller.cpp gateway/mount_picker_controller.h
  gateway/mount_remote_list_model.cpp gateway/mount_remote_list_model.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  gateway/GatewayChooserSheet.qml
  gateway/GatewayDialog.qml
  gateway/GatewayOptionTile.qml
  gateway/MountPickerSheet.qml
)
