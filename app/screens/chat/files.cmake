# The chat page: its controller, the message list and the Markdown its bubbles draw.
target_sources(trelmane_screens PRIVATE
  chat/chat_controller.cpp chat/chat_controller.h
  chat/chat_image_provider.cpp chat/chat_image_provider.h
  chat/chat_markdown.cpp chat/chat_markdown.h
  chat/chat_markdown_style.cpp chat/chat_markdown_style.h
  chat/chat_message_list_model.cpp chat/chat_message_list_model.h
  chat/chat_selection.cpp chat/chat_selection.h
  chat/chat_shown_text.cpp chat/chat_shown_text.h
  chat/styled_markdown.cpp chat/styled_markdown.h
)
qt_target_qml_sources(trelmane_screens QML_FILES
  chat/ChatBubble.qml
  chat/ChatScreen.qml
  chat/TypingDots.qml
)
