/*
 * Rewrites markup in one pass from left to right: plain characters are copied with their line
 * number, while braces, loops and tables are handled by a method that returns the position after
 * them. Loop bodies, table bodies, attributes and the insides of braces go through the same expand
 * again, so these can nest. The tables are shared with the caller and outlast the call. Because
 * the pass runs in order, a table has to be defined before the loop that names it.
 */
#include "bake/expand.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "bake/source.h"

namespace pb::bake {
namespace {

// Checked before any round is built, so a mistyped bound gives an error rather than a huge list.
constexpr double kMostRepeats = 100'000;

std::vector<std::string> cellsOf(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> cells;
  // std::quoted lets a cell in double quotes hold blanks: a "b c" 3 gives the three cells a, b c
  // and 3.
  for (std::string cell; in >> std::quoted(cell);) cells.push_back(cell);
  return cells;
}

class Expander {
 public:
  Expander(const Markup& markup, Tables& known) : source(markup), tables(known) {}

  void expand(std::size_t at, std::size_t end, const Variables& variables, Markup& out) {
    while (at < end) {
      if (source.text[at] == '{') {
        at = substitute(at, end, variables, out);
      } else if (source.opens(at, "for")) {
        at = repeat(source.tagAt(at), variables, out);
      } else if (source.opens(at, "table")) {
        at = define(source.tagAt(at), variables);
      } else {
        out.append(source.between(at, at + 1), source.lines[at]);
        ++at;
      }
    }
  }

 private:
  Markup expanded(std::size_t begin, std::size_t end, const Variables& variables) {
    Markup out{source.file};
    expand(begin, end, variables, out);
    return out;
  }

  std::string attribute(const Tag& tag, std::string_view name, const Variables& variables) {
    const std::string_view value = source.required(tag, name);
    // The value is a view into source.text, so the distance between the pointers is its position
    // there. Expanding by position keeps the right line for errors, but the tag must come from
    // `source` and not from another Markup.
    const std::size_t begin = value.data() - source.text.data();
    return expanded(begin, begin + value.size(), variables).text;
  }

  double number(std::size_t at, std::string_view expression, const Variables& variables) const {
    try {
      return evaluate(expression, variables);
    } catch (const std::invalid_argument& problem) {
      // evaluate knows nothing of files, so its message gets the file and line here.
      source.fail(at, problem.what());
    }
  }

  std::size_t substitute(std::size_t at, std::size_t end, const Variables& variables, Markup& out) {
    std::size_t close = at;
    // Counts nested braces, so that in {{n}+1} the first closing brace doesn't end the outer pair.
    for (int depth = 1; depth > 0;) {
      if (++close == end) source.fail(at, "{ is never closed");
      depth += (source.text[close] == '{') - (source.text[close] == '}');
    }
    // Inner braces are filled in first: with n as 2, {{n}+1} becomes 2+1 and then 3. With kind as
    // a, {{kind}} becomes the name a, which is then looked up itself.
    std::string value = expanded(at + 1, close, variables).text;
    // An exact name yields its text unchanged, so it needn't be a number. With blanks around it,
    // as in { n }, it isn't found here and has to evaluate to a number.
    if (const auto variable = variables.find(value); variable != variables.end()) {
      value = variable->second;
    } else if (value.find(':') != std::string::npos) {
      value = "{" + value + "}";  // The body of a style sheet's rule.
    } else {
      value = numberText(number(at, value, variables));
    }
    out.append(value, source.lines[at]);
    return close + 1;
  }

  std::size_t repeat(const Tag& tag, const Variables& variables, Markup& out) {
    const Tag closing = source.closing(tag);
    for (Variables& round : rounds(tag, variables)) {
      // insert leaves existing keys alone, so the round's own values must be there before the
      // outer ones are added.
      round.insert(variables.begin(), variables.end());  // Keeps the inner of two with one name.
      expand(tag.end, closing.begin, round, out);
    }
    return closing.end;
  }

  std::vector<Variables> rounds(const Tag& tag, const Variables& variables) {
    if (tag.attributes.contains("each")) {
      const std::string id = attribute(tag, "each", variables);
      if (!tables.contains(id)) source.fail(tag.begin, "unknown table '" + id + "'");
      // Returns a copy, since repeat adds the outer variables to each row and the stored table
      // must stay as it was.
      return tables.at(id);
    }
    const std::string name = attribute(tag, "var", variables);
    const double from = number(tag.begin, attribute(tag, "from", variables), variables);
    const double to = number(tag.begin, attribute(tag, "to", variables), variables);
    if (to - from > kMostRepeats) source.fail(tag.begin, "too many repeats");
    std::vector<Variables> all;
    // Both bounds are included: 1 to 3 gives 1, 2, 3, and 0.5 to 2 gives 0.5 and 1.5. With `to`
    // below `from` there are no rounds.
    for (int count = 0; count <= to - from; ++count) all.push_back({{name, numberText(from + count)}});
    return all;
  }

  std::size_t define(const Tag& tag, const Variables& variables) {
    const Tag closing = source.closing(tag);
    const std::vector<std::string> columns = cellsOf(attribute(tag, "columns", variables));
    const Markup body = expanded(tag.end, closing.begin, variables);
    std::vector<Variables> rows;
    for (std::size_t at = 0, end = 0; at < body.text.size(); at = end + 1) {
      // The last line may lack a newline; find then returns npos, which is cut to the end of the
      // text.
      end = std::min(body.text.find('\n', at), body.text.size());
      const std::vector<std::string> cells = cellsOf(body.between(at, end));
      if (cells.empty()) continue;
      if (cells.size() != columns.size()) {
        // The body kept the line numbers of the source, so the error points at the row itself.
        body.fail(at,
                  std::to_string(cells.size()) + " cells for " + std::to_string(columns.size()) + " columns");
      }
      // Rows count from 0, without blank lines. A column named index replaces this value.
      Variables row{{"index", std::to_string(rows.size())}};
      for (std::size_t column = 0; column < columns.size(); ++column) row[columns[column]] = cells[column];
      rows.push_back(std::move(row));
    }
    // A later table with the same id replaces the earlier one.
    tables[attribute(tag, "id", variables)] = std::move(rows);
    return closing.end;
  }

  const Markup& source;
  Tables& tables;
};

}  // namespace

Markup expand(const Markup& source, Tables& tables) {
  Markup out{source.file};
  Expander(source, tables).expand(0, source.text.size(), {}, out);
  return out;
}

}  // namespace pb::bake
