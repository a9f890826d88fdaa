// Text entry: the blocking KeyInputString / KeyInputNumber and the handle
// family. One entry engine takes the typed characters and editing keys the
// backend gathered in input(); limits count CP932 bytes and a double-byte
// character is accepted or refused whole.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"

namespace plat {
namespace {

enum Status { kFailed = -1, kTyping = 0, kConfirmed = 1, kCancelled = 2 };

// A blocking entry redraws after each event, and at least this often.
constexpr int kEntryTurnMs = 17;

struct Entry {
  bool used = false;
  std::string text;  // CP932
  int max_bytes = 0;
  bool cancel_ok = false;
  bool single_byte_only = false;
  bool digits_only = false;
  bool double_byte_only = false;
  // Number entry: a leading minus when the range allows it, a character
  // limit, and Enter accepted only for a number within lo..hi.
  bool number = false;
  bool minus_ok = false;
  std::size_t max_chars = 0;
  long long lo = 0;
  long long hi = 0;
  int status = kTyping;
};

struct EntryState {
  std::vector<Entry> handles;
  int active = -1;
};

EntryState& entries() {
  static EntryState s;
  return s;
}

// Length of the character at text[i]: 2 for a whole double-byte character,
// 0 for a lead byte whose trail is missing, else 1.
std::size_t char_length(std::string_view text, std::size_t i) {
  if (!cp932_lead(static_cast<unsigned char>(text[i]))) return 1;
  return i + 1 < text.size() ? 2 : 0;
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    const std::size_t len = char_length(text, i);
    i += len == 0 ? 1 : len;
  }
  return n;
}

bool accepts(const Entry& e, std::string_view ch) {
  const auto first = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1 && (first < 0x20 || first == 0x7F)) return false;
  if (e.single_byte_only && ch.size() != 1) return false;
  if (e.double_byte_only && ch.size() != 2) return false;
  if (e.digits_only || e.number) {
    const bool digit = ch.size() == 1 && first >= '0' && first <= '9';
    const bool minus = e.number && e.minus_ok && ch == "-" && e.text.empty();
    if (!digit && !minus) return false;
  }
  if (e.text.size() + ch.size() > static_cast<std::size_t>(std::max(e.max_bytes, 0))) return false;
  if (e.number && char_count(e.text) + 1 > e.max_chars) return false;
  return true;
}

void erase_last_char(std::string& text) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < text.size();) {
    last = i;
    const std::size_t len = char_length(text, i);
    i += len == 0 ? 1 : len;
  }
  text.resize(last);
}

void confirm(Entry& e) {
  if (!e.number) {
    e.status = kConfirmed;
    return;
  }
  char* end = nullptr;
  const long long v = e.text.empty() ? 0 : std::strtoll(e.text.c_str(), &end, 10);
  if (e.text.empty() || end == nullptr || *end != '\0' || v < e.lo || v > e.hi) {
    e.text.clear();  // refused: the entry starts again
    return;
  }
  e.status = kConfirmed;
}

void control(Entry& e, int key) {
  switch (key) {
    case KEY_INPUT_RETURN:
    case KEY_INPUT_NUMPADENTER: confirm(e); break;
    case KEY_INPUT_ESCAPE:
      if (e.cancel_ok) e.status = kCancelled;
      break;
    case KEY_INPUT_BACK: erase_last_char(e.text); break;
    default: break;
  }
}

// Applies the typed characters and the editing keys in the order they came
// (each key where it was pressed among the characters), until the entry ends.
void feed(Entry& e, std::string_view typed, const std::vector<TypedControl>& controls) {
  auto key = controls.begin();
  for (std::size_t i = 0; e.status == kTyping;) {
    if (key != controls.end() && (key->at <= i || i >= typed.size())) {
      control(e, (key++)->scan);
      continue;
    }
    if (i >= typed.size()) break;
    const std::size_t len = char_length(typed, i);
    if (len == 0) {
      i = typed.size();  // a lead byte without its trail ends the characters
      continue;
    }
    const std::string_view ch = typed.substr(i, len);
    if (accepts(e, ch)) e.text.append(ch);
    i += len;
  }
}

