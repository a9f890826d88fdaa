#include "ui/present.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings_files.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/folder_lock.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"

std::int32_t last_present_time = 0;
std::uint64_t presses_taken = 0;
void (*ui_press_taken_hook)() = nullptr;
void (*ui_input_asked_hook)() = nullptr;

namespace {
void last_present_time_program_start() {
  last_present_time = 0;
  presses_taken = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&last_present_time_program_start);
}  // namespace

void present_frame() {
  ScreenFlip();
  ProcessMessage();
  last_present_time = GetNowCount();
}

void present_frame_now() {
  present_frame();
  plat::show_presented();
}

namespace {
// Milliseconds since the last present_frame, across the clock's wrap.
std::int32_t since_present() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetNowCount()) -
                                   static_cast<std::uint32_t>(last_present_time));
}

// Strictly greater: at 17 ms a waiting screen is presented at most every 18 ms.
bool present_is_stale() { return since_present() > present_interval_ms; }
}  // namespace

void input_wait_turn() {
  if (present_is_stale()) present_frame();
  plat::wait_event(std::max(present_interval_ms + 1 - since_present(), 1));
}

void refresh_if_stale() {
  ProcessMessage();
  if (present_is_stale()) present_frame();
}

namespace {
bool always() { return true; }

// The two halves of a wait for a press, each only while `within` holds, with
// `turn` between two looks: until nothing held from before is down, then
// until a press. The pump's result of each half (0 while the window is open);
// the press half sets `held` to what it found.
int release_half(const std::function<bool()>& within, void (*turn)()) {
  int pump = 0;
  while ((pump = ProcessMessage()) == 0 && plat::held_from_before() != 0 && within()) turn();
  return pump;
}
int press_half(const std::function<bool()>& within, void (*turn)(), int& held) {
  int pump = 0;
  held = 0;
  while ((pump = ProcessMessage()) == 0 && (held = CheckHitKeyAll(DX_CHECKINPUT_ALL)) == 0 && within()) turn();
  return pump;
}
}  // namespace

// Presses the player made while the screen was busy are not waited out here:
// the platform keeps them for the press half and the hit tests after it.
std::int32_t wait_input_release() { return release_half(always, &input_wait_turn); }

std::int32_t wait_input_release_press() {
  wait_input_release();
  int held = 0;
  if (const int pump = press_half(always, &input_wait_turn, held); pump != 0) return pump;
  ++presses_taken;
  if (ui_press_taken_hook != nullptr) ui_press_taken_hook();
  return held;
}

void wait_input_release_press_while(const std::function<bool()>& within, void (*turn)()) {
  release_half(within, turn);
  int held = 0;
  press_half(within, turn, held);
}

std::int32_t key_held(std::int32_t key) {
  if (ui_input_asked_hook != nullptr) ui_input_asked_hook();
  if (GetActiveFlag() == 1 || GetWindowModeFlag() == 0) return CheckHitKey(key) != 0 ? 1 : 0;
  ClearInputCharBuf();
  return 0;
}

std::int32_t key_peek(std::int32_t key) {
  if (ui_input_asked_hook != nullptr) ui_input_asked_hook();
  if (GetActiveFlag() == 1 || GetWindowModeFlag() == 0) return plat::key_down_peek(key) != 0 ? 1 : 0;
  return 0;
}

void idle_hook() {}

