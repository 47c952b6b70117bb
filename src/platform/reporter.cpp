/*
 * Turns each reporting call into a Report and hands it straight to the sink, while ReportLog
 * writes a Report as one line of tab-separated fields. Reporter keeps nothing but the sink, and
 * ReportLog opens its file anew for each line, so neither has anything to flush or close.
 */
#include "platform/reporter.h"

#include <algorithm>
#include <fstream>

namespace pb {
namespace {

std::string joined(std::initializer_list<std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) {
    // Empty words leave no double space: "a", "" and "b" give "a b".
    if (!text.empty() && !word.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace

void Reporter::startWebAnalytics(std::string_view trackingId, std::string_view appName,
                                 std::string_view version, std::string_view packageId) {
  sink({kStart, "analytics", joined({appName, version, packageId, trackingId})});
}

void Reporter::webEvent(std::string_view category, std::string_view label) {
  sink({"analytics", std::string(category), std::string(label)});
}

void Reporter::startAppAnalytics() { sink({kStart, "app"}); }

void Reporter::appEvent(std::string_view first, std::string_view second, std::string_view text) {
  sink({"app", std::string(text), joined({first, second})});
}

void Reporter::startSocial() { sink({kStart, "social"}); }

void Reporter::nativeHook(std::string_view name) { sink({"native", std::string(name)}); }

void ReportLog::add(const Report& report, double unixSeconds) const {
  std::string line = std::to_string(static_cast<long long>(unixSeconds)) + '\t' + std::string(report.kind) +
                     '\t' + report.name + '\t' + report.label;
  // Done before the line's own end is added, so a line break inside a label cannot split the
  // report.
  std::ranges::replace(line, '\n', ' ');
  line += '\n';

  std::error_code error;
  // Before the first report there is no file, so the size gives an error and the append below
  // creates it.
  if (const std::uintmax_t size = std::filesystem::file_size(file, error);
      !error && size + line.size() > limit) {
    std::filesystem::rename(file, file.string() + ".old", error);
    // If the full file cannot be moved away, the report is dropped rather than letting the file
    // outgrow its limit.
    if (error) return;
  }
  std::ofstream(file, std::ios::app) << line;
}

}  // namespace pb