void discard_input() {
  input().typed.clear();
  input().typed_controls.clear();
  drop_key_latches();
}

void take_input(Entry& e) {
  note_input_query();
  feed(e, input().typed, input().typed_controls);
  discard_input();
}

void draw_entry_text(int x, int y, const Entry& e, bool caret) {
  DrawString(x, y, e.text.c_str(), GetColor(255, 255, 255));
  if (caret) {
    const int cx = x + GetDrawStringWidth(e.text.c_str(), static_cast<int>(e.text.size()));
    DrawBox(cx + 1, y, cx + 3, y + GetFontSize(), GetColor(160, 160, 160), 1);
  }
}

// Runs a blocking entry until it ends; 1 confirmed, 2 cancelled, -1 when the
// window is gone.
int run_blocking(int x, int y, Entry& e) {
  discard_input();  // keys pressed before the entry opened are not part of it
  backend().text_input(true);
  int result = -1;
  const int box_chars = e.number ? static_cast<int>(e.max_chars) : std::max(e.max_bytes, 1);
  for (;;) {
    if (ProcessMessage() == -1) break;
    take_input(e);
    if (e.status != kTyping) {
      result = e.status;
      break;
    }
    const int size = GetFontSize();
    const int width = std::max(GetDrawStringWidth(e.text.c_str(), -1), box_chars * size / 2) + 4;
    DrawBox(x, y, x + width, y + size, GetColor(0, 0, 0), 1);
    draw_entry_text(x, y, e, true);
    ScreenFlip();
    backend().wait_event(kEntryTurnMs);
  }
  backend().text_input(false);
  return result;
}

Entry* entry_of(int handle) {
  std::vector<Entry>& h = entries().handles;
  if (handle < 0 || static_cast<std::size_t>(handle) >= h.size() || !h[static_cast<std::size_t>(handle)].used) {
    return nullptr;
  }
  return &h[static_cast<std::size_t>(handle)];
}

void deactivate() {
  if (entries().active >= 0) backend().text_input(false);
  entries().active = -1;
}

}  // namespace

void reset_key_input_state() { entries() = EntryState{}; }

}  // namespace plat

int KeyInputString(int x, int y, int max_bytes, char* buffer, int cancel_ok) {
  plat::record_call("KeyInputString");
  plat::Entry e;
  e.max_bytes = std::max(max_bytes, 0);
  e.cancel_ok = cancel_ok != 0;
  const int result = plat::run_blocking(x, y, e);
  if (buffer != nullptr && result == plat::kConfirmed) {
    e.text.copy(buffer, e.text.size());
    buffer[e.text.size()] = '\0';
  } else if (buffer != nullptr && result == plat::kCancelled) {
    buffer[0] = '\0';
  }
  return result;
}

int KeyInputNumber(int x, int y, int max_value, int min_value, int cancel_ok) {
  plat::record_call("KeyInputNumber");
  plat::Entry e;
  e.number = true;
  e.lo = std::min(min_value, max_value);
  e.hi = std::max(min_value, max_value);
  e.minus_ok = e.lo < 0;
  e.max_chars = std::max(std::to_string(max_value).size(), std::to_string(min_value).size());
  e.max_bytes = static_cast<int>(e.max_chars);
  e.cancel_ok = cancel_ok != 0;
  switch (plat::run_blocking(x, y, e)) {
    case plat::kConfirmed: return static_cast<int>(std::strtoll(e.text.c_str(), nullptr, 10));
    case plat::kCancelled: return static_cast<int>(static_cast<long long>(max_value) + 1);
    default: return static_cast<int>(static_cast<long long>(min_value) - 1);
  }
}

