# The AI providers screen: vendors, their keys and the key dialog.
target_sources(trelmane_screens PRIVATE
  ai/ai_config_controller.cpp ai/ai_config_controller.h
  ai/ai_list_models.cpp ai/ai_list_models.h
  ai/api_key_form_controller.cpp ai/api_key_form_controller.h
  ai/vendor_presentation.cpp ai/vendor_presentation.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  ai/AIConfigScreen.qml
  ai/ApiKeyDialog.qml
  ai/VendorCard.qml
)
