/*
 * Lets the player pick a stable slot for an elder row and carries out what follows from the
 * choice. The exported chooser resets chooser_state and runs the input and drawing routines on it;
 * a press on decide hands the row and stable to decide(), which walks kDecision and acts on the
 * first line that fits. That line either refuses with two text entries or calls a change, which
 * asks for confirmation before it rewrites the shared tables. Moving and founding finish with the
 * editor's epilogue and a result screen, and game_state is tested between steps so that nothing
 * more is shown once the window is gone.
 */
#include "screens/stables/editor/moving.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/heya.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/stable_counts.h"
#include "people/stable_founding.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/editor/closing.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/grid.h"
#include "screens/stables/heya_tab.h"
#include "screens/stables/links.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
constexpr int kKeyPauseMs = 100;
constexpr int kStablesToClose = 40;  // stables with elders needed before one may close
constexpr std::int32_t kPanelPageLast = 39;
constexpr int kFilled = 1;
// The best rank of a stable without a wrestler: the lowest class, no number.
constexpr std::uint8_t kNoRankClass = 9, kNoRankNumber = 0;

constexpr const char* kMoveLine = "%s(%d才)親方が%s部屋から%s部屋に移籍しました(編集)\n";
constexpr const char* kFollowerLine = "%sは%s親方と共に%s部屋に移籍しました(編集：新設)\n";
constexpr const char* kFoundLine = "%s(%d才)親方が%s部屋から独立し、%s部屋を立ち上げました(編集)\n";

// Text entries of the chooser.
struct Texts {
  int grid_label = 10240, help_master = 10241, help_attached = 10242, help_page0 = 10243, help_page1 = 10244;
  int title_master = 10245, title_attached = 10246, back = 10247, decide = 10248;
};
constexpr Texts kText{};

// A confirmation's entries: question, second line, cancel and confirm labels.
struct Confirmation {
  int question, second, cancel, confirm;
};
constexpr Confirmation kRelocate{10251, 10253, 10254, 10255};
constexpr Confirmation kFound{10258, 10260, 10261, 10262};
constexpr Confirmation kCloseFaction{10271, 10273, 10274, 10275};
constexpr Confirmation kClose{10280, 10282, 10283, 10284};
constexpr Confirmation kMove{10287, 10289, 10290, 10291};

// The result entries and kFewWrestlers each start a pair, as the code also shows entry + 1: 10529
// brings 10530 with it. The fail entries are handed to the epilogue instead.
constexpr int kMoveFail = 10527, kMoveResult = 10529;
constexpr int kFoundFail = 10485, kFoundResult = 10487;
constexpr int kFewWrestlers = 10495;
constexpr TransferLine kFollower{kFollowerLine, 10481, 10483};
constexpr TransferListTexts kFoundingTransferTexts{10489, 10491, 10492, 10493};

TosiyoriRecord& row_of(std::int32_t r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
std::string name_of(std::int32_t r) { return text_of(row_of(r).tosiyori_name); }
std::string stable_name(std::int32_t h) { return text_of(heya_name_of(h)); }

bool confirmed(const Confirmation& c, std::initializer_list<FormatArg> args) {
  return editor_confirm({{100, 200, format_checked(ui(c.question), args)}, {100, 250, ui(c.second)}}, c.cancel,
                        c.confirm);
}
// A result: `entry` with its arguments at (0,369), smaller where long names
// would run it past the right edge, and the next entry at (250,240).
void result_show(int entry, std::initializer_list<FormatArg> args) {
  editor_notice({{{0, 369, format_checked(ui(entry), args)}, true}, {{250, 240, ui(entry + 1)}}});
}

// The best rank of `heya` is that of the first wrestler of its list, the
// lowest class when it has none.
void best_rank_from_members(std::int32_t heya) {
  HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  const std::int32_t top = heya_members[static_cast<std::size_t>(heya)][0];
  // An empty list has no valid slot in its first place, so the test must come before rikisi_table
  // is indexed.
  if (!rikisi_slot_valid(top)) {
    h.best_rank_class = kNoRankClass;
    h.best_rank_number = kNoRankNumber;
    return;
  }
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(top)];
  h.best_rank_class = static_cast<std::uint8_t>(r.banduke_nameid);
  h.best_rank_number = static_cast<std::uint8_t>(r.banduke_suuji);
}

