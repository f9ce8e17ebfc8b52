# The deploy wizard and the deployment that outlives its page.
target_sources(trelmane_screens PRIVATE
  deploy/deploy_action.cpp deploy/deploy_action.h
  deploy/deploy_choice_model.cpp deploy/deploy_choice_model.h
  deploy/test_deploy_controller.cpp deploy/test_deploy_controller.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  deploy/ApiTokenDialog.qml
  deploy/TestDeployScreen.qml
)