namespace {
constexpr int kWaitLineY = 457;  // the last line: the wait line

void notice_page_draw(std::vector<NoticeText> lines, bool wait) {
  ui_frame_plain_draw();
  // Laid out from the top down, whatever order the lines come in.
  std::stable_sort(lines.begin(), lines.end(), [](const NoticeText& a, const NoticeText& b) { return a.y < b.y; });
  int x = kNoticeRight;
  int widest = 0;
  for (const NoticeText& l : lines) {
    x = std::min(x, l.x);
    if (!l.fitted) widest = std::max(widest, GetDrawStringWidth(l.text.c_str(), -1));
  }
  x = std::max(kNoticeLeft, std::min(x, kNoticeRight - widest));
  const int height = GetFontSize();
  struct Placed {
    std::string text;
    int y;
    unsigned colour;
    bool fitted;
  };
  std::vector<Placed> placed;
  int next = 0;  // the first y below the line placed last
  for (const NoticeText& l : lines) {
    int y = std::max(l.y, next);
    if (l.fitted) {
      placed.push_back({l.text, y, l.colour, true});
      y += height;
    } else {
      for (const std::string& part : text_lines_wrapped(l.text, kNoticeRight - x)) {
        placed.push_back({part, y, l.colour, false});
        y += height;
      }
    }
    next = y;
  }
  // Lines that would reach the wait line all move up by as much.
  const int up = std::min(std::max(next - kWaitLineY, 0), placed.empty() ? 0 : placed.front().y - kNoticeTop);
  for (const Placed& p : placed) {
    if (p.fitted) {
      fitted_string(x, p.y - up, kNoticeRight, p.text, p.colour);
    } else {
      DrawString(x, p.y - up, p.text.c_str(), p.colour);
    }
  }
  if (wait) notice_wait_line_draw(x);
}

// The standard message's lines from (250,208), 32 pixels apart, on the kit's
// notice (a line too long for the place, a file's path, drawn smaller so that
// the lines keep their place), and a press.
std::int32_t message_lines(const std::vector<std::string>& lines, unsigned colour) {
  std::vector<NoticeText> shown;
  int y = 208;
  for (const std::string& line : lines) {
    shown.push_back({line, 250, y, colour, true});
    y += 32;
  }
  return notice_page(shown);
}
std::int32_t message_lines(const char* first, const char* second, unsigned colour) {
  return message_lines({first, second}, colour);
}
}  // namespace

std::int32_t notice_page(const std::vector<NoticeText>& lines) {
  notice_page_draw(lines, true);
  present_frame();
  return wait_input_release_press();
}

void notice_page_shown(const std::vector<NoticeText>& lines) {
  notice_page_draw(lines, false);
  present_frame_now();
}

void notice_wait_line_draw(int x) {
  const char* line = ui(kNoticeWaitEntry);
  x = std::max(kNoticeLeft, std::min(x, kNoticeRight - GetDrawStringWidth(line, -1)));
  DrawString(x, kWaitLineY, line, colour_text());
}

void strip_wait_line_draw(int y) {
  DrawBox(kStripWaitX, y, 637, std::min(y + 20, 477), colour_black(), 1);
  DrawString(kStripWaitX, y, ui(kNoticeWaitEntry), colour_text());
}

std::int32_t message_pair(int first, int second, unsigned colour) {
  return message_lines(ui(first), ui(second), colour);
}

int fitted_size(int x, int right, const std::string& text) {
  const int size = GetFontSize();
  int s = size;
  while (s > 1 && x + GetDrawStringWidth(text.c_str(), -1) > right) SetFontSize(--s);
  SetFontSize(size);
  return s;
}

void fitted_string(int x, int y, int right, const std::string& text, unsigned colour) {
  const int size = GetFontSize();
  SetFontSize(fitted_size(x, right, text));
  DrawString(x, y, text.c_str(), colour);
  SetFontSize(size);
}

int x_clear_of(int x, int leftmost, int limit, const std::string& text) {
  return std::max(leftmost, std::min(x, limit - ui_half_space() - GetDrawStringWidth(text.c_str(), -1)));
}

void string_clear_of(int x, int leftmost, int y, int limit, const std::string& text, unsigned colour) {
  fitted_string(x_clear_of(x, leftmost, limit, text), y, limit - ui_half_space(), text, colour);
}

