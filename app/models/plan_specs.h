// A server's size from its plan identifier alone, for claw records that do not carry it: an
// ordered list of rules covering the plans of every provider the deploy wizard offers.
#pragma once

#include <QString>

namespace trelmane::models {

struct PlanSpecs {
  qint64 cpu = 0;     // processor count
  qint64 memory = 0;  // GB
  qint64 storage = 0; // GB of disk
  friend bool operator==(const PlanSpecs &, const PlanSpecs &) = default;
};

// The first rule that fits decides; a plan no rule knows gives 0 / 0 / 0. Never fails.
PlanSpecs parsePlanSpecs(const QString &planId);

} // namespace trelmane::models
