// One claw as the backend describes it: a hosted OpenClaw gateway on a cloud provider. Read
// from the fleet reply with fromJson (strict types: one wrong member fails the record), never
// changed afterwards.
#pragma once

#include "core/ordered_json.h"
#include "models/chat_claw.h"
#include "models/plan_specs.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace trelmane::models {

enum class ClawStatus { running, configuring, stopped, error, unknown };

// "running"; "configuring", "starting", "initializing"; "stopped", "off"; "error"; any case.
ClawStatus clawStatusFromText(const std::optional<QString> &text);
QString clawStatusName(ClawStatus status);

struct Claw {
  QString id;
  QString name = QStringLiteral("OpenClaw Instance");
  QString provider = QStringLiteral("hetzner");
  ClawStatus status = ClawStatus::unknown;
  QString planId;
  std::optional<QString> ipAddress;
  std::optional<QDateTime> createdAt;
  std::optional<QDateTime> expiresAt;
  qint64 cpu = 0;
  qint64 memory = 0;
  qint64 storage = 0;
  // What the card shows of the size: each part as the backend states it, else as the deploy
  // wizard's table states the provider's plan, else as the plan rules give it; absent when
  // nothing states it. Not written by toJson.
  ServerSize size;
  std::optional<QString> region;
  std::optional<QString> subdomain;
  std::optional<QString> gatewayToken;
  std::optional<QJsonObject> metadata;
  std::optional<QList<QJsonObject>> provisionLogs;
  bool gatewayReady = false;
  bool sslReady = false;
  bool storageMountEnabled = false;

  // Throws RecordError for a record that breaks a type rule or has no text "id".
  static Claw fromJson(const QJsonObject &json);
  // The size that the plan identifier alone gives.
  static PlanSpecs _parsePlanSpecs(const QString &planId) { return parsePlanSpecs(planId); }

  // Fifteen members in a fixed order; absent values as null; no logs and no readiness flags.
  core::OrderedJson toJson() const;

  // Where the gateway answers on the provider itself.
  std::optional<QString> providerUrl() const;
  // Where the chat and the gateway page reach the gateway.
  std::optional<QString> gatewayUrl() const;
  // Both a hosted address and a distinct platform address are worth showing.
  bool hasDualUrls() const;
  QString displayPlan() const { return planId.toUpper(); }

  ChatClaw toChatClaw() const { return {id, name, gatewayUrl(), gatewayToken}; }
};

// The backend's host and subdomain are outside input, and the gateway token travels to where they
// point: a host counts as a platform's only when it is a bare host name that is the domain itself
// or ends in "." + the domain, and a subdomain only when it is one DNS label (letters, digits and
// inner hyphens, 1 to 63 characters).
bool isUnderDomain(const QString &host, const QString &domain);
bool isDnsLabel(const QString &label);
// Platforms whose public address is the one the gateway answers at (Render, Northflank, Vercel
// Sandbox, Cloudflare Workers).
bool isOnDirectPlatform(const QString &host);
// Platforms that also give the claw a public address of their own beside the hosted one
// (Railway, Fly.io, exe.dev).
bool isOnDualPlatform(const QString &host);

// The fleet reply's records in order; one that cannot be read fails them all (RecordError).
QList<Claw> clawsFromJson(const QList<QJsonObject> &objects);

// Debug form: the record's JSON with its gateway token left out.
QDebug operator<<(QDebug debug, const Claw &claw);

} // namespace trelmane::models