namespace {
// The characters no line starts with, in CP932: two bytes each, then the
// single-byte ones.
const std::string& no_line_start_wide() {
  static const std::string chars = plat::cp932_from_utf8(
      "、。，．・：；？！）〕］｝〉》」』】ー～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ");
  return chars;
}
constexpr std::string_view kNoLineStartNarrow = ",.:;!?)]}";

bool lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool starts_no_line(const std::string& text, std::size_t at) {
  if (at >= text.size()) return false;
  if (!lead_byte(static_cast<unsigned char>(text[at])))
    return kNoLineStartNarrow.find(text[at]) != std::string_view::npos;
  if (at + 1 >= text.size()) return false;
  const std::string& wide = no_line_start_wide();
  for (std::size_t i = 0; i + 1 < wide.size(); i += 2) {
    if (wide[i] == text[at] && wide[i + 1] == text[at + 1]) return true;
  }
  return false;
}

// The length of the first line of `text`, which runs wider than `width`.
std::size_t wrapped_head(const std::string& text, int width) {
  std::vector<std::size_t> starts;  // where each character that fits begins
  std::size_t fit = 0, space = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t next = std::min(i + (lead_byte(c) ? 2 : 1), text.size());
    if (GetDrawStringWidth(text.c_str(), static_cast<int>(next)) > width) break;
    starts.push_back(i);
    fit = next;
    if (c == ' ') space = next;
    i = next;
  }
  if (fit == 0) return std::min<std::size_t>(lead_byte(static_cast<unsigned char>(text[0])) ? 2 : 1, text.size());
  std::size_t head = space > 0 ? space : fit;
  // Back to the start of the character before a stop or closing mark, so
  // that it goes on with it; the first character stays.
  auto k = static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), head) - starts.begin());
  while (k > 1 && starts_no_line(text, head)) head = starts[--k];
  return head;
}
}  // namespace

std::vector<std::string> text_lines_wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty() && GetDrawStringWidth(rest.c_str(), -1) > width) {
    const std::size_t head = wrapped_head(rest, width);
    lines.push_back(rest.substr(0, head));
    rest.erase(0, head);
  }
  lines.push_back(rest);
  return lines;
}

namespace {
// Whether a CP932 text begins with a character of a word (a letter, a digit,
// kana or a kanji) rather than a mark's symbol (○, ●, *).
bool starts_a_word(const char* text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) return std::isalnum(c) != 0;
  return ((c >= 0x82 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) || (c >= 0xA6 && c <= 0xDF);
}
}  // namespace

int marked_line_gap(const char* mark) { return mark[0] != '\0' && starts_a_word(mark) ? ui_half_space() : 0; }

void marked_line_draw(int left, int right, int y, bool mark_left, const char* mark, unsigned mark_colour,
                      const std::string& line, unsigned line_colour) {
  const int mark_width = GetDrawStringWidth(mark, -1);
  const int gap = marked_line_gap(mark);
  DrawString(mark_left ? left : right - mark_width, y, mark, mark_colour);
  const int line_left = mark_left ? left + mark_width + gap : left;
  fitted_string(line_left, y, mark_left ? right : right - mark_width - gap, line, line_colour);
}

namespace {
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string rank_label_joined(std::string text, const char* label) {
  if (langmode == 0) return text;
  const std::string l = label;
  if (l.empty()) return text;
  for (std::size_t at = text.find(l); at != std::string::npos; at = text.find(l, at + 1)) {
    const std::size_t end = at + l.size();
    if ((at > 0 && ascii_letter(text[at - 1])) || end + 1 >= text.size() || text[end] != ' ' ||
        !ascii_digit(text[end + 1]))
      continue;
    text.erase(end, 1);
    break;
  }
  return text;
}

std::string rank_text_fitted(const char* name, const char* short_label, int x, int right, int font,
                             const std::function<std::string(const char* rank)>& make) {
  std::string text = make(name);
  const int width =
      font < 0 ? GetDrawStringWidth(text.c_str(), -1) : GetDrawStringWidthToHandle(text.c_str(), -1, font);
  return x + width > right ? rank_label_joined(make(short_label), short_label) : text;
}

std::string rank_text_fitted(std::int32_t slot, int x, int right, int font,
                             const std::function<std::string(const char* rank)>& make) {
  const std::size_t s = static_cast<std::size_t>(slot);
  return rank_text_fitted(rank_class_name(rikisi_table[s].banduke_nameid), banduke_label[s].data(), x, right, font,
                          make);
}

std::string rank_class_text_fitted(std::int32_t rank_class, int x, int right, int font,
                                   const std::function<std::string(const char* rank)>& make) {
  return rank_text_fitted(rank_class_name(rank_class), rank_class_label(rank_class).data(), x, right, font, make);
}

namespace {
// Row i's rank as names[i] or labels[i]: the names where every row's text
// ends a half-width space of the small font short of `next`, else the labels.
std::vector<std::string> column_fitted(const std::vector<const char*>& names, const std::vector<const char*>& labels,
                                       int x, int next, int font, const RankColumnMake& make) {
  const auto width = [font](const std::string& text) {
    return font < 0 ? GetDrawStringWidth(text.c_str(), -1) : GetDrawStringWidthToHandle(text.c_str(), -1, font);
  };
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < names.size(); ++i) texts.push_back(make(i, names[i]));
  const bool fit = std::all_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return x + width(t) <= next - ui_half_space(Face::small); });
  if (fit) return texts;
  texts.clear();
  for (std::size_t i = 0; i < labels.size(); ++i) texts.push_back(rank_label_joined(make(i, labels[i]), labels[i]));
  return texts;
}
}  // namespace

