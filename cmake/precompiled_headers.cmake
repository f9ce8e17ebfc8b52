# The Qt, QCoro and standard headers that most of the app's files include, parsed once: reading
# them each time made a third of a file's compile time. The app's own headers stay out, so
# changing one rebuilds only the files that include it.
#
# trelmane_core builds them (the first of the app's libraries, it sees every header listed); the
# libraries compiled with what it shows its users take them from it. GCC uses the result only
# where the Qt modules' macros match, and says so with -Winvalid-pch otherwise.
set(TRELMANE_PRECOMPILED_HEADERS
  <algorithm> <chrono> <functional> <memory> <optional> <vector>
  <QAbstractListModel> <QByteArray> <QColor> <QDateTime> <QHash> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QJsonValue> <QList> <QLoggingCategory> <QNetworkAccessManager> <QNetworkReply>
  <QObject> <QPointer> <QQmlEngine> <QString> <QStringList> <QTimer> <QUrl>
  <QtQml/qqmlregistration.h>
  <QCoroTask> <QCoroSignal> <QCoroTimer> <QCoroNetworkReply>)
set(TRELMANE_PRECOMPILED_HEADERS_OWNER trelmane_core)

target_precompile_headers(${TRELMANE_PRECOMPILED_HEADERS_OWNER} PRIVATE ${TRELMANE_PRECOMPILED_HEADERS})

# Has `target` compile with the shared precompiled headers.
function(trelmane_use_precompiled_headers target)
  get_target_property(type ${target} TYPE)
  if(target STREQUAL TRELMANE_PRECOMPILED_HEADERS_OWNER OR type STREQUAL INTERFACE_LIBRARY)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${TRELMANE_PRECOMPILED_HEADERS_OWNER})
endfunction()
