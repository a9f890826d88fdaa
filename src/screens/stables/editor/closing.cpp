#include "screens/stables/editor/closing.h"

#include <array>
#include <string>

#include "model/heya.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people/stable_counts.h"
#include "platform/kit.h"
#include "screens/stables/editor/forms.h"

namespace {

// ---- heya_close ------------------------------------------------------------------------
constexpr const char* kRetiredLine = "%s(%d才)親方の退職に伴い、%s部屋は消滅しました(編集)\n";
constexpr const char* kJoinedLine = "部屋の消滅に伴い、%s(%d才)親方は%s部屋に移籍しました(編集)\n";
constexpr int kRetiredFail = 10497, kRetiredResult = 10499;    // 10500 under it
constexpr int kJoinedFail = 10501, kJoinedResult = 10503;      // 10504 under it
constexpr int kFollowerFail = 10505, kFollowerResult = 10507;  // 10508 under it

// The three rounds of wrestler moves: with the master, to his faction, to any.
constexpr TransferLine kWithMaster{"%sは%s部屋の消滅に伴い%s部屋に移籍しました(編集：親方に随伴して移籍)\n", 10509,
                                   10511};
constexpr TransferLine kSameFaction{"%sは%s部屋の消滅に伴い%s部屋に移籍しました(編集：同一門)\n", 10513, 10515};
constexpr TransferLine kOtherFaction{"%sは%s部屋の消滅に伴い%s部屋に移籍しました(編集：他一門)\n", 10517, 10519};

// ---- heya_succeed ----------------------------------------------------------------------
// A succession's confirmation (question, second line, cancel, confirm), its
// failure pair, the second entry of its result and its two literals.
struct SuccessionTexts {
  int question, second, cancel, confirm, fail, result_last;
  const char* line;
  const char* result;
};
// clang-format off
constexpr SuccessionTexts kStockPasses{10544, 10546, 10547, 10548, 10549, 10552,
                                       "%s親方が退職し、%s親方が%sを継承しました(編集)\n",
                                       "%s親方が退職し、%s親方が%sを継承しました"};
constexpr SuccessionTexts kStableRenamed{10535, 10537, 10538, 10539, 10540, 10543,
                                         "%s親方が退職し、%s親方が部屋を継承し%s部屋に名称変更しました(編集)\n",
                                         "%s親方が退職し、%s親方が部屋を継承し%s部屋に名称変更しました"};
// clang-format on

// ---- tosiyori_kabu_vacate --------------------------------------------------------------
constexpr int kHeadRefused = 10215;       // and 10216
constexpr int kHeirRefused = 10217;       // and 10218
constexpr int kWrestlerReserved = 10219;  // 10220 under it
constexpr int kCloseQuestion = 10221, kCloseSecond = 10223, kCloseCancel = 10224, kCloseConfirm = 10225;
constexpr int kTooFewStables = 10226;  // and 10227
constexpr int kNoSuccessor = 10228;    // 10229, 10230 under it
constexpr int kVacateQuestion = 10231, kVacateSecond = 10233, kVacateCancel = 10234, kVacateConfirm = 10235;
constexpr int kVacateFail = 10236, kVacateResult = 10238, kVacateLast = 10239;
constexpr const char* kVacateLine = "年寄株%sを空き株にしました(編集)\n";

constexpr int kClosureStablesLeast = 40;  // stables with elders a closure needs
constexpr int kClosePauseMs = 200;

TosiyoriRecord& row_of(std::int32_t row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
std::string name_of(std::int32_t row) { return text_of(row_of(row).tosiyori_name); }
std::int32_t elders_of(std::int32_t heya) { return heya_tosiyori_count[static_cast<std::size_t>(heya)]; }
std::int32_t members_of(std::int32_t heya) { return heya_member_count[static_cast<std::size_t>(heya)]; }

// A result: `line` at (0,369), in a smaller font where long names would run
// it past the right edge, and entry `last` at (250,240); a press.
bool result_show(const std::string& line, int last) {
  editor_notice({{{0, 369, line}, true}, {{250, 240, ui(last)}}});
  return game_state != kGameStateQuit;
}

// The epilogue of one change, then its result (entry `result` with the line's
// arguments, and result + 1). False when the operation must end.
bool change_logged(std::int32_t row, const char* line, int fail, int result, std::initializer_list<FormatArg> args) {
  const std::array<std::int32_t, 1> changed{row};
  if (!editor_epilogue(changed, event_line(line, args), fail)) return false;
  return result_show(format_checked(ui(result), args), result + 1);
}

// Stable `from`'s wrestlers from list place `next` on move to `to` while it
// has an elder and room and `from` has any left.
bool members_move(std::int32_t from, std::int32_t to, int& next, const char* closed, const TransferLine& how) {
  while (elders_of(to) > 0 && members_of(to) < kHeyaMemberMax && members_of(from) > 0 && next < kHeyaMemberMax) {
    const std::int32_t slot = heya_members[static_cast<std::size_t>(from)][static_cast<std::size_t>(next)];
    if (!rikisi_slot_valid(slot)) return true;
    if (!rikisi_transfer(slot, from, to, closed, how)) return false;
    ++next;
  }
  return true;
}

// Every stable without an elder gives its wrestlers, best first, to the
// stables 1-53 that `takes` allows, in ascending order. Stable 0 never takes.
template <class Takes>
bool members_spread(const char* closed, const TransferLine& how, Takes takes) {
  for (std::int32_t j = 0; j < kHeyaCount; ++j) {
    if (elders_of(j) > 0 || members_of(j) == 0) continue;
    int next = 0;
    for (std::int32_t k = 1; k < kHeyaCount && members_of(j) > 0; ++k) {
      if (elders_of(k) == 0 || !takes(k)) continue;
      if (!members_move(j, k, next, closed, how)) return false;
    }
  }
  heya_tosiyori_recount();
  return true;
}

// Row r heads its faction: a master whose faction names his stable as head.
bool heads_faction(const TosiyoriRecord& r) {
  const ItimonRecord* f = faction_record(r.itimonID);
  return r.sisyou_flag == 1 && f != nullptr && f->omo_heyaID == r.heyaID;
}

// Row r's reserved elder heir, -1 when it names none that can take over: the
// row itself, a number outside 0-399 or a vacant row counts as none.
std::int32_t elder_heir(std::int32_t r) {
  const std::int32_t h = row_of(r).keishousha_tosiyoriID;
  if (h == r || !tosiyori_row_valid(h) || row_of(h).heyaID == -1) return -1;
  return h;
}

// The automatic successor of master r: the most popular other elder of his
// stable (ties to the lower row) of category 1, 2 or 4 and above whose own
// row is reserved for no wrestler; -1 none.
std::int32_t successor_pick(std::int32_t r) {
  jinbou_order_rebuild();
  const std::int8_t heya = row_of(r).heyaID;
  for (const std::int32_t s : jinbou_order) {
    const TosiyoriRecord& t = row_of(s);
    if (s == r || t.heyaID != heya || t.cate <= 0 || t.cate == 3 || t.keishousha_rikisi != -1) continue;
    return s;
  }
  return -1;
}

}  // namespace

bool reserved_heir(std::int32_t r) {
  for (std::int32_t i = 0; i < kTosiyoriCount; ++i) {
    const TosiyoriRecord& t = row_of(i);
    if (i != r && t.heyaID != -1 && t.keishousha_tosiyoriID == r) return true;
  }
  return false;
}

// ---- wrestler transfers ------------------------------------------------------------------
bool rikisi_transfer(std::int32_t slot, std::int32_t from, std::int32_t to, const char* closed_name,
                     const TransferLine& how) {
  if (!rikisi_slot_valid(slot) || !heya_id_valid(from) || !heya_id_valid(to)) return true;
  const std::string line = event_line(how.utf8_format, {FormatArg(text_of(ring_name_of(slot))), FormatArg(closed_name),
                                                        FormatArg(text_of(heya_name_of(to)))});
  if (event_line_append(line, how.log_fail) != kEventWritten) return false;
  if (transfer_append({slot, to}, how.temp_fail) != 0) return false;
  rikisi_table[static_cast<std::size_t>(slot)].heyaID = static_cast<std::int8_t>(to);
  ++heya_member_count[static_cast<std::size_t>(to)];
  --heya_member_count[static_cast<std::size_t>(from)];
  return true;
}

// ---- the three operations ------------------------------------------------------------------
void heya_close(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya) {
  if (!tosiyori_row_valid(row) || !heya_id_valid(new_heya) || !heya_id_valid(old_heya)) return;
  TosiyoriRecord& r = row_of(row);
  const std::string closed = text_of(heya_name_of(old_heya));
  heya_name[static_cast<std::size_t>(old_heya)].fill('\0');
  const std::string rn = name_of(row);

  if (new_heya == old_heya) {
    r.heyaID = -1;
    if (!change_logged(row, kRetiredLine, kRetiredFail, kRetiredResult,
                       {FormatArg(rn), FormatArg(r.age), FormatArg(rn)}))
      return;
  } else {
    r.heyaID = static_cast<std::int8_t>(new_heya);
    for (std::int32_t i = 0; i < kTosiyoriCount; ++i) {
      if (i == row || row_of(i).heyaID != new_heya) continue;
      r.itimonID = row_of(i).itimonID;
      r.sisyou_flag = 0;
      break;
    }
    const std::string to = text_of(heya_name_of(new_heya));
    if (!change_logged(row, kJoinedLine, kJoinedFail, kJoinedResult, {FormatArg(rn), FormatArg(r.age), FormatArg(to)}))
      return;
    for (std::int32_t i = 0; i < kTosiyoriCount; ++i) {
      TosiyoriRecord& t = row_of(i);
      if (t.heyaID != old_heya) continue;
      t.heyaID = static_cast<std::int8_t>(new_heya);
      t.sisyou_flag = 0;
      t.itimonID = r.itimonID;
      if (!change_logged(i, kJoinedLine, kFollowerFail, kFollowerResult,
                         {FormatArg(name_of(i)), FormatArg(t.age), FormatArg(to)}))
        return;
    }
  }

  transfer_file_empty();
  heya_tosiyori_recount();
  int next = 0;
  if (!members_move(old_heya, new_heya, next, closed.c_str(), kWithMaster)) return;
  heya_tosiyori_recount();

  // A master without a faction (-1 or beyond 53) has no faction's stables.
  std::array<bool, kHeyaCount> same_faction{};
  const bool in_faction = faction_record(r.itimonID) != nullptr;
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (in_faction && heya_id_valid(t.heyaID) && t.itimonID == r.itimonID) {
      same_faction[static_cast<std::size_t>(t.heyaID)] = true;
    }
  }
  if (!members_spread(closed.c_str(), kSameFaction,
                      [&same_faction](std::int32_t k) { return same_faction[static_cast<std::size_t>(k)]; }))
    return;
  if (!members_spread(closed.c_str(), kOtherFaction, [](std::int32_t) { return true; })) return;
  transfer_list_show(kClosureTransferTexts);
}