std::vector<std::string> rank_column_fitted(const std::vector<std::int32_t>& slots, int x, int next, int font,
                                            const RankColumnMake& make) {
  std::vector<const char*> names, labels;
  for (const std::int32_t s : slots) {
    names.push_back(rank_class_name(rikisi_table[static_cast<std::size_t>(s)].banduke_nameid));
    labels.push_back(banduke_label[static_cast<std::size_t>(s)].data());
  }
  return column_fitted(names, labels, x, next, font, make);
}

std::vector<std::string> rank_column_beside_labels(const std::vector<std::int32_t>& slots, int x, int next, int font,
                                                   const RankColumnMake& make) {
  if (langmode == 0) return rank_column_fitted(slots, x, next, font, make);
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < slots.size(); ++row) {
    const char* label = banduke_label[static_cast<std::size_t>(slots[row])].data();
    texts.push_back(rank_label_joined(make(row, label), label));
  }
  return texts;
}

std::vector<std::string> rank_class_column_fitted(const std::vector<std::int32_t>& rank_classes, int x, int next,
                                                  int font, const RankColumnMake& make) {
  std::vector<const char*> names;
  std::vector<std::array<char, 5>> kept;
  for (const std::int32_t c : rank_classes) {
    names.push_back(rank_class_name(c));
    kept.push_back(rank_class_label(c));
  }
  std::vector<const char*> labels;
  for (const auto& l : kept) labels.push_back(l.data());
  return column_fitted(names, labels, x, next, font, make);
}

namespace {
std::string file_line(int format, const char* path) {
  const std::string shown = path_shown(path != nullptr ? path : "");
  return format_checked(ui(format), {FormatArg(shown.c_str())});
}

// The line that names the file, second in a failure's lines (%s: the file).
constexpr int kFileLine = 13876;
// The failures' own texts: what failed, then two lines of what to do.
constexpr int kSaveIncompleteFirst = 13887;
constexpr int kFolderLockLostFirst = 13884;  // the folder stands between its first line and the rest

std::string lines_joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// A failure's lines in white from y 208 on the kit's notice, waited on,
// while the window is open.
void failure_lines_show(const std::vector<std::string>& lines) {
  if (!plat::window_open()) return;
  std::vector<NoticeText> shown;
  int y = 208;
  for (const std::string& line : lines) {
    shown.push_back({line, kNoticeLeft, y, colour_white()});
    y += 32;
  }
  notice_page(shown);
}

// A failure's lines where the game goes on: said on standard error, shown and waited on.
void failure_lines_notice(const std::vector<std::string>& lines) {
  plat::failure_say(lines_joined(lines));
  failure_lines_show(lines);
}

std::vector<std::string> file_failure_lines(int first, const std::string& path) {
  return {ui(first), file_line(kFileLine, path.c_str()), ui(first + 1), ui(first + 2)};
}

void file_failure_end(int first, const std::string& path) { failure_lines_end(file_failure_lines(first, path)); }

// A refused file's lines from `first`: what was refused (%d: the bound in
// MB), the file, then two lines of what to do.
constexpr int kRefusedFirst = 14700, kRefusedEndFirst = 14703;
std::vector<std::string> refused_lines(int first, const std::string& path, std::uint64_t bound) {
  const int megabytes = static_cast<int>(bound >> 20);
  return {format_checked(ui(first), {FormatArg(megabytes)}), file_line(kFileLine, path.c_str()), ui(first + 1),
          ui(first + 2)};
}
}  // namespace

