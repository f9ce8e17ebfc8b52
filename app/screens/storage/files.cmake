# The cloud storage screen: remotes, their sheet and the mount section.
target_sources(trelmane_screens PRIVATE
  storage/cloud_storage_controller.cpp storage/cloud_storage_controller.h
  storage/follow_save.cpp storage/follow_save.h
  storage/remote_form_controller.cpp storage/remote_form_controller.h
  storage/remote_form_models.cpp storage/remote_form_models.h
  storage/remote_list_model.cpp storage/remote_list_model.h
  storage/storage_kinds.cpp storage/storage_kinds.h
  storage/storage_texts.cpp storage/storage_texts.h
  storage/time_ago.cpp storage/time_ago.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  storage/Banner.qml
  storage/CloudStorageScreen.qml
  storage/KindTile.qml
  storage/MountSection.qml
  storage/RemoteCard.qml
  storage/RemoteFieldInput.qml
  storage/RemoteSheet.qml
)