// ---- the decision -----------------------------------------------------------------------
// The chosen row, its stable and the stable chosen.
struct Choice {
  // old_heya is a copy taken when the decision starts. The changes rewrite the row's heyaID, so
  // the old stable could not be read back from the row afterwards.
  std::int32_t row, old_heya, heya;
};

const TosiyoriRecord& chooser(const Choice& c) { return row_of(c.row); }
bool master(const Choice& c) { return chooser(c).sisyou_flag == 1; }
// The count is taken before the closing: at 40 a stable may still close, at 39 none may.
bool room_to_close(const Choice&) { return heya_with_tosiyori_count >= kStablesToClose; }
bool heads_faction(const Choice& c) {
  // The range test guards the index into itimon_table; a row whose faction is out of range, such
  // as -1, heads nothing.
  const std::int8_t f = chooser(c).itimonID;
  return f >= 0 && f < kItimonCount && itimon_table[static_cast<std::size_t>(f)].omo_heyaID == c.old_heya;
}
// His stable heads his faction and is its only stable (held rows counted).
bool heads_alone(const Choice& c) {
  // heads_faction must stay on the left: it proves itimonID is in range before the count is
  // indexed with it.
  return heads_faction(c) && itimon_heya_count[static_cast<std::size_t>(chooser(c).itimonID)] == 1;
}

bool always(const Choice&) { return true; }
bool own_stable(const Choice& c) { return c.heya == c.old_heya; }
bool heir(const Choice& c) { return reserved_heir(c.row); }
bool stock_reserved(const Choice& c) {
  return chooser(c).keishousha_rikisi >= 0 || chooser(c).keishousha_tosiyoriID >= 0;
}
bool from_own_heya(const Choice& c) { return c.old_heya == own_heya; }
bool heads_alone_with_room(const Choice& c) { return heads_alone(c) && room_to_close(c); }
bool heads_with_others(const Choice& c) { return heads_faction(c) && !heads_alone(c); }
bool not_head_with_room(const Choice& c) { return !heads_faction(c) && room_to_close(c); }
bool may_found(const Choice& c) {
  // Only categories 1, 2 and 4 may found a stable, and not while a wrestler is reserved to inherit
  // the stock. A reservation for another elder does not matter here.
  const std::int8_t cate = chooser(c).cate;
  return (cate == 1 || cate == 2 || cate == 4) && chooser(c).keishousha_rikisi == -1;
}