void message_pair_quit(int first, unsigned colour) {
  game_fail(std::string(ui(first)) + "\n" + ui(first + 1));
  message_pair(first, first + 1, colour);
}

std::int32_t message_pair_file(int first, int second_format, const char* path, unsigned colour) {
  return message_lines(ui(first), file_line(second_format, path).c_str(), colour);
}

void message_pair_file_quit(int first, const char* path, unsigned colour) {
  game_fail(std::string(ui(first)) + "\n" + file_line(first + 1, path));
  message_pair_file(first, first + 1, path, colour);
}

void message_pair_with_file(int first, const std::string& path, std::initializer_list<int> remedy, bool ends,
                            unsigned colour) {
  std::vector<std::string> lines = {ui(first), ui(first + 1), file_line(kFileLine, path.c_str())};
  for (const int entry : remedy) lines.emplace_back(ui(entry));
  if (ends) game_fail(lines_joined(lines));
  else plat::failure_say(lines_joined(lines));
  message_lines(lines, colour);
}

std::int32_t message_line_with_file(int format, const std::string& path, std::initializer_list<int> remedy, bool ends,
                                    unsigned colour) {
  constexpr int kX = 187, kY = 369, kStep = 16;
  std::vector<std::string> lines = {file_line(format, path.c_str())};
  for (const int entry : remedy) lines.emplace_back(ui(entry));
  if (ends) game_fail(lines_joined(lines));
  else plat::failure_say(lines_joined(lines));
  std::vector<NoticeText> shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    shown.push_back({lines[i], kX, kY + kStep * static_cast<int>(i), colour});
  }
  return notice_page(shown);
}

void message_pair_file_end(int first, const std::string& path) {
  message_pair_with_file(first, path, {kWriteRemedyFirst, kWriteRemedyFirst + 1}, true, colour_white());
}

void failure_lines_end(const std::vector<std::string>& lines) {
  game_fail(lines_joined(lines));
  failure_lines_show(lines);
}

void file_unwritable_end(const std::string& path) { file_failure_end(kUnwritableFirst, path); }
void file_unreadable_end(const std::string& path) { file_failure_end(kUnreadableFirst, path); }
void save_incomplete_end(const std::string& path) { file_failure_end(kSaveIncompleteFirst, path); }

void file_failure_notice(int first, const std::string& path) { failure_lines_notice(file_failure_lines(first, path)); }

void file_refused_notice(const std::string& path, std::uint64_t bound) {
  failure_lines_notice(refused_lines(kRefusedFirst, path, bound));
}

void file_refused_end(const std::string& path, std::uint64_t bound) {
  failure_lines_end(refused_lines(kRefusedEndFirst, path, bound));
}

bool folder_lock_kept() {
  if (plat::folder_lock_held()) return true;
  // The folder on a line of its own: the window shows what its font can of
  // it, standard error the path as the system gives it.
  const std::string folder = plat::working_folder_host();
  const int first = kFolderLockLostFirst;
  const std::vector<std::string> lines = {ui(first), plat::cp932_from_utf8(folder), ui(first + 1), ui(first + 2)};
  game_fail_host(plat::utf8_from_cp932(lines[0]) + "\n" + folder + "\n" + plat::utf8_from_cp932(lines[2]) + "\n" +
                 plat::utf8_from_cp932(lines[3]));
  failure_lines_show(lines);
  return false;
}

bool settings_csv_open_or_end(const char* path, const std::string& default_text, std::FILE*& f) {
  const int opened = settings_csv_open(path, default_text, f);
  if (opened == -2) file_refused_end(file_failure_last(), kPlayerCsvMaxBytes);
  else if (opened < 0) file_unwritable_end(file_failure_last());
  return opened == 0;
}

void memory_failure_end() { failure_lines_end({ui(kMemoryFirst), ui(kMemoryFirst + 1), ui(kMemoryFirst + 2)}); }
