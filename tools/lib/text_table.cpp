// Text-table sources: parsing, checks and the fixed-size table image.
#include <map>

#include "tool_lib.h"

namespace tool {

// Walks each conversion in printf's order: flags, width, precision, length, letter. For "%5.1f" it
// passes '5', '.', '1' and stops on 'f', and the whole piece is stored. After a failure `specs`
// holds the conversions found before the bad one.
bool printf_conversions(std::string_view fmt, std::vector<std::string>& specs, std::string& error) {
  specs.clear();
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%') continue;
    const std::size_t start = i++;
    // `i` rests on the second '%', and the loop's own step passes it, so "100%%" yields no
    // conversion.
    if (i < fmt.size() && fmt[i] == '%') continue;
    while (i < fmt.size() && std::string_view("-+ 0#").find(fmt[i]) != std::string_view::npos) ++i;
    if (i < fmt.size() && fmt[i] == '*') {
      ++i;
    } else {
      while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') ++i;
    }
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      if (i < fmt.size() && fmt[i] == '*') {
        ++i;
      } else {
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') ++i;
      }
    }
    while (i < fmt.size() && std::string_view("hlLqjzt").find(fmt[i]) != std::string_view::npos) ++i;
    if (i >= fmt.size()) {
      error = "unfinished conversion '" + std::string(fmt.substr(start)) + "' (write %% for a percent sign)";
      return false;
    }
    // The letters taken are those printf_signature can sort into a kind; others, such as 'n' and
    // 'p', are refused. A letter added here needs its kind there too, or it counts as an integer.
    if (std::string_view("diuxXocsfFeEgG").find(fmt[i]) == std::string_view::npos) {
      error =
          "unknown conversion '" + std::string(fmt.substr(start, i + 1 - start)) + "' (write %% for a percent sign)";
      return false;
    }
    specs.emplace_back(fmt.substr(start, i + 1 - start));
  }
  return true;
}

// Flags and written widths leave no trace, so "%d" and "%02d" both give "i" and a translation may
// format a number in its own way. "%-*.*f" gives "**f", because each star takes an argument of its
// own before the value.
std::string printf_signature(const std::vector<std::string>& specs) {
  std::string sig;
  for (const std::string& s : specs) {
    // Runs between the '%' and the closing letter; printf_conversions stores at least these two
    // characters, so back() below has something to read.
    for (std::size_t k = 1; k + 1 < s.size(); ++k)
      if (s[k] == '*') sig += '*';
    const char c = s.back();
    if (c == 's') {
      sig += 's';
    } else if (std::string_view("fFeEgG").find(c) != std::string_view::npos) {
      sig += 'f';
    } else {
      sig += 'i';
    }
  }
  return sig;
}

namespace {

// Entries that the game copies into fixed-width tables (at start-up, on
// entering the learned-score viewer and the replay): each must fit its
// table's text width, so that no copy cuts it.
struct WidthLimit {
  // Both ends of the range are included, and max_bytes counts bytes of the CP932 text, not
  // characters.
  int first, last, max_bytes;
  const char* table;
};
// The array size must follow the number of rows. With a row too few, the unset last element would
// be all zeros and would match entry 0 with a limit of 0 bytes. The order is free, since
// line_parse tries every row; the ranges do not overlap, so at most one applies to an entry.
constexpr std::array<WidthLimit, 16> width_limits{{
    {213, 218, 6, "tournament names"},
    {219, 224, 2, "short tournament names"},
    {3638, 3674, 10, "ability names"},
    {3675, 3721, 20, "prefecture names"},
    {3722, 3731, 20, "newspaper words"},
    {3732, 3753, 30, "action names"},
    {3754, 3773, 20, "frame captions"},
    {12096, 12115, 18, "withdrawal reasons"},
    {12011, 12014, 50, "posture labels"},
    {12015, 12016, 2, "belt labels"},
    {12017, 12021, 8, "formation labels"},
    {12022, 12026, 8, "charge aim labels"},
    {12027, 12030, 8, "charge power labels"},
    {12031, 12035, 8, "score labels"},
    {12036, 12057, 8, "action labels"},
    {12069, 12087, 30, "replay event texts"},
}};

std::string join_specs(const std::vector<std::string>& specs) {
  if (specs.empty()) return "none";
  std::string out;
  for (const std::string& s : specs) out += (out.empty() ? "" : " ") + s;
  return out;
}

// Parses one source line into `e`; returns an error message or "".
std::string line_parse(std::string_view line, TextEntry& e) {
  // Only the first tab separates; later ones belong to the text. An empty text after the tab is
  // accepted.
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return "expected '<entry number><TAB><text>'";
  const std::string_view num = line.substr(0, tab);
  // Six digits at most keep the sum below within an int: the largest is 999999, which the range
  // check then refuses.
  if (num.empty() || num.size() > 6) return "bad entry number '" + std::string(num) + "'";
  int n = 0;
  for (char c : num) {
    if (c < '0' || c > '9') return "bad entry number '" + std::string(num) + "'";
    n = n * 10 + (c - '0');
  }
  if (n >= text_entry_count)
    return "entry number " + std::to_string(n) + " outside 0.." + std::to_string(text_entry_count - 1);
  e.number = n;
  e.utf8 = std::string(line.substr(tab + 1));
  if (!cp932_from_utf8(e.utf8, e.cp932)) return "entry " + std::to_string(n) + " does not convert to CP932";
  // One byte of the 200 stays free for the closing NUL that text_table_image relies on.
  if (e.cp932.size() > text_entry_bytes - 1)
    return "entry " + std::to_string(n) + " is " + std::to_string(e.cp932.size()) + " bytes in CP932 (at most " +
           std::to_string(text_entry_bytes - 1) + ")";
  // The narrower limit comes on top of the general one: entry 213 may hold 6 bytes, three kanji,
  // although its slot has room for 199.
  for (const WidthLimit& w : width_limits)
    if (n >= w.first && n <= w.last && e.cp932.size() > static_cast<std::size_t>(w.max_bytes))
      return "entry " + std::to_string(n) + " is " + std::to_string(e.cp932.size()) + " bytes in CP932; the " +
             w.table + " hold at most " + std::to_string(w.max_bytes);
  std::vector<std::string> specs;
  std::string error;
  // Scans the UTF-8 form, where no byte of a multibyte character can be taken for an ASCII one;
  // the second byte of a CP932 character can equal a letter.
  if (!printf_conversions(e.utf8, specs, error)) return "entry " + std::to_string(n) + ": " + error;
  return "";
}

}  // namespace