// The changes, each after its confirmation; true when it was made.
bool move_attached(const Choice& c) {
  if (!confirmed(kMove,
                 {FormatArg(name_of(c.row)), FormatArg(stable_name(c.old_heya)), FormatArg(stable_name(c.heya))})) {
    return false;
  }
  tosiyori_heya_move(c.row, c.heya, c.old_heya);
  return true;
}
bool close_with_faction(const Choice& c) {
  if (!confirmed(kCloseFaction, {FormatArg(name_of(c.row))})) return false;
  // Read before heya_close, which is given this row, so that the faction dissolved is the one he
  // belonged to when he decided.
  const std::int32_t faction = chooser(c).itimonID;
  heya_close(c.row, c.heya, c.old_heya);
  if (game_state != kGameStateQuit) itimon_dissolve(faction);
  return true;
}
bool close_into(const Choice& c) {
  if (!confirmed(kClose, {FormatArg(name_of(c.row))})) return false;
  heya_close(c.row, c.heya, c.old_heya);
  return true;
}
// The master takes his stable to the empty slot: it starts there afresh
// under his stock's name, with his faction, elders and wrestlers.
bool relocate(const Choice& c) {
  if (!confirmed(kRelocate, {FormatArg(stable_name(c.old_heya))})) return false;
  // The empty slot gets its name before heya_close is called with it as the destination.
  heya_name[static_cast<std::size_t>(c.heya)] = chooser(c).tosiyori_name;
  heya_close(c.row, c.heya, c.old_heya);
  if (game_state == kGameStateQuit) return true;
  // The faction that had the old slot as its head stable is pointed at the new one, otherwise it
  // would go on naming the closed slot. The search stops at the first match, and a stable that
  // heads no faction changes nothing.
  for (ItimonRecord& f : itimon_table) {
    if (f.omo_heyaID != c.old_heya) continue;
    f.omo_heyaID = static_cast<std::int8_t>(c.heya);
    break;
  }
  heya_record_start(c.heya);
  // Comes after the closing because it reads the new slot's member list, which holds the wrestlers
  // only once they have moved.
  best_rank_from_members(c.heya);
  return true;
}
bool found(const Choice& c) {
  if (!confirmed(kFound, {FormatArg(name_of(c.row))})) return false;
  heya_establish_by_tosiyori(c.row, c.heya, c.old_heya);
  return true;
}

enum class Who { any, attached, master };
// One line of the decision: for a chosen stable with or without elders and
// this kind of elder, the first line whose test holds gives a refusal (its
// two entries) or a change.
struct Rule {
  bool has_elders;
  Who who;
  bool (*holds)(const Choice&);
  int refusal;  // 0: the change
  bool (*change)(const Choice&);
};
// clang-format off
constexpr std::array kDecision = {
    //   elders  who            test                    refusal change
    Rule{true,  Who::any,      own_stable,             10294, nullptr},
    Rule{true,  Who::attached, heir,                   10292, nullptr},
    Rule{true,  Who::attached, always,                 0,     move_attached},
    Rule{true,  Who::master,   stock_reserved,         10267, nullptr},
    Rule{true,  Who::master,   from_own_heya,          10269, nullptr},
    Rule{true,  Who::master,   heads_alone_with_room,  0,     close_with_faction},
    Rule{true,  Who::master,   heads_alone,            10276, nullptr},
    Rule{true,  Who::master,   heads_with_others,      10278, nullptr},
    Rule{true,  Who::master,   not_head_with_room,     0,     close_into},
    Rule{true,  Who::master,   always,                 10285, nullptr},
    Rule{false, Who::master,   from_own_heya,          10249, nullptr},
    Rule{false, Who::master,   always,                 0,     relocate},
    Rule{false, Who::attached, heir,                   10265, nullptr},
    Rule{false, Who::attached, may_found,              0,     found},
    Rule{false, Who::attached, always,                 10263, nullptr},
};
// clang-format on

void decide(std::int32_t row, std::int32_t heya) {
  // The counts are refreshed first, since the choice between the two halves of kDecision and the
  // closing tests depend on them.
  heya_tosiyori_recount();
  const Choice c{row, row_of(row).heyaID, heya};
  // The elder's own row counts too, so picking his own stable falls in the half with elders, where
  // the first line refuses it.
  const bool has_elders = heya_tosiyori_count[static_cast<std::size_t>(heya)] > 0;
  const Who who = master(c) ? Who::master : Who::attached;
  // The order of the lines carries meaning: a later line may assume that the earlier ones failed.
  // The second heads_alone line, for example, is reached only when fewer than 40 stables have
  // elders. Each pairing of has_elders and kind of elder ends in a line that tests always, so some
  // line applies to every choice; keep that when adding lines.
  for (const Rule& r : kDecision) {
    if (r.has_elders != has_elders || (r.who != Who::any && r.who != who) || !r.holds(c)) continue;
    if (r.refusal != 0) {
      // The table holds only the first entry of a refusal; 10294 shows 10294 and 10295.
      editor_refusal(r.refusal, r.refusal + 1);
    } else if (r.change(c) && game_state != kGameStateQuit) {
      WaitTimer(kPauseMs);
    }
    return;
  }
}

