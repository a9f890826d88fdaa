/*
 * Moves stables between factions and changes which stable heads one. The faction screen redraws
 * through edit_picture and polls edit_input; the grid choice becomes the target, and
 * faction_change turns it into a merge, a move or a founding, depending on whether the stable is a
 * head and whether the target slot has one. These changes write the faction and elder tables
 * first, then pass through change_finish for the recount, history, log and result. Dissolving
 * works the other way round: it logs first and empties the slot last. A slot is in use while its
 * omo_heyaID is 0 or more.
 */
#include "screens/stables/editor/factions.h"

#include <cstddef>
#include <string>
#include <vector>

#include "model/heya.h"
#include "model/saturate.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people/stable_counts.h"
#include "platform/kit.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/grid.h"
#include "screens/stables/heya_list.h"
#include "screens/stables/links.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;

constexpr const char* kMergeLine = "%s一門は%s一門に合流しました(編集)\n";
constexpr const char* kMoveLine = "%s一門%s部屋が%s一門に移籍しました(編集)\n";
constexpr const char* kNewLine = "%s一門%s部屋が離脱し、%s一門を新設しました(編集)\n";
constexpr const char* kHeadLine = "%s一門は一門主の変更で%s一門に改称しました(編集)\n";
constexpr const char* kDissolveLine = "%s一門は消滅します(編集)\n";
constexpr const char* kDissolveNotice = "%s一門は消滅します";

// The entries of one kind of change: its confirmation (question, second
// line, cancel, execute), the failure pair and the result.
struct ChangeTexts {
  int question, second, cancel, execute, fail, result;
};
constexpr ChangeTexts kMerge{10675, 10677, 10678, 10679, 10680, 10682};
constexpr ChangeTexts kMove{10685, 10687, 10688, 10689, 10690, 10692};
constexpr ChangeTexts kNew{10693, 10695, 10696, 10697, 10698, 10700};
constexpr ChangeTexts kHead{10703, 10705, 10706, 10707, 10708, 10710};
constexpr int kSameRefused = 10673;       // and 10674
constexpr int kHeadEmptyRefused = 10683;  // and 10684
constexpr int kTitle = 10670, kBackLabel = 10671, kDecideLabel = 10672;
constexpr int kDissolveLast = 10534, kDissolveFail = 10531;

// No range check here: callers pass either an index for which faction_record gave a record or the
// grid choice that itimon_edit has put in range.
ItimonRecord& slot_of(std::int32_t f) { return itimon_table[static_cast<std::size_t>(f)]; }
constexpr int kFilled = 1;

// The faction of the stable's first elder row, 0 when it has none; -1 when
// that row carries no faction (-1 or beyond 53).
std::int32_t stable_faction(std::int32_t heya) {
  std::int32_t c = 0;
  heya_faction(heya, c);
  return faction_record(c) != nullptr ? c : -1;
}
// The name of faction c, "" for none.
std::string faction_name(std::int32_t c) {
  const ItimonRecord* f = faction_record(c);
  return f != nullptr ? text_of(f->itimon_name) : std::string();
}

// Every elder row for which `pick` holds takes faction t; the rows changed.
template <class Pick>
std::vector<std::int32_t> rows_to_faction(std::int32_t t, Pick pick) {
  // Each row is tested before it is written, so a test on itimonID still sees the old faction. The
  // collected indexes become the history rows of the epilogue.
  std::vector<std::int32_t> changed;
  for (std::int32_t r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& row = tosiyori_table[static_cast<std::size_t>(r)];
    if (!pick(row)) continue;
    row.itimonID = static_cast<std::int8_t>(t);
    changed.push_back(r);
  }
  return changed;
}

bool confirmed(const ChangeTexts& k, std::initializer_list<FormatArg> args) {
  return editor_confirm({{100, 200, format_checked(ui(k.question), args)}, {100, 250, ui(k.second)}}, k.cancel,
                        k.execute);
}

