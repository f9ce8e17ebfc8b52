# The account tab and the page that links the guest to Google.
target_sources(trelmane_screens PRIVATE
  account/account_controller.cpp account/account_controller.h
  account/link_account_controller.cpp account/link_account_controller.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  account/AccountBody.qml
  account/AccountScreen.qml
  account/GoogleMark.qml
  account/LinkAccountScreen.qml
)
