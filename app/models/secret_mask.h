// How much of a secret a mask may keep.
#pragma once

namespace trelmane::models {

// The masks keep eight characters of a secret (its first and last four). Up to this length that is
// half the secret or more, so a secret this short is masked whole.
inline constexpr int kShortSecretLength = 16;

} // namespace trelmane::models
