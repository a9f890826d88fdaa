// The bout step: range checks, the dispatch to the action handlers, the
// helpers every handler shares, and the two line-only actions.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "bout/engine/step.h"
#include "model/settings.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"

namespace bout {

const RikisiRecord& actor() { return rikisi_table[static_cast<std::size_t>(acting_rikisi)]; }
const RikisiRecord& opponent() { return rikisi_table[static_cast<std::size_t>(other_rikisi)]; }

int draw(int n) { return GetRand(n); }

int rr(int slot) {
  if (slot < 0 || slot > 3) return 0;
  return bout_rand_range[static_cast<std::size_t>(slot)];
}

namespace {

// Copies `text` up to its terminator, at most `limit` bytes and never ending
// inside a double-byte character, to `out`.
void bounded_copy(char* out, const char* text, std::size_t limit) {
  const void* end = std::memchr(text, '\0', limit);
  const std::size_t len = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : limit;
  const std::string_view whole(text, len);
  const std::size_t n = plat::cp932_cut_length(whole, limit);
  std::memcpy(out, whole.data(), n);
}

constexpr std::size_t kLineText = 200;  // bytes of text a line holds

}  // namespace

void line_text(const char* cp932) {
  bout_line.fill('\0');
  bounded_copy(bout_line.data(), cp932, kLineText);
}

void line(int n) { line_text(ui(n)); }

void no_tag() { std::memset(kimarite_tag.data(), 0, kKimariteTagText + 1); }

void tag(int m) {
  no_tag();
  bounded_copy(kimarite_tag.data(), ui(m), kKimariteTagText);
}

void advance(int k) { bout_context.ring_pos += acting_side == 1 ? k : -k; }

// Action 0: the line-only step played when the turn passes; the tag stays.
int action_special() {
  BoutContext& c = bout_context;
  c.kuzure_self = 1;
  c.muki_self = 1;
  c.pose_migi_self = 0;
  c.pose_hidari_self = 0;
  line(opponent().offer_today == 1 ? 12007 : 12008);
  return 0;
}

// Action 9: the stand-off, one line by phase.
int action_miai() {
  BoutContext& c = bout_context;
  if (c.phase < kHanare || c.phase > kKumiai) return -1;
  line(2643 + c.phase);
  c.kuzure_self = 0;
  c.muki_self = 1;
  no_tag();
  return 0;
}

}  // namespace bout

void kimarite_tag_set(int entry) { bout::tag(entry); }

void kimarite_tag_copy(std::array<char, kKimariteBytes>& out) {
  text_field_set(out, text_field_view(kimarite_tag.data(), kKimariteBytes - 1));
}

std::int32_t bout_time() { return std::min(bout_steps, std::int32_t{99}); }

int bout_step(int action, int /*a*/, int /*b*/) {
  if (action < 0 || action >= kBoutActionCount) return -1;
  if (!rikisi_slot_valid(acting_rikisi) || !rikisi_slot_valid(other_rikisi)) return -1;
  using namespace bout;
  switch (action) {
    case kSpecial: return action_special();
    case kOsi: return action_osi();
    case kKumi: return action_kumi();
    case kYotsu: return action_yotsu();
    case kMigiUwate:
    case kHidariUwate:
    case kMigiSitate:
    case kHidariSitate: return action_grip(action);
    case kSeme: return action_seme();
    case kMiai: return action_miai();
    case kMigiKaesi:
    case kHidariKaesi: return action_kaesi(action);
    case kMigiMakikae:
    case kHidariMakikae: return action_makikae(action);
    case kMigiUwatenage:
    case kHidariUwatenage:
    case kMigiSitatenage:
    case kHidariSitatenage: return action_belt_throw(action);
    default: return action_arm_throw(action);  // 18-21
  }
}
