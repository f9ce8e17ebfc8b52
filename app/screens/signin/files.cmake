# The Google and Microsoft sign-in dialogs and the Azure subscription sheet.
target_sources(trelmane_screens PRIVATE
  signin/sign_in_dialog_controller.cpp signin/sign_in_dialog_controller.h
  signin/subscription_list_model.cpp signin/subscription_list_model.h
  signin/subscription_picker_controller.cpp signin/subscription_picker_controller.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  signin/AzureLoginDialog.qml
  signin/AzureSubscriptionSheet.qml
  signin/GoogleAuthDialog.qml
  signin/SignInDialog.qml
)
