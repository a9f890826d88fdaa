// The place list and the ring-name kanji list, and the tables built from them.
#include "places.h"

#include <map>
#include <set>

#include "tool_lib.h"

namespace tool {

namespace {

// Compares bytes, which is enough for UTF-8: a tail made of whole characters can match only where
// a character begins.
bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The gap between the two ranges, A0 to DF, holds the single-byte half-width katakana, so those
// bytes do not start a pair.
bool cp932_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Number of characters of a CP932 text made only of double-byte characters;
// -1 when it holds a single-byte character or ends inside one.
int double_byte_chars(std::string_view s) {
  if (s.size() % 2 != 0) return -1;
  for (std::size_t i = 0; i < s.size(); i += 2)
    if (!cp932_lead(static_cast<unsigned char>(s[i]))) return -1;
  return static_cast<int>(s.size() / 2);
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Number of characters of a UTF-8 text made only of kanji (and the repeat
// mark 々); -1 when it holds anything else.
int kanji_count(std::string_view s) {
  // An empty text gives 0, so a caller that needs a name has to ask for at least 1, as
  // mid_fragment does.
  int n = 0;
  for (std::size_t i = 0; i < s.size(); i += 3, ++n) {
    // Every kanji of CP932 is a three-byte UTF-8 sequence.
    if (i + 3 > s.size()) return -1;
    const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]),
               b2 = static_cast<unsigned char>(s[i + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return -1;
    // Puts the code point together from 4, 6 and 6 bits: E5 8C 97 gives 5317, the kanji 北. Kana
    // are three bytes long too, so the length alone does not tell and the ranges below decide.
    const unsigned cp = (b0 & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu);
    const bool kanji = (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
                       (cp >= 0xF900 && cp <= 0xFAFF) || cp == 0x3005;
    if (!kanji) return -1;
  }
  return n;
}

// The first word an English hometown says twice ("Kawasaki" in "Kanagawa
// Kawasaki Kawasaki"), words ending at a space or a hyphen; "" when none is.
std::string repeated_word(const std::string& town) {
  std::set<std::string> words;
  std::string word;
  // The loop runs one step past the last character so that the final word is closed and compared
  // like the others. Words are compared in lower case, and two separators in a row give an empty
  // word, which is passed over.
  for (std::size_t i = 0; i <= town.size(); ++i) {
    if (i < town.size() && town[i] != ' ' && town[i] != '-') {
      word += town[i];
      continue;
    }
    if (!word.empty() && !words.insert(lower(word)).second) return lower(word);
    word.clear();
  }
  return "";
}

// A hometown is listed once, and a place abroad once in all foreign groups
// together, by its Japanese and by its English name.
void repeats_check(const std::vector<Place>& places, std::vector<std::string>& errors) {
  // Prefecture rows are compared by the whole hometown, so two prefectures may each have a town of
  // one name. Foreign rows are compared by the place alone, so one city under two groups counts as
  // a repeat. A row gets at most one error here, as the English comparison is skipped once a
  // repeat is found.
  std::set<std::string> hometowns, abroad, english;
  for (const Place& p : places) {
    std::string repeated;
    if (is_prefecture(p)) {
      if (!hometowns.insert(hometown_jpn(p)).second) repeated = hometown_jpn(p);
    } else if (!abroad.insert(p.name_jpn).second) {
      repeated = p.name_jpn;
    } else if (!abroad.insert(p.name_eng).second) {
      repeated = p.name_eng;
    }
    if (!repeated.empty()) errors.push_back(p.where + ": " + quoted(repeated) + " is listed twice");
    // Two places of one English name read as one ("Hokkaido Kushiro" for a city and a town).
    const std::string eng = hometown_eng(p);
    if (repeated.empty() && !english.insert(lower(eng)).second)
      errors.push_back(p.where + ": " + quoted(eng) + " names another place already");
  }
}

// A prefecture's own name as a fragment would spell it ("茨城"): the group
// without its closing 都, 府 or 県, 北海道 whole.
std::string prefecture_name(const Place& p) {
  // Only the last character is looked at, so 京都府 loses its 府 and keeps the 都 inside: 京都. The 道 is
  // left out of the list on purpose of the rule above, which is why this list is shorter than the
  // one in is_prefecture.
  for (std::string_view tail : {"都", "府", "県"})
    if (ends_with(p.group_jpn, tail)) return p.group_jpn.substr(0, p.group_jpn.size() - tail.size());
  return p.group_jpn;
}

// Kanji a fan would laugh at in a man's name (増毛, 奥尻, 尼崎, 穴吹, 三股).
// clang-format off
constexpr std::string_view kLaughedAtKanji[] = {"毛", "尻", "尼", "穴", "股", "屁", "糞"};
// clang-format on

// Why a place's fragment (UTF-8, one to three kanji) does not read as a ring
// name's kanji, or "" when it does: it holds a prefecture's name, a temple
// (寺), one kanji twice in a row, or a kanji a fan would laugh at.
std::string fragment_fault(std::string_view fragment, const std::set<std::string>& prefectures) {
  // The checks run in a fixed order and the first fault found is the one returned. The steps of
  // three bytes further down need a fragment made only of three-byte characters, which
  // mid_fragment has made sure of through kanji_count.
  for (const std::string& name : prefectures)
    if (fragment.find(name) != std::string_view::npos)
      return quoted(fragment) + " holds the prefecture's name " + quoted(name);
  if (fragment.find("寺") != std::string_view::npos) return quoted(fragment) + " names a temple";
  for (std::size_t at = 0; at + 6 <= fragment.size(); at += 3)
    if (fragment.substr(at, 3) == fragment.substr(at + 3, 3))
      return quoted(fragment) + " says " + quoted(fragment.substr(at, 3)) + " twice";
  for (std::string_view kanji : kLaughedAtKanji)
    if (fragment.find(kanji) != std::string_view::npos)
      return quoted(fragment) + " holds " + quoted(kanji) + ", which a fan would laugh at in a man's name";
  return "";
}

}  // namespace

namespace {

// The rows of a tab-separated list of `columns` to `most` non-empty fields;
// '#' comments and blank lines skipped. A row's last field is its "file:line".
std::vector<std::vector<std::string>> rows_parse(std::string_view content, const std::string& name, std::size_t columns,
                                                 std::size_t most, const char* shape,
                                                 std::vector<std::string>& errors) {
  // Errors do not end the reading: a faulty row is reported and left out, so one run shows all the
  // faulty rows of the list.
  std::vector<std::vector<std::string>> rows;
  std::string_view line;
  int line_no = 0;
  while (next_line(content, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string where = name + ":" + std::to_string(line_no);
    const std::vector<std::string_view> cols = split_tabs(line);
    // An empty field is refused as well as a wrong count, so a tab at the end of a row or a
    // doubled tab makes the row faulty.
    bool filled = cols.size() >= columns && cols.size() <= most;
    for (std::string_view c : cols) filled = filled && !c.empty();
    if (!filled) {
      errors.push_back(where + ": expected '" + shape + "'");
      continue;
    }
    std::vector<std::string>& row = rows.emplace_back(cols.begin(), cols.end());
    // With the position added, a row has one string more than it had fields. Callers must allow
    // for this when they tell rows apart by size.
    row.push_back(where);
  }
  return rows;
}

}  // namespace

std::vector<Place> places_parse(std::string_view content, const std::string& name, std::vector<std::string>& errors) {
  std::vector<Place> places;
  // A row of four fields comes back as five strings and one of five fields as six. Only with six
  // is c[4] a fragment; with five it is the position, so the size is tested before it is used.
  for (const auto& c :
       rows_parse(content, name, 4, 5,
                  "<group><TAB><group in English><TAB><place><TAB><place in English>[<TAB><fragment>]", errors))
    places.push_back({c[0], c[1], c[2], c[3], c.back(), c.size() == 6 ? c[4] : ""});
  return places;
}

// The Japanese group name alone decides between home and abroad, and the naming, the fragment
// rules and the labels all follow this answer. A foreign group must therefore not end in one of
// these four characters.
bool is_prefecture(const Place& p) {
  for (std::string_view tail : {"都", "道", "府", "県"})
    if (ends_with(p.group_jpn, tail)) return true;
  return false;
}

// A prefecture runs straight into the town (茨城県水戸市), while a foreign group is set apart by a
// middle dot. hometown_labels_build relies on the same dot for its Japanese prefixes.
std::string hometown_jpn(const Place& p) {
  return is_prefecture(p) ? p.group_jpn + p.name_jpn : p.group_jpn + "・" + p.name_jpn;
}

// Each way out gives a text that begins with the English group and a space, which is what the
// English prefixes in hometown_labels_build match.
std::string hometown_eng(const Place& p) {
  // A ward of a city named as its prefecture ("Kyoto Fushimi") names the group already.
  const std::string group = p.group_eng + " ";
  if (p.name_eng.compare(0, group.size(), group) == 0) return p.name_eng;
  // A town named as its prefecture takes its kind: 大阪市 in Osaka becomes "Osaka City", not "Osaka
  // Osaka". When no ending fits, the doubled name is returned and repeated_word reports it in
  // place_tables_build.
  if (p.name_eng == p.group_eng) {
    for (const auto& [tail, kind] : {std::pair{"市", " City"}, {"町", " Town"}, {"村", " Village"}})
      if (ends_with(p.name_jpn, tail)) return p.name_eng + kind;
  }
  return group + p.name_eng;
}

// Gives the kanji that stand for a place inside a ring name: out gets them in CP932 and text, when
// not null, in UTF-8. A fragment from the row is used as it stands; otherwise it is cut from the
// Japanese place name, which is allowed for prefectures only. On false, error holds the reason
// without the row's position, which the caller adds.
bool mid_fragment(const Place& p, std::string& out, std::string& error, std::string* text) {
  std::string_view name = p.fragment.empty() ? std::string_view(p.name_jpn) : std::string_view(p.fragment);
  if (p.fragment.empty() && !is_prefecture(p)) {
    error = quoted(p.name_jpn) + " lies abroad: its row gives its own fragment";
    return false;
  }
  if (p.fragment.empty()) {
    // A ward of a city ("札幌市北区") is named by the ward alone.
    const std::size_t city = name.rfind("市");
    // In 札幌市北区 the 市 starts at byte 6, so nine bytes go and 北区 is left; the loop below then takes
    // the 区 and leaves 北.
    if (ends_with(name, "区") && city != std::string_view::npos && city + 2 * 3 <= name.size())
      name.remove_prefix(city + 3);
    // One ending at most is removed, so 四日市市 gives 四日市. A name that is nothing but the ending
    // stays, as cutting it would leave an empty fragment.
    for (std::string_view tail : {"市", "町", "村", "区"})
      if (ends_with(name, tail) && name.size() > tail.size()) {
        name.remove_suffix(tail.size());
        break;
      }
  }
  const int kanji = kanji_count(name);
  // The lower bound also catches the -1 that kanji_count gives for kana, Latin letters or other
  // signs.
  if (kanji < 1 || kanji > mid_max_chars) {
    error = quoted(p.name_jpn) + " gives the fragment " + quoted(name) + ", not one to " +
            std::to_string(mid_max_chars) + " kanji";
    return false;
  }
  if (!is_prefecture(p)) {
    // Two characters of the hometown's own name would spell it, cut or whole.
    const std::string town = hometown_jpn(p);
    // Six bytes are two kanji, as the count above has shown that the name holds nothing else. A
    // fragment of one kanji has no pair and passes.
    for (std::size_t at = 0; at + 6 <= name.size(); at += 3)
      if (town.find(name.substr(at, 6)) != std::string::npos) {
        error = quoted(name) + " spells part of " + quoted(town);
        return false;
      }
  }
  if (!cp932_from_utf8(name, out)) {
    error = quoted(name) + " does not convert to CP932";
    return false;
  }
  if (text) *text = name;
  return true;
}

// Returns the first row of each run of rows that share their first four bytes, then the row count
// as a closing entry, so group g spans starts[g] up to starts[g + 1]. Keys Aich, Aich, Akit give
// 0, 2, 3. Only neighbours are compared: a key that comes back later opens a new group, so the
// rows must be sorted by group.
std::vector<int> group_starts(const std::vector<std::string>& rows) {
  std::vector<int> starts;
  std::string prev;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string key = rows[i].substr(0, std::min<std::size_t>(rows[i].size(), 4));
    // A row shorter than four bytes is filled up with zeros, so it compares as it would in a
    // zero-padded table.
    key.resize(4, '\0');
    if (i == 0 || key != prev) starts.push_back(static_cast<int>(i));
    prev = std::move(key);
  }
  starts.push_back(static_cast<int>(rows.size()));
  return starts;
}

void groups_check(const std::vector<std::string>& rows, int groups, int min_rows, const std::string& what,
                  std::vector<std::string>& errors) {
  const std::vector<int> starts = group_starts(rows);
  // The closing entry is not a group; an empty list has that entry alone and counts as zero
  // groups.
  const int found = static_cast<int>(starts.size()) - 1;
  if (found != groups)
    errors.push_back(what + ": " + std::to_string(found) + " groups of equal first four bytes, " +
                     std::to_string(groups) + " are needed");
  for (int g = 0; g < found; ++g) {
    const int n = starts[static_cast<std::size_t>(g) + 1] - starts[static_cast<std::size_t>(g)];
    if (n < min_rows)
      errors.push_back(what + ": group " + std::to_string(g) + " (from row " +
                       std::to_string(starts[static_cast<std::size_t>(g)]) + ") has " + std::to_string(n) +
                       " rows, at least " + std::to_string(min_rows) + " are needed");
  }
}

// Builds the fragments, the Japanese hometown image and the English list from the places. Errors
// are gathered over all rows, not just the first, and out is of use only when the result is true:
// after a failure it may be partly filled, and its fragments no longer line up with the places.
bool place_tables_build(const std::vector<Place>& places, const PlaceShape& shape, PlaceTables& out,
                        std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  if (static_cast<int>(places.size()) != shape.rows)
    errors.push_back("the place list has " + std::to_string(places.size()) + " rows, " + std::to_string(shape.rows) +
                     " are needed");
  out = PlaceTables{};
  // The prefecture names need a pass of their own, as a fragment may hold the name of a prefecture
  // that is listed further down.
  std::set<std::string> prefectures;
  for (const Place& p : places)
    if (is_prefecture(p)) prefectures.insert(prefecture_name(p));
  std::map<std::string, std::string> abroad;  // a foreign place's fragment -> its row
  std::vector<std::string> jpn, eng;
  for (const Place& p : places) {
    std::string mid, error, text;
    if (mid_fragment(p, mid, error, &text)) {
      out.mid.push_back(mid);
      if (const std::string fault = fragment_fault(text, prefectures); !fault.empty())
        errors.push_back(p.where + ": " + fault);
      if (!is_prefecture(p)) {
        // emplace leaves an older entry in place, so the message can name the row that had the
        // fragment first.
        const auto [it, fresh] = abroad.emplace(text, p.where);
        if (!fresh)
          errors.push_back(p.where + ": " + quoted(text) + " is the fragment of " + it->second +
                           " already; every place abroad has its own");
      }
    } else {
      errors.push_back(p.where + ": " + error);
    }
    jpn.push_back(hometown_jpn(p));
    eng.push_back(hometown_eng(p));
    if (const std::string twice = repeated_word(eng.back()); !twice.empty())
      errors.push_back(p.where + ": " + quoted(eng.back()) + " says '" + twice + "' twice");
    // The test holds whether char is signed or not: a byte of 80 or more is either negative and
    // below 20, or above 7E.
    for (char c : eng.back())
      if (c < 0x20 || c > 0x7E) {
        errors.push_back(p.where + ": " + quoted(eng.back()) + " is not plain ASCII");
        break;
      }
  }
  repeats_check(places, errors);
  fixed_rows_image(jpn, hometown_row_bytes, "hometowns (Japanese)", out.hometown_dat, errors);
  std::string eng_image;
  fixed_rows_image(eng, hometown_row_bytes, "hometowns (English)", eng_image, errors);
  // The grouping below cuts the image into rows by position, so it is reached only when no error
  // has come up so far.
  if (errors.size() != before) return false;
  std::vector<std::string> jpn_rows;
  for (std::size_t i = 0; i < jpn.size(); ++i)
    jpn_rows.push_back(out.hometown_dat.substr(i * hometown_row_bytes, hometown_row_bytes));
  // The Japanese list is grouped by its CP932 bytes, where four bytes are two kanji; in UTF-8 they
  // would end inside the second. The English list is plain ASCII by now and is grouped as it is.
  // Both need the same number of groups.
  groups_check(jpn_rows, shape.groups, shape.min_rows, "hometowns (Japanese)", errors);
  groups_check(eng, shape.groups, shape.min_rows, "hometowns (English)", errors);
  for (const std::string& e : eng) out.hometown_eng_csv += e + "\r\n";
  return errors.size() == before;
}

// Looks for foreign places whose fragment, set before or after one of the ring-name kanji, would
// spell two neighbouring characters of the hometown. mid and kanji are CP932, and mid[r] must
// belong to places[r], as it does after place_tables_build has returned true.
void abroad_seams_check(const std::vector<Place>& places, const std::vector<std::string>& mid,
                        const std::vector<std::string>& kanji, std::vector<std::string>& errors) {
  // Whole double-byte characters of a CP932 text, so that a search never
  // matches across two of them.
  auto chars = [](const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < s.size(); i += cp932_lead(static_cast<unsigned char>(s[i])) ? 2 : 1)
      out.push_back(s.substr(i, cp932_lead(static_cast<unsigned char>(s[i])) ? 2 : 1));
    return out;
  };
  for (std::size_t r = 0; r < places.size() && r < mid.size(); ++r) {
    const Place& p = places[r];
    if (is_prefecture(p)) continue;
    std::string town_cp;
    if (!cp932_from_utf8(hometown_jpn(p), town_cp)) continue;
    std::set<std::string> pairs;  // every two characters in a row of the hometown
    const std::vector<std::string> town = chars(town_cp);
    // A town of characters A, B, C gives the pairs AB and BC.
    for (std::size_t i = 0; i + 1 < town.size(); ++i) pairs.insert(town[i] + town[i + 1]);
    bool spells = false;
    for (const std::string& k : kanji)
      for (const std::string& name : {k + mid[r], mid[r] + k}) {
        const std::vector<std::string> c = chars(name);
        for (std::size_t i = 0; i + 1 < c.size(); ++i) spells = spells || pairs.count(c[i] + c[i + 1]) > 0;
      }
    std::string cp, error, text;
    // mid_fragment is run again only to get the UTF-8 text for the message. The error comes after
    // the loop over the kanji, so a place is reported once however many of them clash.
    if (spells && mid_fragment(p, cp, error, &text))
      errors.push_back(p.where + ": " + quoted(text) + " beside a ring-name kanji would spell part of " +
                       quoted(hometown_jpn(p)));
  }
}

std::vector<PlaceLabel> place_labels_parse(std::string_view content, const std::string& name,
                                           std::vector<std::string>& errors) {
  std::vector<PlaceLabel> out;
  // Rows have exactly four fields here, so c[4] is the position added by rows_parse and c[3] the
  // Japanese label.
  for (const auto& c :
       rows_parse(content, name, 4, 4, "<group><TAB><group in English><TAB><label in English><TAB><label in Japanese>",
                  errors))
    out.push_back({c[0], c[1], c[2], c[4], c[3]});
  return out;
}

// Makes three lists that belong together by index: the start of a hometown row, its label and its
// group. The English entries come first, one a group in the order of the places; the Japanese
// entries of foreign groups follow. Prefectures get no Japanese entry, only a check of their
// label.
bool hometown_labels_build(const std::vector<Place>& places, const std::vector<PlaceLabel>& labels, HometownLabels& out,
                           std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  out = HometownLabels{};
  HometownLabels abroad;  // the Japanese entries, after the English ones
  using Group = std::pair<std::string, std::string>;
  // Holds pointers into labels, which stays unchanged for the whole call.
  std::map<Group, const PlaceLabel*> by_group;
  for (const PlaceLabel& l : labels)
    if (!by_group.emplace(Group{l.group_jpn, l.group_eng}, &l).second)
      errors.push_back(l.where + ": " + quoted(l.group_jpn) + " has a label already");
  std::set<Group> used;
  std::vector<Group> order;  // the groups as the place list has them
  for (const Place& p : places) {
    const Group group{p.group_jpn, p.group_eng};
    // Only the first place of a group goes on, so each group is handled and reported once.
    if (!used.insert(group).second) continue;
    order.push_back(group);
    const auto it = by_group.find(group);
    if (it == by_group.end()) {
      errors.push_back(p.where + ": group " + quoted(p.group_jpn) + " / " + quoted(p.group_eng) + " has no label");
      continue;
    }
    const PlaceLabel& l = *it->second;
    bool fits = !l.label_eng.empty() && l.label_eng.size() <= static_cast<std::size_t>(hometown_label_bytes);
    for (char c : l.label_eng) fits = fits && c >= 0x20 && c <= 0x7E;
    if (!fits) {
      errors.push_back(l.where + ": label " + quoted(l.label_eng) + " is not 1-" +
                       std::to_string(hometown_label_bytes) + " ASCII characters");
      continue;
    }
    std::string group_cp, label_cp;
    if (!cp932_from_utf8(p.group_jpn, group_cp) || !cp932_from_utf8(l.label_jpn, label_cp) || label_cp.empty() ||
        label_cp.size() > static_cast<std::size_t>(hometown_label_bytes)) {
      errors.push_back(l.where + ": label " + quoted(l.label_jpn) + " is not 1-" +
                       std::to_string(hometown_label_bytes) + " bytes of CP932");
      continue;
    }
    out.prefixes.push_back(p.group_eng + " ");
    out.labels.push_back(l.label_eng);
    out.groups.push_back(p.group_eng);
    if (is_prefecture(p)) {
      // The game labels a prefecture's rows by their first six bytes.
      const std::size_t cut = group_cp.size() > 6 ? 6 : group_cp.size();
      // Six bytes are three kanji: 神奈川県 has eight bytes and must be labelled 神奈川, while 茨城県 has
      // six and stays whole.
      if (label_cp != group_cp.substr(0, cut))
        errors.push_back(l.where + ": a prefecture's label is the first six bytes of its name, not " +
                         quoted(l.label_jpn));
      continue;
    }
    std::string prefix_cp;
    // Joined as hometown_jpn does it, so that the prefix fits the start of the group's rows in
    // CP932.
    cp932_from_utf8(p.group_jpn + "・", prefix_cp);
    abroad.prefixes.push_back(prefix_cp);
    abroad.labels.push_back(label_cp);
    abroad.groups.push_back(group_cp);
  }
  for (const PlaceLabel& l : labels)
    if (!used.count({l.group_jpn, l.group_eng}))
      errors.push_back(l.where + ": " + quoted(l.group_jpn) + " / " + quoted(l.group_eng) +
                       " is no group of the place list");
  std::vector<Group> listed;
  for (const PlaceLabel& l : labels) listed.push_back({l.group_jpn, l.group_eng});
  // Compared only when nothing else is wrong, since a label too many or too few would make the
  // lists differ as well and add a misleading second message.
  if (errors.size() == before && listed != order)
    errors.push_back("hometown labels: the groups are not in the order of the place list");
  out.prefixes.insert(out.prefixes.end(), abroad.prefixes.begin(), abroad.prefixes.end());
  out.labels.insert(out.labels.end(), abroad.labels.begin(), abroad.labels.end());
  out.groups.insert(out.groups.end(), abroad.groups.begin(), abroad.groups.end());
  // No prefix may be the start of another, or one row would fit two entries: "New " would also
  // take the rows of "New York ". Comparing addresses skips an entry against itself but still
  // catches two equal prefixes.
  for (const std::string& a : out.prefixes)
    for (const std::string& b : out.prefixes)
      if (&a != &b && b.compare(0, a.size(), a) == 0)
        errors.push_back("hometown labels: rows beginning " + quoted(b) + " would take the label of " + quoted(a));
  return errors.size() == before;
}

// One line of figures for the build's output. Lengths are bytes halved, which holds because the
// fragments are double-byte CP932 throughout.
std::string mid_summary(const std::vector<std::string>& mid) {
  int by_length[mid_max_chars + 1] = {};
  std::map<std::string, int> seen;
  for (const std::string& m : mid) {
    const int chars = static_cast<int>(m.size() / 2);
    if (chars >= 1 && chars <= mid_max_chars) ++by_length[chars];
    ++seen[m];
  }
  int repeated = 0;
  // Counts the different names that repeat, not their occurrences: A, A, A, B adds 1.
  for (const auto& [name, n] : seen) repeated += n > 1;
  std::string s = std::to_string(mid.size()) + " middle fragments of ";
  for (int k = 1; k <= mid_max_chars; ++k) s += (k == 1 ? "" : "/") + std::to_string(k);
  s += " characters:";
  for (int k = 1; k <= mid_max_chars; ++k) s += (k == 1 ? " " : " / ") + std::to_string(by_length[k]);
  return s + "; " + std::to_string(repeated) + " names occur more than once";
}

// Reads one kanji or other double-byte character a line and keeps the order of the list. Repeats
// are found by their CP932 bytes. A refused line is not counted, so it usually brings the error
// about the count as well.
std::vector<std::string> fragments_parse(std::string_view content, const std::string& name, int count,
                                         std::vector<std::string>& errors) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  std::string_view line;
  int line_no = 0;
  while (next_line(content, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string where = name + ":" + std::to_string(line_no) + ": ";
    std::string cp;
    if (!cp932_from_utf8(line, cp) || double_byte_chars(cp) != 1)
      errors.push_back(where + quoted(line) + " is not a single double-byte CP932 character");
    else if (!seen.insert(cp).second) errors.push_back(where + quoted(line) + " listed twice");
    else out.push_back(cp);
  }
  if (static_cast<int>(out.size()) != count)
    errors.push_back(name + ": " + std::to_string(out.size()) + " fragments, " + std::to_string(count) + " are needed");
  return out;
}

namespace {

// Writes `name` as a brace list of escaped string literals, eight a line.
void array_source(std::string& s, const char* name, const std::vector<std::string>& texts) {
  static const char hex[] = "0123456789abcdef";
  s += "const std::array<const char*, " + std::to_string(texts.size()) + "> " + name + " = {";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    s += i % 8 == 0 ? "\n    \"" : " \"";
    // Each byte is written as an escape, ASCII too, so the generated source does not depend on a
    // compiler's character set: "A " becomes \x41\x20. A hex escape runs on over following hex
    // digits, and here the next backslash or the closing quote ends it. The bytes are taken as
    // unsigned so that the shift gives an index from 0 to 15.
    for (unsigned char c : texts[i]) {
      s += "\\x";
      s += hex[c >> 4];
      s += hex[c & 15];
    }
    s += "\",";
  }
  s += "\n};\n";
}

}  // namespace

// Returns C++ source with five arrays, each sized by its list. The last three come from the
// parallel lists of HometownLabels and must keep their common order. A const array is local to its
// source unless it was declared extern before, so the include has to stay ahead of the
// definitions.
std::string name_defaults_source(const std::vector<std::string>& fragments, const std::vector<std::string>& mid,
                                 const HometownLabels& labels) {
  std::string s =
      "// Generated by placegen from assets/names at build time.\n"
      "#include \"world/name_defaults.h\"\n\n";
  array_source(s, "kFragmentDefaults", fragments);
  s += "\n";
  array_source(s, "kMidDefaults", mid);
  s += "\n";
  array_source(s, "kHometownLabelPrefixes", labels.prefixes);
  s += "\n";
  array_source(s, "kHometownLabels", labels.labels);
  s += "\n";
  array_source(s, "kHometownLabelGroups", labels.groups);
  return s;
}

}  // namespace tool