int MakeKeyInput(int max_bytes, int cancel_ok, int single_byte_only, int digits_only, int double_byte_only,
                 int /*enable_newline*/) {
  plat::record_call("MakeKeyInput");
  std::vector<plat::Entry>& h = plat::entries().handles;
  auto slot = std::find_if(h.begin(), h.end(), [](const plat::Entry& e) { return !e.used; });
  if (slot == h.end()) slot = h.insert(h.end(), plat::Entry{});
  *slot = plat::Entry{};
  slot->used = true;
  slot->max_bytes = std::max(max_bytes, 0);
  slot->cancel_ok = cancel_ok != 0;
  slot->single_byte_only = single_byte_only != 0;
  slot->digits_only = digits_only != 0;
  slot->double_byte_only = double_byte_only != 0;
  return static_cast<int>(slot - h.begin());
}

int SetActiveKeyInput(int handle) {
  plat::record_call("SetActiveKeyInput");
  if (handle < 0) {
    plat::deactivate();
    return 0;
  }
  plat::Entry* e = plat::entry_of(handle);
  if (e == nullptr) return -1;
  e->status = plat::kTyping;
  if (plat::entries().active < 0) plat::backend().text_input(true);
  plat::entries().active = handle;
  plat::discard_input();
  return 0;
}

int SetKeyInputString(const char* text, int handle) {
  plat::Entry* e = plat::entry_of(handle);
  if (e == nullptr) return -1;
  const std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
  e->text.assign(view.substr(0, plat::cp932_cut_length(view, static_cast<std::size_t>(e->max_bytes))));
  return 0;
}

int CheckKeyInput(int handle) {
  plat::Entry* e = plat::entry_of(handle);
  if (e == nullptr) return -1;
  if (plat::entries().active == handle && e->status == plat::kTyping) {
    plat::take_input(*e);
    if (e->status != plat::kTyping) plat::deactivate();
  }
  return e->status;
}

int DrawKeyInputString(int x, int y, int handle) {
  const plat::Entry* e = plat::entry_of(handle);
  if (e == nullptr) return -1;
  plat::draw_entry_text(x, y, *e, plat::entries().active == handle);
  return 0;
}

int DrawKeyInputModeString(int x, int y) {
  const plat::Entry* e = plat::entry_of(plat::entries().active);
  // Without an input method there is no input mode: nothing to draw.
  if (e == nullptr || !plat::input().input_method) return 0;
  static const std::string kana = plat::cp932_from_utf8("あ");
  const bool latin = e->single_byte_only || e->digits_only;
  const char* mark = latin ? "Aa" : kana.c_str();
  // Asked for past the screen's edge, the mark moves left and up until it fits.
  const int width = GetDrawStringWidth(mark, -1);
  x = std::max(0, std::min(x, plat::kScreenWidth - width));
  y = std::max(0, std::min(y, plat::kScreenHeight - GetFontSize()));
  DrawString(x, y, mark, GetColor(200, 200, 200));
  return 0;
}

int GetKeyInputString(char* buffer, int handle) {
  const plat::Entry* e = plat::entry_of(handle);
  if (e == nullptr || buffer == nullptr) return -1;
  e->text.copy(buffer, e->text.size());
  buffer[e->text.size()] = '\0';
  return 0;
}

int DeleteKeyInput(int handle) {
  plat::record_call("DeleteKeyInput");
  if (plat::entry_of(handle) == nullptr) return -1;
  if (plat::entries().active == handle) plat::deactivate();
  plat::entries().handles[static_cast<std::size_t>(handle)].used = false;
  return 0;
}

namespace plat::test {

void fail_key_input() {
  Entry* e = entry_of(entries().active);
  if (e == nullptr) return;
  e->status = kFailed;
  deactivate();
}

void set_input_method_seen() { input().input_method = true; }

}  // namespace plat::test
