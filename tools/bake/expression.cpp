/*
 * Evaluates arithmetic by recursive descent, computing while it reads. sum calls product and
 * product calls factor, which makes *, / and % bind tighter than + and -; factor returns to sum
 * for brackets and arguments. The methods share `rest`, the unread end of the expression, and each
 * takes what it has read off its front, so the order of calls is the order of reading.
 */
#include "bake/expression.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "runtime/random.h"

namespace pb::bake {
namespace {

class Parser {
 public:
  Parser(std::string_view expression, const Variables& known) : whole(expression), variables(known) {}

  double all() {
    const double value = sum();
    skipBlanks();
    // sum stops at the first thing it can't use: in "1 2" it returns 1 and leaves the 2 to be
    // reported here.
    if (!rest.empty()) fail("unexpected '" + std::string(rest) + "'");
    // Division by zero isn't caught where it happens but shows up here as an infinity or NaN.
    if (!std::isfinite(value)) fail("no finite value");
    return value;
  }

 private:
  double sum() {
    // The loop groups from the left: 7-2-1 is 5-1, so 4. Recursion on the right side would give 6.
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        // fmod takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('+')) return factor();
    if (take('(')) return argument(')');
    if (rest.empty() || !(std::isalpha(static_cast<unsigned char>(rest[0])) || rest[0] == '_')) {
      return number();
    }
    const std::string name = word();
    // A bracket after the name decides for a function, so a variable may be called min as well.
    if (take('(')) return call(name);
    const auto variable = variables.find(name);
    if (variable == variables.end()) fail("unknown variable '" + name + "'");
    // The variable's text is an expression of its own: 1+2 times 2 gives 6, not 5. It is evaluated
    // without variables, so it can't refer to others or to itself.
    return evaluate(variable->second);
  }

  double call(const std::string& name) {
    if (name == "min" || name == "max") {
      // Both calls move `rest`, so they need statements of their own; C++ doesn't fix the order in
      // which arguments of one call are evaluated.
      const double first = argument(',');
      const double second = argument(')');
      return name == "min" ? std::min(first, second) : std::max(first, second);
    }
    const double value = argument(')');
    if (name == "sin") return std::sin(radians(value));
    if (name == "cos") return std::cos(radians(value));
    if (name == "floor") return std::floor(value);
    if (name == "abs") return std::abs(value);
    // Adding 0.0 turns -0.0 into 0.0, so that equal values hand Random the same bits.
    if (name == "rand") return Random(std::bit_cast<std::uint64_t>(value + 0.0)).real();
    fail("unknown function '" + name + "'");
  }

  double argument(char end) {
    const double value = sum();
    if (!take(end)) fail(std::string("missing '") + end + "'");
    return value;
  }

  double number() {
    double value = 0;
    // from_chars accepts neither leading blanks nor a plus sign; factor has consumed both by now.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) fail("missing number");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  std::string word() {
    std::string letters;
    while (!rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) || rest[0] == '_')) {
      letters += rest[0];
      rest.remove_prefix(1);
    }
    return letters;
  }

  bool take(char wanted) {
    skipBlanks();
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // When nothing but blanks is left the search returns npos, and removing more than the size would
  // be undefined.
  void skipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

  [[noreturn]] void fail(const std::string& problem) const {
    throw std::invalid_argument(problem + " in '" + std::string(whole) + "'");
  }

  std::string_view whole;
  // Initialised from `whole`, which must therefore stay declared before it.
  std::string_view rest = whole;
  const Variables& variables;
};

}  // namespace

double evaluate(std::string_view expression, const Variables& variables) {
  return Parser(expression, variables).all();
}

}  // namespace pb::bake
