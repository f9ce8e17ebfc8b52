# The credentials tab: every cloud provider's fields, their autosave and the cloud sync.
target_sources(trelmane_screens PRIVATE
  config/config_actions.cpp config/config_actions.h
  config/config_form.cpp config/config_form.h
  config/config_message.cpp config/config_message.h
  config/config_screen_controller.cpp config/config_screen_controller.h
  config/config_tables.cpp config/config_tables.h
  config/gcp_project_picker_controller.cpp config/gcp_project_picker_controller.h
  config/gcp_project_list_model.cpp config/gcp_project_list_model.h
  config/ovh_endpoint_detector.cpp config/ovh_endpoint_detector.h
  config/provider_card_model.cpp config/provider_card_model.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  config/CloudSyncSection.qml
  config/ConfigBody.qml
  config/ConfigFooter.qml
  config/ConfigHeader.qml
  config/ConfigListParts.qml
  config/ConfigSaveButton.qml
  config/ConfigScreen.qml
  config/ConfigStoreBanner.qml
  config/GcpProjectSheet.qml
  config/ProviderCard.qml
)