// Epilogue and result of a change.
void change_finish(const ChangeTexts& k, const std::vector<std::int32_t>& changed, const char* line,
                   std::initializer_list<FormatArg> args) {
  // By now the tables are changed and stay so; a failed log or a gone window only drops the result
  // notice.
  if (!editor_epilogue(changed, event_line(line, args), k.fail)) return;
  editor_notice({{100, 200, format_checked(ui(k.result), args)}});
}

// ---- the faction-change screen ----------------------------------------------------------
std::int32_t edited_heya = -1;
bool edit_done = false;

void edit_picture() {
  heya_tosiyori_recount();
  heya_list_draw(1, selected_itimon);
  // The black boxes cover parts of the shared list picture, so they come after heya_list_draw and
  // before the caption and labels drawn on top of them.
  DrawBox(187, 369, 637, 478, colour_black(), kFilled);
  DrawBox(3, 3, 637, 21, colour_black(), kFilled);
  DrawBox(3, 24, 182, 54, colour_black(), kFilled);
  small_format(240, 5, colour_text(), kTitle, heya_name_of(edited_heya).data());
  DrawString(kChooserBack.x1, kChooserBack.y1, ui(kBackLabel), colour_choice());
  DrawString(kChooserDecide.x1, kChooserDecide.y1, ui(kDecideLabel), colour_choice());
  present_frame();
}

// The change to faction t = selected_itimon; false when it was refused (the
// player stays on the screen).
bool faction_change(std::int32_t h) {
  const std::int32_t c = stable_faction(h);
  const std::int32_t t = selected_itimon;
  // The merge below indexes the faction table with c, so a stable without a usable faction number
  // must not count as a head.
  const bool head = c >= 0 && heads_a_faction(h);
  const bool t_used = slot_of(t).omo_heyaID >= 0;
  // Copied before any change, because a merge wipes this name before the log line is built from
  // it.
  const std::string old_name = faction_name(c);
  if (t == c) {
    editor_refusal(kSameRefused, kSameRefused + 1);
    return false;
  }
  // A head takes its whole faction along, which needs an existing target; only a stable that heads
  // nothing can found a faction in an empty slot.
  if (head && !t_used) {
    editor_refusal(kHeadEmptyRefused, kHeadEmptyRefused + 1);
    return false;
  }
  const std::string stable = heya_name_of(h).data();
  if (head) {
    const std::string target = faction_name(t);
    // A cancel returns true and so closes the screen, unlike the refusals above, which keep the
    // player on it.
    if (!confirmed(kMerge, {FormatArg(old_name), FormatArg(target)})) return true;
    slot_of(c).omo_heyaID = -1;
    slot_of(c).itimon_name.fill('\0');
    // Picks by faction, not by stable, so the other member stables follow their head. Merging
    // faction 2 into 5 turns every itimonID of 2 into 5, on vacant rows too, since heyaID is not
    // tested.
    const auto changed = rows_to_faction(t, [c](const TosiyoriRecord& r) { return r.itimonID == c; });
    change_finish(kMerge, changed, kMergeLine, {FormatArg(old_name), FormatArg(target)});
    return true;
  }
  // For a move or a founding only this stable's own rows change; the rest of the old faction stays
  // where it is.
  const auto of_stable = [h](const TosiyoriRecord& r) { return r.heyaID == h; };
  if (t_used) {
    const std::string target = faction_name(t);
    if (!confirmed(kMove, {FormatArg(old_name), FormatArg(stable), FormatArg(target)})) return true;
    change_finish(kMove, rows_to_faction(t, of_stable), kMoveLine,
                  {FormatArg(old_name), FormatArg(stable), FormatArg(target)});
    return true;
  }
  if (!confirmed(kNew, {FormatArg(old_name), FormatArg(stable), FormatArg(faction_name(t))})) return true;
  ItimonRecord& f = slot_of(t);
  // A head of 0 or more is what marks the slot as used. The faction takes its founder's name,
  // which is why the log line below passes `stable` twice: once as the stable that leaves, once as
  // the new faction.
  f.omo_heyaID = static_cast<std::int8_t>(h);
  f.itimon_name = heya_name[static_cast<std::size_t>(h)];
  f.itimon_serial = serial_take(itimon_serial_next);
  f.founded_year = year;
  f.founded_month = static_cast<std::uint8_t>(month);
  change_finish(kNew, rows_to_faction(t, of_stable), kNewLine,
                {FormatArg(old_name), FormatArg(stable), FormatArg(stable)});
  return true;
}

