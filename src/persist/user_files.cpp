#include "persist/user_files.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/user_sets.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"
#include "ui/settings_frame.h"

namespace {

// ---- the screens every kind shows, as lines of the message strip ------------------------
enum Screen : int {
  delete_folder_made,
  delete_no_file,
  delete_list,
  delete_confirm,
  deleted,
  not_deleted,
  load_folder_made,
  load_no_file,
  load_list,
  load_confirm,
  save_list,
  save_entry,
  save_overwrite,
  save_no_file,
  save_no_file_entry,
  saved,
  kScreens,
};

enum class Arg : std::uint8_t {
  none,
  name,  // the file name
  page,  // the page shown (from 1) and the number of pages
  more,  // no argument, drawn only while the files fill more than one page
  wait,  // the kit's wait line in the message strip, in place of the kind's own line to press a key
};
// A line of a layout: its place and ink (its entry is the kind's) and what it
// takes. green: the overwrite question's captions.
struct LayoutLine {
  ScreenText text;
  Arg arg = Arg::none;
};
constexpr LayoutLine at(int x, int y, Ink ink, Arg arg = Arg::none) { return {{0, x, y, ink}, arg}; }
// At the top-left corner of left-panel slot `slot`.
constexpr LayoutLine on_slot(int slot, Ink ink) { return {{.entry = 0, .ink = ink, .slot = slot}}; }
struct Layout {
  std::array<LayoutLine, 7> lines;  // after the title, in the order of the kind's entries
  std::size_t count;
};

constexpr LayoutLine kPageLine = at(187, 369, Ink::white, Arg::page);
constexpr LayoutLine kMoreLine = at(411, 369, Ink::white, Arg::more);
// A message the player reads and goes on from ends on the kit's wait line
// (the kind's own line to press a key stays in its texts, unshown).
constexpr LayoutLine kWaitLine = at(kStripWaitX, kStripWaitY, Ink::grey, Arg::wait);
// The save's four grey help lines (the last one stands before the typed name)
// and the extension after it.
constexpr LayoutLine kHelp1 = at(187, 385, Ink::grey), kHelp2 = at(187, 401, Ink::grey),
                     kHelp3 = at(187, 417, Ink::grey), kHelp4 = at(187, 433, Ink::grey),
                     kSideLine = at(600, 433, Ink::grey);

const std::array<Layout, kScreens> kLayouts = {{
    // delete_folder_made
    {{{at(187, 369, Ink::white), kWaitLine}}, 2},
    // delete_no_file
    {{{at(187, 369, Ink::white), at(187, 385, Ink::white), kWaitLine}}, 3},
    // delete_list
    {{{kPageLine, at(187, 385, Ink::white), at(187, 401, Ink::white), kMoreLine}}, 4},
    // delete_confirm
    {{{at(187, 369, Ink::white, Arg::name), at(187, 385, Ink::red), at(187, 417, Ink::white)}}, 3},
    // deleted
    {{{at(187, 369, Ink::white), at(187, 385, Ink::grey, Arg::name), at(187, 401, Ink::white), kWaitLine}}, 4},
    // not_deleted
    {{{at(187, 369, Ink::white), kWaitLine}}, 2},
    // load_folder_made
    {{{at(187, 369, Ink::white), kWaitLine}}, 2},
    // load_no_file
    {{{at(187, 369, Ink::white), at(187, 385, Ink::white), kWaitLine}}, 3},
    // load_list
    {{{kPageLine, at(187, 385, Ink::white), at(187, 401, Ink::white), kMoreLine}}, 4},
    // load_confirm
    {{{at(187, 369, Ink::white, Arg::name), at(187, 385, Ink::white), at(187, 417, Ink::white)}}, 3},
    // save_list
    {{{kPageLine, kHelp1, kHelp2, kHelp3, kHelp4, kSideLine, kMoreLine}}, 7},
    // save_entry
    {{{kPageLine, kHelp1, kHelp2, kHelp3, kHelp4, kSideLine, kMoreLine}}, 7},
    // save_overwrite
    {{{at(187, 369, Ink::red, Arg::name), at(187, 385, Ink::red), at(187, 401, Ink::grey), on_slot(4, Ink::green),
       on_slot(8, Ink::green)}},
     5},
    // save_no_file
    {{{kHelp1, kHelp2, kHelp3, kHelp4, kSideLine}}, 5},
    // save_no_file_entry
    {{{kHelp1, kHelp2, kHelp3, kHelp4, kSideLine}}, 5},
    // saved
    {{{at(187, 369, Ink::white), at(187, 385, Ink::grey, Arg::name), at(187, 401, Ink::white), kWaitLine}}, 4},
}};

// A screen's text entries: its title (0: none), then one per line of its layout.
using ScreenTexts = std::array<int, 8>;

struct RowTexts {
  int first;  // the folder's first file, on the first page
  int other;  // every other file
};

// ---- the three kinds ---------------------------------------------------------------------
std::string ring_name_text(std::int32_t rikisi) { return text_of(ring_name_of(rikisi)); }
std::string k_name_of(std::int32_t rikisi) {
  return sakusen_set_name_given(k_name_table[static_cast<std::size_t>(rikisi)]);
}
std::string s_name_of(std::int32_t rikisi) {
  return sakusen_set_name_given(sakusen_table[static_cast<std::size_t>(rikisi)].s_name);
}

struct UserFileKind {
  UserSetKind place;
  std::string (*default_name)(std::int32_t rikisi);  // the name entry's first text
  int (*save)(int slot, const char* name);
  int (*load)(int slot, const char* name);
  std::array<ScreenTexts, kScreens> texts;
  RowTexts delete_rows, load_rows, save_rows;
  int entry_row;     // every row of the entry pass
  int cannot_open;   // the message pair of a refused load (this entry and the next)
  int cannot_write;  // the message pair of a failed save
};

const std::array<UserFileKind, 4> kKinds = {{
    {user_set_rikisi,
     ring_name_text,
     user_rikisi_save,
     user_rikisi_load,
     {{
         {18, 19, 3796},
         {20, 21, 22, 3797},
         {23, 3802, 24, 25, 26},
         {27, 3803, 28, 29},
         {30, 31, 3804, 32, 3805},
         {33, 34},
         {35, 36, 3809},
         {37, 38, 39, 3810},
         {40, 41, 42, 43, 44},
         {45, 3815, 46, 47},
         {48, 49, 50, 51, 52, 53, 3822, 54},
         {0, 55, 56, 57, 58, 59, 3823, 60},
         {61, 3827, 62, 63, 64, 65},
         {66, 67, 68, 69, 70, 3829},
         {71, 72, 73, 74, 75, 3830},
         {76, 77, 3833, 78, 3834},
     }},
     {3798, 3801},
     {3811, 3814},
     {3818, 3821},
     3824,
     3816,
     3831},
    {user_set_k,
     k_name_of,
     user_set_k_save,
     user_set_k_load,
     {{
         {79, 80, 3838},
         {81, 82, 83, 3839},
         {84, 88, 85, 86, 87},
         {89, 3844, 90, 91},
         {92, 93, 3845, 94, 3846},
         {95, 96},
         {97, 98, 3850},
         {99, 100, 101, 3851},
         {102, 103, 104, 105, 106},
         {107, 3856, 108, 109},
         {110, 111, 112, 113, 114, 115, 3863, 116},
         {0, 117, 118, 119, 120, 121, 3864, 122},
         {123, 3868, 124, 125, 126, 127},
         {128, 129, 130, 131, 132, 3870},
         {133, 134, 135, 136, 137, 3871},
         {138, 139, 3874, 140, 3875},
     }},
     {3840, 3843},
     {3852, 3855},
     {3859, 3862},
     3865,
     3857,
     3872},
    {user_set_s,
     s_name_of,
     user_set_s_save,
     user_set_s_load,
     {{
         {141, 142, 3879},
         {143, 144, 145, 3880},
         {146, 147, 148, 149, 150},
         {151, 3885, 152, 153},
         {154, 155, 3886, 156, 3887},
         {157, 158},
         {159, 160, 3891},
         {161, 162, 163, 3892},
         {164, 3897, 165, 166, 3898},
         {167, 3899, 168, 169},
         {170, 3906, 171, 172, 173, 174, 3907, 3908},
         {0, 3909, 175, 176, 177, 178, 3910, 3911},
         {179, 3915, 180, 181, 182, 183},
         {184, 185, 186, 187, 188, 3917},
         {189, 190, 191, 192, 193, 3918},
         {194, 195, 3921, 196, 3922},
     }},
     {3881, 3884},
     {3893, 3896},
     {3902, 3905},
     3912,
     3900,
     3919},
    // The retired-wrestler export: a wrestler file written from the archive,
    // through the save screens only, with texts of its own.
    {user_set_rikisi,
     nullptr,
     nullptr,
     nullptr,
     {{
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {11864, 11869, 11870, 11871, 11872, 11873, 11874, 11875},
         {0, 11876, 11877, 11878, 11879, 11880, 11881, 11882},
         {11886, 11887, 11888, 11889, 11890, 11891},
         {11893, 11894, 11895, 11896, 11897, 11898},
         {11899, 11900, 11901, 11902, 11903, 11904},
         {11911, 11912, 11913, 11914, 11915},
     }},
     {0, 0},
     {0, 0},
     {11865, 11868},
     11883,
     0,
     11909},
}};
enum KindIndex : int { kind_rikisi = 0, kind_k = 1, kind_s = 2, kind_retired_export = 3 };

// ---- the listing -----------------------------------------------------------------------
constexpr int kRowsPerPage = 20;
constexpr int kNameEntryBytes = 30;
constexpr int kTypedX = 280, kTypedY = 433;

UiRect row_rect(int position) { return {187, 24 + 16 * position, 637, 40 + 16 * position}; }

// The kind's files as the folder search yields them, and the page shown.
struct Listing {
  std::vector<std::string> names;
  std::int32_t first = 0;  // the first file shown
  PagedList list() const {
    PagedList l;
    l.count = static_cast<std::int32_t>(names.size());
    l.per_page = kRowsPerPage;
    l.item_rect = row_rect;
    l.next_key = KEY_INPUT_DOWN;
    l.previous_key = KEY_INPUT_UP;
    return l;
  }
  std::int32_t page() const { return first / kRowsPerPage; }
  std::int32_t pages() const {
    return names.empty() ? 1 : (static_cast<std::int32_t>(names.size()) - 1) / kRowsPerPage + 1;
  }
  bool more() const { return names.size() > static_cast<std::size_t>(kRowsPerPage); }
};

// A fresh folder search; false when the window went during it.
bool listing_search(const UserFileKind& kind, Listing& l) {
  const UserSetPlace& place = user_set_place(kind.place);
  const std::string pattern = std::string(place.folder) + "\\" + place.prefix + "*" + place.extension;
  l.names.clear();
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA(pattern.c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) l.names.emplace_back(found.cFileName);
      if (window_gone_check()) {
        FindClose(h);
        return false;
      }
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  // Files may have gone since the last search: the page stays within the list.
  if (l.first >= static_cast<std::int32_t>(l.names.size())) l.first = (l.pages() - 1) * kRowsPerPage;
  return true;
}

// A listed file's name without its prefix and extension.
std::string stem_of(const UserFileKind& kind, const std::string& file) {
  const UserSetPlace& place = user_set_place(kind.place);
  const std::size_t prefix = std::strlen(place.prefix);
  const std::size_t extension = std::strlen(place.extension);
  if (file.size() < prefix + extension) return {};
  return file.substr(prefix, file.size() - prefix - extension);
}

// ---- drawing --------------------------------------------------------------------------
// The screen on the bare frame (not presented): its title, its lines, and
// with a listing the files of the page through `rows` (0: none).
void screen_draw(const UserFileKind& kind, Screen screen, const std::string& name = {},
                 const Listing* listing = nullptr, RowTexts rows = {0, 0}) {
  ClearDrawScreen();
  ui_frame_boxes_draw();
  const ScreenTexts& texts = kind.texts[screen];
  if (texts[0] != 0) DrawStringToHandle(260, 6, ui(texts[0]), colour_text(), font_small);
  const Layout& layout = kLayouts[screen];
  for (std::size_t i = 0; i < layout.count; ++i) {
    ScreenText t = layout.lines[i].text;
    t.entry = texts[i + 1];
    const unsigned colour = ink_colour(t.ink);
    switch (layout.lines[i].arg) {
      case Arg::name: fitted_string(t.x, t.y, 637, format_checked(ui(t.entry), {name}), colour); break;
      case Arg::page: DrawFormatString(t.x, t.y, colour, ui(t.entry), listing->page() + 1, listing->pages()); break;
      case Arg::more:
        if (listing->more()) screen_text_draw(t);
        break;
      case Arg::wait: strip_wait_line_draw(); break;
      default: screen_text_draw(t); break;
    }
  }
  if (listing == nullptr || rows.other == 0) return;
  const PagedList list = listing->list();
  for (int position = 0; position < kRowsPerPage; ++position) {
    const std::int32_t item = paged_list_item(list, listing->first, position);
    if (item < 0) break;
    const int entry = item == 0 ? rows.first : rows.other;
    fitted_string(187, 24 + 16 * position, 637,
                  format_checked(ui(entry), {listing->names[static_cast<std::size_t>(item)]}), colour_choice_bright());
  }
}

// Presents the screen and waits for a press.
void screen_show(const UserFileKind& kind, Screen screen, const std::string& name = {}) {
  screen_draw(kind, screen, name);
  present_frame();
  wait_input_release_press();
  window_gone_check();
}

// Polls every millisecond until `answer` gives 1 (yes) or 0 (no); -1 when the window is gone.
template <class Answer>
int answer_wait(Answer answer) {
  for (;;) {
    if (window_gone_check()) return -1;
    const int a = answer();
    if (a >= 0) return a;
    Sleep(1);
  }
}

// ---- delete and load: pick a listed file ----------------------------------------------
struct PickScreens {
  Screen folder_made, no_file, list, confirm;
};
constexpr PickScreens kDeletePick{delete_folder_made, delete_no_file, delete_list, delete_confirm};
constexpr PickScreens kLoadPick{load_folder_made, load_no_file, load_list, load_confirm};

// The file the player picked and confirmed, or "" (Esc, no file, a new
// folder, the window gone).
std::string file_pick(const UserFileKind& kind, const PickScreens& s, RowTexts rows) {
  switch (user_set_folder_ready(kind.place)) {
    case 1: break;
    case 2: screen_show(kind, s.folder_made); return {};
    default: screen_show(kind, s.no_file); return {};
  }
  Listing l;
  for (;;) {
    if (!listing_search(kind, l)) return {};
    if (l.names.empty()) {
      screen_show(kind, s.no_file);
      return {};
    }
    screen_draw(kind, s.list, {}, &l, rows);
    present_frame();
    if (window_gone_check()) return {};
    const PagedList list = l.list();
    for (;;) {
      wait_input_release_press();
      if (window_gone_check()) return {};
      std::string picked;
      bool declined = false;
      const std::int32_t hit = paged_list_item_hit(list, l.first);
      if (hit >= 0) {
        const std::string& name = l.names[static_cast<std::size_t>(hit)];
        screen_draw(kind, s.confirm, name);
        present_frame();
        // Only the keyboard answers.
        const int yes = answer_wait([] {
          if (key_held(KEY_INPUT_Y) == 1) return 1;
          if (key_held(KEY_INPUT_N) == 1) return 0;
          return -1;
        });
        if (yes < 0) return {};
        if (yes == 1) picked = name;
        declined = yes == 0;
      }
      if (key_held(KEY_INPUT_ESCAPE) == 1) return {};
      const bool turned = paged_list_turn(list, l.first);
      if (!picked.empty()) return picked;
      Sleep(1);
      if (window_gone_check()) return {};
      if (declined || turned) break;
    }
  }
}

void file_delete(const UserFileKind& kind) {
  const std::string file = file_pick(kind, kDeletePick, kind.delete_rows);
  if (file.empty() || game_state == kGameStateQuit) return;
  const std::string stem = stem_of(kind, file);
  screen_show(kind, user_set_delete(kind.place, stem.c_str()) == user_file_ok ? deleted : not_deleted, file);
}

void file_load(const UserFileKind& kind, std::int32_t rikisi) {
  if (rikisi < 0 || rikisi >= kRikisiCount) return;
  const std::string file = file_pick(kind, kLoadPick, kind.load_rows);
  if (file.empty() || game_state == kGameStateQuit) return;
  const std::string stem = stem_of(kind, file);
  switch (kind.load(rikisi, stem.c_str())) {
    case user_file_ok: break;
    case user_file_refused: file_refused_notice(file_failure_last(), kUserFileMaxBytes); break;
    default: message_pair(kind.cannot_open, kind.cannot_open + 1, colour_text()); break;
  }
  window_gone_check();
}

// ---- save: name a file ---------------------------------------------------------------------
// `text` cut to the entry's 30 bytes on a character boundary.
std::string entry_text(std::string_view text) {
  return std::string(text.substr(0, plat::cp932_cut_length(text, kNameEntryBytes)));
}

// The overwrite question: 1 yes, 0 no, -1 the window is gone.
int overwrite_asked(const UserFileKind& kind, const std::string& file) {
  screen_draw(kind, save_overwrite, file);
  present_frame();
  if (window_gone_check()) return -1;
  return answer_wait([] {
    if (ui_panel_row_clicked(2)) return 1;
    if (ui_panel_row_clicked(4)) return 0;
    return -1;
  });
}

// The save screens with the entry's first text `first_name`: `write` writes
// the file of a typed name, `cannot_write` is the message pair of a failure.
template <class Write>
void file_save_as(const UserFileKind& kind, std::string_view first_name, Write write, int cannot_write) {
  if (user_set_folder_ready(kind.place) == 0) {
    message_pair(cannot_write, cannot_write + 1, colour_text());
    window_gone_check();
    return;
  }
  const UserSetPlace& place = user_set_place(kind.place);
  const std::string default_name = entry_text(first_name);
  Listing l;
  for (;;) {
    if (!listing_search(kind, l)) return;
    const bool none = l.names.empty();
    // Each listing shows the list (with no file yet, its first screen) once,
    // then the entry's passes; the entry is open from the first picture on.
    bool fresh = true;
    const auto page = [&] {
      if (none) screen_draw(kind, fresh ? save_no_file : save_no_file_entry);
      else if (fresh) screen_draw(kind, save_list, {}, &l, kind.save_rows);
      else screen_draw(kind, save_entry, {}, &l, {kind.entry_row, kind.entry_row});
      fresh = false;
    };
    // A click on a listed file takes its name (up to its first dot); a page
    // key lists the folder afresh on the next page.
    const auto between = [&](std::string& restart) {
      if (none) return false;
      const std::int32_t hit = paged_list_item_hit(l.list(), l.first);
      if (hit >= 0) {
        const std::string& listed = l.names[static_cast<std::size_t>(hit)];
        const std::string_view after_prefix = std::string_view(listed).substr(std::strlen(place.prefix));
        restart = entry_text(after_prefix.substr(0, after_prefix.find('.')));
        return true;
      }
      if (paged_list_turn(l.list(), l.first)) {
        Sleep(1);
        fresh = listing_search(kind, l);
      }
      return false;
    };
    std::string typed;
    const int entered = name_entry(typed, kNameEntryBytes, default_name, kTypedX, kTypedY, page, between);
    if (entered <= 0 || game_state == kGameStateQuit) return;
    // A refused name has been shown; the entry starts again.
    if (check_file_name((place.prefix + typed).c_str()) != 0) continue;
    if (game_state == kGameStateQuit) return;
    const std::string file = place.prefix + typed + place.extension;
    if (user_set_exists(kind.place, typed.c_str())) {
      const int yes = overwrite_asked(kind, file);
      if (yes < 0) return;
      if (yes == 0) {
        Sleep(1);
        if (window_gone_check()) return;
        continue;
      }
    }
    if (window_gone_check()) return;
    const int written = write(typed.c_str());
    if (written == user_file_bad_name) continue;
    if (written == user_file_ok) screen_show(kind, saved, file);
    else message_pair(cannot_write, cannot_write + 1, colour_text());
    window_gone_check();
    return;
  }
}

void file_save(const UserFileKind& kind, std::int32_t rikisi) {
  if (rikisi < 0 || rikisi >= kRikisiCount) return;
  file_save_as(
      kind, kind.default_name(rikisi), [&](const char* name) { return kind.save(rikisi, name); }, kind.cannot_write);
}

}  // namespace