void heya_succeed(std::int32_t retiring, std::int32_t successor) {
  if (!tosiyori_row_valid(retiring) || !tosiyori_row_valid(successor) || retiring == successor) return;
  const std::string rn = name_of(retiring);
  const std::string sn = name_of(successor);
  const bool stock = retiring < kTosiyoriIchidaiStart;
  const SuccessionTexts& k = stock ? kStockPasses : kStableRenamed;
  const std::string third = stock ? rn : sn;
  const std::initializer_list<FormatArg> args{FormatArg(rn), FormatArg(sn), FormatArg(third)};
  if (!editor_confirm({{100, 200, format_checked(ui(k.question), args)}, {100, 250, ui(k.second)}}, k.cancel,
                      k.confirm))
    return;

  TosiyoriRecord& r = row_of(retiring);
  TosiyoriRecord& s = row_of(successor);
  if (stock) {
    // The successor's person moves into the stock, which keeps its stable,
    // faction, master flag and reserved wrestler.
    tosiyori_takeover(retiring, successor);
    r.riji_flag = 0;
    r.keishousha_tosiyoriID = -1;
  } else {
    // The successor takes over the retiring elder's place in his stable;
    // as its master the stable takes his name.
    s.heyaID = r.heyaID;
    s.itimonID = r.itimonID;
    s.sisyou_flag = r.sisyou_flag;
    if (s.sisyou_flag == 1 && heya_id_valid(s.heyaID)) heya_name[static_cast<std::size_t>(s.heyaID)] = s.tosiyori_name;
    tosiyori_clear(retiring);
  }
  const std::array<std::int32_t, 2> changed{retiring, successor};
  if (!editor_epilogue(changed, event_line(k.line, args), k.fail)) return;
  result_show(event_line(k.result, args), k.result_last);
}