// One call acts on at most one control, the two buttons first. After a refusal edit_done is false,
// so the screen is redrawn over the refusal notice instead of closing.
ScreenAnswer edit_input() {
  if (ui_rect_clicked(kChooserBack) == 1) return ScreenAnswer::leave;
  if (ui_rect_clicked(kChooserDecide) == 1) {
    edit_done = faction_change(edited_heya);
    return edit_done ? ScreenAnswer::leave : ScreenAnswer::redraw;
  }
  if (line_page_clicked(itimon_member_page, itimon_member_page_last())) return ScreenAnswer::redraw;
  // The keys are only tried when the mouse did nothing; both move the same page and position, from
  // which the selected faction is then worked out again.
  if (grid_arrows_or_slot(kHeyaGrid, itimon_list_page, itimon_list_pos) ||
      grid_keys(kHeyaGrid, itimon_list_page, itimon_list_pos)) {
    selected_itimon = grid_entry(itimon_list_page, itimon_list_pos);
    return ScreenAnswer::redraw;
  }
  return ScreenAnswer::none;
}

}  // namespace

bool heads_a_faction(std::int32_t heya) {
  for (const ItimonRecord& f : itimon_table) {
    if (f.omo_heyaID == heya) return true;
  }
  return false;
}

void itimon_edit(std::int32_t heya) {
  if (!heya_id_valid(heya)) return;
  // A valid earlier selection is kept; otherwise the grid position supplies one, since
  // faction_change indexes the table with it unchecked.
  if (selected_itimon < 0 || selected_itimon >= kItimonCount)
    selected_itimon = grid_entry(itimon_list_page, itimon_list_pos);
  edited_heya = heya;
  edit_done = false;
  screen_loop(edit_input, edit_picture, kPauseMs, false);
}

void itimon_rename_on_leader_change(std::int32_t heya) {
  if (!heya_id_valid(heya)) return;
  heya_tosiyori_recount();
  const std::int32_t c = stable_faction(heya);
  if (c < 0) return;
  const std::string old_name = faction_name(c);
  const std::string stable = heya_name_of(heya).data();
  if (!confirmed(kHead, {FormatArg(stable), FormatArg(old_name)})) return;
  // Only head and name change: the slot keeps its number, serial and founding date, so no elder
  // row has to be rewritten.
  ItimonRecord& f = slot_of(c);
  f.omo_heyaID = static_cast<std::int8_t>(heya);
  f.itimon_name = heya_name[static_cast<std::size_t>(heya)];
  // The rows keep their itimonID, but the faction's held rows are still collected so that each
  // named stock among them gets a history row. Vacant rows are left out.
  const auto changed = [c] {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 0; r < kTosiyoriCount; ++r) {
      const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
      if (t.heyaID >= 0 && t.itimonID == c) rows.push_back(r);
    }
    return rows;
  }();
  change_finish(kHead, changed, kHeadLine, {FormatArg(old_name), FormatArg(stable)});
}

void itimon_dissolve(std::int32_t itimon) {
  ItimonRecord* f = faction_record(itimon);
  if (f == nullptr) return;
  const std::string name = text_of(f->itimon_name);
  // Logged before the slot is touched: if the line cannot be written, the faction stays as it was.
  if (event_line_append(event_line(kDissolveLine, {FormatArg(name)}), kDissolveFail) != kEventWritten) return;
  editor_notice({{0, 369, event_line(kDissolveNotice, {FormatArg(name)})}, {250, 240, ui(kDissolveLast)}});
  f->itimon_name.fill('\0');
  f->omo_heyaID = -1;
}
