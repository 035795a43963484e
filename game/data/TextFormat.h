#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One argument of a composite format ("{0}", "{1:D2}").
struct FormatArg {
  std::variant<int64_t, double, std::string> value;

  FormatArg(int v) : value(int64_t(v)) {}
  FormatArg(int64_t v) : value(v) {}
  FormatArg(double v) : value(v) {}
  FormatArg(float v) : value(double(v)) {}
  FormatArg(const char* v) : value(std::string(v)) {}
  FormatArg(std::string v) : value(std::move(v)) {}
};

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
// Formats: D<n> and X<n> for integers, F<n> and N<n> for numbers, none for the plain text.
// None, with the reason in `error`, when the text or an item is malformed.
std::optional<std::string> FormatComposite(std::string_view format, const std::vector<FormatArg>& args,
                                           std::string* error = nullptr);