void tosiyori_kabu_vacate(std::int32_t row) {
  if (!tosiyori_row_valid(row) || !heya_id_valid(row_of(row).heyaID)) return;
  TosiyoriRecord& r = row_of(row);
  const std::string rn = name_of(row);
  heya_tosiyori_recount();
  if (heads_faction(r)) {
    editor_refusal(kHeadRefused, kHeadRefused + 1);
    return;
  }
  if (reserved_heir(row)) {
    editor_refusal(kHeirRefused, kHeirRefused + 1);
    return;
  }
  if (const std::int32_t heir = elder_heir(row); heir >= 0) {
    heya_succeed(row, heir);
    return;
  }
  if (r.sisyou_flag == 1) {
    const std::int32_t heya = r.heyaID;
    if (r.keishousha_rikisi >= 0) {
      editor_notice({{0, 200, ui(kWrestlerReserved)}, {100, 300, ui(kWrestlerReserved + 1)}});
      return;
    }
    if (elders_of(heya) == 1) {
      if (heya_with_tosiyori_count < kClosureStablesLeast) {
        editor_refusal(kTooFewStables, kTooFewStables + 1);
        return;
      }
      if (!editor_confirm({{100, 200, format_checked(ui(kCloseQuestion), {FormatArg(rn), FormatArg(rn)})},
                           {100, 250, ui(kCloseSecond)}},
                          kCloseCancel, kCloseConfirm))
        return;
      heya_close(row, heya, heya);
      WaitTimer(kClosePauseMs);
      return;
    }
    if (const std::int32_t s = successor_pick(row); s >= 0) {
      heya_succeed(row, s);
      return;
    }
    editor_notice({{0, 200, ui(kNoSuccessor)}, {0, 250, ui(kNoSuccessor + 1)}, {100, 300, ui(kNoSuccessor + 2)}});
    return;
  }

  const std::string sikona = text_of(r.geneki_sikona);
  if (!editor_confirm({{100, 200, format_checked(ui(kVacateQuestion), {FormatArg(sikona), FormatArg(rn)})},
                       {100, 250, ui(kVacateSecond)}},
                      kVacateCancel, kVacateConfirm))
    return;
  tosiyori_vacate(row);
  const std::array<std::int32_t, 1> changed{row};
  if (!editor_epilogue(changed, event_line(kVacateLine, {FormatArg(rn)}), kVacateFail)) return;
  editor_notice({{100, 200, format_checked(ui(kVacateResult), {FormatArg(rn)})}, {250, 240, ui(kVacateLast)}});
}
