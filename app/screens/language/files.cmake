# The language chip and its sheet.
target_sources(trelmane_screens PRIVATE
  language/language_list_model.cpp language/language_list_model.h
  language/language_selector_controller.cpp language/language_selector_controller.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  language/LanguageSelector.qml
  language/LanguageSheet.qml
)
