#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace pb::bench {

template <class Work>
double millisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double quantile(std::vector<double> samples, double share) {
  const auto place =
      samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

/// Takes turns between two measurements, so that whatever else the machine does falls on both alike, and
/// gives the ratio of their medians.
template <class Ours, class Bare>
double ratioSideBySide(int rounds, Ours ours, Bare bare) {
  std::vector<double> oursTimes, bareTimes;
  for (int round = 0; round < rounds; ++round) {
    oursTimes.push_back(ours());
    bareTimes.push_back(bare());
  }
  return quantile(oursTimes, 0.5) / quantile(bareTimes, 0.5);
}

}  // namespace pb::bench