void user_rikisi_file_save(std::int32_t rikisi) { file_save(kKinds[kind_rikisi], rikisi); }
void retired_wrestler_file_save(std::string_view first_name,
                                const std::array<std::uint8_t, kUserRikisiFileBytes>& bytes) {
  const UserFileKind& kind = kKinds[kind_retired_export];
  file_save_as(
      kind, first_name, [&](const char* name) { return user_rikisi_bytes_write(name, bytes.data()); },
      kind.cannot_write);
}
void user_sakusen_k_file_save(std::int32_t rikisi) { file_save(kKinds[kind_k], rikisi); }
void user_sakusen_s_file_save(std::int32_t rikisi) { file_save(kKinds[kind_s], rikisi); }
void user_rikisi_file_load(std::int32_t rikisi) { file_load(kKinds[kind_rikisi], rikisi); }
void user_sakusen_k_file_load(std::int32_t rikisi) { file_load(kKinds[kind_k], rikisi); }
void user_sakusen_s_file_load(std::int32_t rikisi) { file_load(kKinds[kind_s], rikisi); }
void user_rikisi_file_delete() { file_delete(kKinds[kind_rikisi]); }
void user_sakusen_k_file_delete() { file_delete(kKinds[kind_k]); }
void user_sakusen_s_file_delete() { file_delete(kKinds[kind_s]); }
