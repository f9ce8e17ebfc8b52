// Every message the credentials screen shows: its text, colour, icon and how long it stays.
// The snack bar draws the text in the tone's colour for the duration.
#pragma once

#include "navigation/snack_bar.h"

#include <QString>

namespace trelmane::services {
class ApiError;
}

namespace trelmane::screens::config {

struct ConfigMessage {
  // green, red, orange, blue, grey, and the snack bar's own colour
  enum class Tone { success, failure, warning, info, neutral, plain };

  QString text;
  Tone tone = Tone::plain;
  int icon = 0; // a Phosphor code point; 0 for none
  int durationMs = kDefaultDurationMs;
  bool floating = false;

  static constexpr int kDefaultDurationMs = 4000;

  navigation::SnackBar snackBar() const;

  // The table, by action.
  static ConfigMessage saved();
  static ConfigMessage saveFailed(const QString &error);
  static ConfigMessage tokenCopied();
  static ConfigMessage cleared(const QString &provider);
  static ConfigMessage nothingToSync();
  static ConfigMessage signInToSync();
  static ConfigMessage cardSynced(const QString &provider);
  static ConfigMessage cardSyncFailed(const QString &provider, const QString &reason);
  static ConfigMessage signInToDelete();
  static ConfigMessage cardDeleted(const QString &provider);
  static ConfigMessage cardNotInCloud(const QString &provider);
  static ConfigMessage cardDeleteFailed(const QString &provider, const QString &reason);
  static ConfigMessage signInToSyncAll();
  static ConfigMessage syncedAll(int count);
  static ConfigMessage syncAllFailed(const QString &reason);
  static ConfigMessage signInToLoad();
  static ConfigMessage loadedFromCloud();
  static ConfigMessage loadFailed(const QString &reason);
  static ConfigMessage signInToDeleteAll();
  static ConfigMessage nothingToDelete();
  static ConfigMessage deletedAll(int count);
  static ConfigMessage deleteAllFailed(int deleted, const QString &reason);
  static ConfigMessage azureFilled();
  static ConfigMessage azureFailed();
  static ConfigMessage noGcpProjects();
  static ConfigMessage gcpFailed(const QString &reason);
  static ConfigMessage projectChosen(const QString &name);
  static ConfigMessage cannotOpen(const QString &address);
  static ConfigMessage openFailed(const QString &address);

  friend bool operator==(const ConfigMessage &, const ConfigMessage &) = default;
};

// Why a backend request failed, for the user: no connection, a sign-in the backend refused,
// nothing there, or the backend's own failure.
QString failureReason(const services::ApiError &error);

// The text of a localised key in the current language, English when no language is set yet.
QString translated(const char *key);

} // namespace trelmane::screens::config