// ---- the chooser ------------------------------------------------------------------------
struct Chooser {
  std::int32_t row = 0;
  // heya is the stable at page and pos. All three start at 0 and heya is looked up again after
  // each move, so the panel and the decision use the slot marked in the grid.
  std::int32_t page = 0, pos = 0, heya = 0;
};
Chooser chooser_state;

void grid_label(std::int32_t entry, int slot) {
  grid_label_draw(slot, ui_font_size(Face::small),
                  format_checked(ui(kText.grid_label),
                                 {FormatArg(entry), FormatArg(heya_name[static_cast<std::size_t>(entry)].data())}));
}

void chooser_draw() {
  const Chooser& s = chooser_state;
  const TosiyoriRecord& t = row_of(s.row);
  const bool is_master = t.sisyou_flag == 1;
  ClearDrawScreen();
  ui_frame_draw();
  grid_draw(kHeyaGrid, s.page, s.pos, grid_label);
  DrawString(187, 369, ui(is_master ? kText.help_master : kText.help_attached), colour_text());
  DrawString(187, 385, ui(s.page == 0 ? kText.help_page0 : kText.help_page1), colour_text());
  heya_info_panel_draw(s.heya);
  // The boxes black out parts of the frame, grid and panel that this chooser does not use. They
  // must come after those are drawn and before the title and the button labels, which are written
  // on top.
  DrawBox(187, 401, 637, 479, colour_black(), kFilled);
  DrawBox(187, 111, 220, 127, colour_black(), kFilled);  // the settings button's whole picture
  DrawBox(3, 3, 637, 21, colour_black(), kFilled);
  DrawBox(3, 24, 182, 54, colour_black(), kFilled);
  small_format(240, 5, colour_text(), is_master ? kText.title_master : kText.title_attached, t.tosiyori_name.data());
  DrawString(kChooserBack.x1, kChooserBack.y1, ui(kText.back), colour_choice());
  DrawString(kChooserDecide.x1, kChooserDecide.y1, ui(kText.decide), colour_choice());
  present_frame();
}

ScreenAnswer redraw_after(int pause_ms) {
  WaitTimer(pause_ms);
  return ScreenAnswer::redraw;
}

ScreenAnswer chooser_input() {
  Chooser& s = chooser_state;
  if (ui_rect_clicked(kChooserBack) == 1) return ScreenAnswer::leave;
  // The chooser closes after a decision whatever came of it, so a refusal or a cancelled
  // confirmation also leaves this screen.
  if (ui_rect_clicked(kChooserDecide) == 1) {
    decide(s.row, s.heya);
    return ScreenAnswer::leave;
  }
  const bool moved = grid_arrows_or_slot(kHeyaGrid, s.page, s.pos);
  // The keys are asked only when the mouse moved nothing, so one pass makes one move. A key gets
  // the shorter pause, which makes stepping through the grid quicker.
  if (moved || grid_keys(kHeyaGrid, s.page, s.pos)) {
    s.heya = grid_entry(s.page, s.pos);
    // The panel's page belongs to the stable shown before, so a new choice starts at the first
    // page.
    heya_panel_page = 0;
    return redraw_after(moved ? kPauseMs : kKeyPauseMs);
  }
  if (heya_info_panel_paged(s.heya) && line_page_clicked(heya_panel_page, kPanelPageLast)) {
    return redraw_after(kPauseMs);
  }
  return ScreenAnswer::none;
}

}  // namespace

void tosiyori_heya_move_choose(std::int32_t row) {
  // A vacant row has no valid stable to move from, and decide() relies on heyaID being one.
  if (!tosiyori_row_valid(row) || !heya_id_valid(row_of(row).heyaID)) return;
  // Only the row is given; the other fields fall back to 0, so nothing remains of an earlier
  // visit.
  chooser_state = Chooser{row};
  screen_loop(chooser_input, chooser_draw, 0, true);
}

