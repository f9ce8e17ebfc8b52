// The figure a benchmark prints of its runs: the middle one, which a stray slow run leaves alone.
#pragma once

#include <algorithm>
#include <vector>

namespace trelmane::bench {

template <class T>
T median(std::vector<T> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace trelmane::bench
