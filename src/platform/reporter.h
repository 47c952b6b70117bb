#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/services.h"

namespace pb {

/// Something that the game told the world outside.
struct Report {
  std::string_view kind;
  std::string name;
  std::string label{};
};

/// Stands in for the analytics and social services and the native hooks: each call becomes a Report, and
/// nothing leaves the machine.
class Reporter final : public Reporting {
 public:
  using Sink = std::function<void(const Report&)>;

  /// The kind of the reports that only say that a service was started.
  static constexpr std::string_view kStart = "start";

  explicit Reporter(Sink destination) : sink(std::move(destination)) {}

  void startWebAnalytics(std::string_view trackingId, std::string_view appName, std::string_view version,
                         std::string_view packageId) override;
  void webEvent(std::string_view category, std::string_view label) override;
  void startAppAnalytics() override;
  void appEvent(std::string_view first, std::string_view second, std::string_view text) override;
  void startSocial() override;
  void nativeHook(std::string_view name) override;

 private:
  Sink sink;
};

/// One line for each report. A full file becomes FILE.old, so there are never more than two.
class ReportLog {
 public:
  explicit ReportLog(std::filesystem::path logFile, std::uintmax_t bytesPerFile = 256 * 1024)
      : file(std::move(logFile)), limit(bytesPerFile) {}

  void add(const Report& report, double unixSeconds) const;

 private:
  std::filesystem::path file;
  std::uintmax_t limit;
};

}  // namespace pb