void tosiyori_heya_move(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya) {
  TosiyoriRecord& t = row_of(row);
  t.heyaID = static_cast<std::int8_t>(new_heya);
  for (std::int32_t r = 0; r < kTosiyoriCount; ++r) {
    // The row already carries the new heyaID, so it has to be skipped or he could match himself
    // and keep his old faction. If no other row belongs to the stable, his faction stays as it
    // was.
    if (r == row || row_of(r).heyaID != new_heya) continue;
    t.itimonID = row_of(r).itimonID;
    break;
  }
  const std::string name = name_of(row);
  const std::string from = stable_name(old_heya), to = stable_name(new_heya);
  // One set of arguments serves both the log line and the result screen: name, age, old stable,
  // new stable.
  const std::initializer_list<FormatArg> args{FormatArg(name), FormatArg(t.age), FormatArg(from), FormatArg(to)};
  const std::array changed{row};
  if (!editor_epilogue(changed, event_line(kMoveLine, args), kMoveFail)) return;
  result_show(kMoveResult, args);
}

void heya_establish_by_tosiyori(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya) {
  // At least one wrestler follows the founder and one must remain, hence the minimum of two. The
  // number is drawn below as GetRand(n / 4) + 1, where GetRand includes its upper bound: 2
  // wrestlers give 1 follower, 20 give 1 to 6.
  if (heya_member_count[static_cast<std::size_t>(old_heya)] < 2) {
    editor_refusal(kFewWrestlers, kFewWrestlers + 1);
    return;
  }
  heya_tosiyori_recount();
  TosiyoriRecord& t = row_of(row);
  t.heyaID = static_cast<std::int8_t>(new_heya);
  t.sisyou_flag = 1;
  heya_name[static_cast<std::size_t>(new_heya)] = t.tosiyori_name;
  heya_record_start(new_heya);
  // Emptied before the first transfer, so that the list shown at the end holds this founding's
  // followers alone.
  transfer_file_empty();

  // The followers: up to n of the old stable's lowest-ranked wrestlers,
  // never the one reserved to inherit its master's stock, while the new
  // stable has room.
  const std::int32_t followers = GetRand(heya_member_count[static_cast<std::size_t>(old_heya)] / 4) + 1;
  const int old_master = heya_master_row(old_heya);
  // With no master row in the old stable, -1 stands for nobody reserved.
  const std::int32_t kept = old_master >= 0 ? row_of(old_master).keishousha_rikisi : -1;
  const std::string name = name_of(row);
  const auto& list = heya_members[static_cast<std::size_t>(old_heya)];
  std::int32_t moved = 0;
  // Walks from the end of the list, where the lowest ranks are. Going downwards also keeps the
  // places still to be visited in position if a transfer closes the gap it leaves.
  for (int i = kHeyaMemberMax - 1; i >= 0 && moved < followers; --i) {
    const std::int32_t slot = list[static_cast<std::size_t>(i)];
    if (!rikisi_slot_valid(slot) || slot == kept) continue;
    if (heya_member_count[static_cast<std::size_t>(new_heya)] >= kHeyaMemberMax) break;
    if (!rikisi_transfer(slot, old_heya, new_heya, name.c_str(), kFollower)) return;
    ++moved;
  }
  // Counted again because the founder's row now belongs to the new stable.
  heya_tosiyori_recount();
  best_rank_from_members(new_heya);

  const std::string from = stable_name(old_heya);
  // The name appears twice because the new stable is called after his stock.
  const std::initializer_list<FormatArg> args{FormatArg(name), FormatArg(t.age), FormatArg(from), FormatArg(name)};
  const std::array changed{row};
  if (!editor_epilogue(changed, event_line(kFoundLine, args), kFoundFail)) return;
  result_show(kFoundResult, args);
  if (game_state != kGameStateQuit) transfer_list_show(kFoundingTransferTexts);
}