std::vector<TextEntry> text_language_parse(const std::vector<TextSource>& sources, std::vector<std::string>& errors) {
  std::vector<TextEntry> entries;
  // Shared by all sources of the language, so a number repeated in another file is refused too. It
  // maps the number to the place of its first definition, for the message.
  std::map<int, std::string> seen;
  for (const TextSource& src : sources) {
    std::string_view rest = src.content;
    std::string_view line;
    int line_no = 0;
    while (next_line(rest, line, line_no)) {
      if (line.empty() || line.front() == '#') continue;
      TextEntry e;
      e.where = src.name + ":" + std::to_string(line_no);
      const std::string error = line_parse(line, e);
      if (!error.empty()) {
        errors.push_back(e.where + ": " + error);
        continue;
      }
      // emplace leaves an existing element alone, so the first definition stands and it->second
      // names it. A line that failed to parse never gets here and does not reserve its number.
      const auto [it, fresh] = seen.emplace(e.number, e.where);
      if (!fresh) {
        errors.push_back(e.where + ": entry " + std::to_string(e.number) + " already defined at " + it->second);
        continue;
      }
      entries.push_back(std::move(e));
    }
  }
  return entries;
}

void text_languages_compare(const std::vector<TextEntry>& a, const std::string& a_name, const std::vector<TextEntry>& b,
                            const std::string& b_name, std::vector<std::string>& errors) {
  // The maps point into `a` and `b`, which stay unchanged during the call. If a number occurred
  // twice the last would win, but text_language_parse lets each through once.
  std::map<int, const TextEntry*> in_b;
  for (const TextEntry& e : b) in_b[e.number] = &e;
  std::map<int, const TextEntry*> in_a;
  for (const TextEntry& e : a) in_a[e.number] = &e;
  for (const TextEntry& e : a) {
    const auto it = in_b.find(e.number);
    if (it == in_b.end()) {
      errors.push_back(e.where + ": entry " + std::to_string(e.number) + " has no " + b_name + " text");
      continue;
    }
    std::vector<std::string> sa, sb;
    std::string ignored;
    // The results can be ignored for entries from text_language_parse, which has already refused
    // texts whose conversions do not parse.
    printf_conversions(e.utf8, sa, ignored);
    printf_conversions(it->second->utf8, sb, ignored);
    // Order matters because arguments are matched by position: "%s %d" gives "si" and "%d %s"
    // gives "is", which is refused even though both take the same kinds.
    if (printf_signature(sa) != printf_signature(sb))
      errors.push_back(e.where + ": entry " + std::to_string(e.number) + " conversions differ: " + a_name + " " +
                       join_specs(sa) + ", " + b_name + " " + join_specs(sb) + " (" + it->second->where + ")");
  }
  // Looks only for entries missing from `a`; those in both were compared above and would otherwise
  // be reported twice.
  for (const TextEntry& e : b)
    if (!in_a.count(e.number))
      errors.push_back(e.where + ": entry " + std::to_string(e.number) + " has no " + a_name + " text");
}

std::string text_table_image(const std::vector<TextEntry>& entries) {
  std::string out(static_cast<std::size_t>(text_entry_count) * text_entry_bytes, '\0');
  // Replaces as many bytes as it writes, so nothing shifts: entry 213 starts at 42600 and the
  // zeros behind its text remain. Numbers and sizes must have passed line_parse. Entries not given
  // stay all zeros.
  for (const TextEntry& e : entries)
    out.replace(static_cast<std::size_t>(e.number) * text_entry_bytes, e.cp932.size(), e.cp932);
  return out;
}

bool fixed_rows_image(const std::vector<std::string>& texts, int row_bytes, const std::string& what, std::string& out,
                      std::vector<std::string>& errors) {
  // Set before any check, so after a failure `out` holds the rows that passed, with zeros for
  // those refused; the caller must go by the result. Every row is tried, so one run names all bad
  // rows.
  out.assign(texts.size() * static_cast<std::size_t>(row_bytes), '\0');
  bool ok = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string cp;
    if (!cp932_from_utf8(texts[i], cp)) {
      errors.push_back(what + ": row " + std::to_string(i) + " '" + texts[i] + "' does not convert to CP932");
      ok = false;
    } else if (cp.size() > static_cast<std::size_t>(row_bytes - 1)) {
      errors.push_back(what + ": row " + std::to_string(i) + " '" + texts[i] + "' is " + std::to_string(cp.size()) +
                       " bytes (at most " + std::to_string(row_bytes - 1) + ")");
      ok = false;
    } else {
      out.replace(i * static_cast<std::size_t>(row_bytes), cp.size(), cp);
    }
  }
  return ok;
}

}  // namespace tool
