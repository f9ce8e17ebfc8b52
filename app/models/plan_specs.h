// A server's size from its plan identifier alone, for claw records that do not carry it: an
// ordered list of rules covering the plans of every provider the deploy wizard offers.
#pragma once

#include <QString>

#include <optional>

namespace trelmane::models {

struct PlanSpecs {
  qint64 cpu = 0;     // processor count
  qint64 memory = 0;  // GB
  qint64 storage = 0; // GB of disk
  friend bool operator==(const PlanSpecs &, const PlanSpecs &) = default;
};

// The first rule that fits decides; a plan no rule knows gives 0 / 0 / 0. Never fails.
PlanSpecs parsePlanSpecs(const QString &planId);

// What is known of a server's size, each part absent when nothing states it.
struct ServerSize {
  std::optional<double> cpu; // processors; 0.5 for half of one
  std::optional<qint64> memoryMb;
  std::optional<qint64> storageGb;
  friend bool operator==(const ServerSize &, const ServerSize &) = default;
};

// The size of a provider's plan: the processors and memory the deploy wizard's table states for
// it ("16 CPU / 32GB RAM", "0.5 CPU / 512MB RAM", "2GB RAM"), the rest from the rules above,
// whose 0 states nothing. Plan identifiers mean different sizes at different providers
// ("standard"), so the table is read for the provider's own plan.
ServerSize planSize(const QString &provider, const QString &planId);

} // namespace trelmane::models
