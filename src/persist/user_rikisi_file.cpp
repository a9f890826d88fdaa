/*
 * Turns a wrestler's ability block into the fixed 280-byte image and back. One table drives all
 * three functions: index p names the member, its range and its place at byte 4 * p, so writer,
 * check and reader cannot disagree on the layout. On a load the check has to come before the
 * apply, because the apply tests nothing itself.
 */
#include "persist/user_rikisi_file.h"

#include <algorithm>

#include "model/le.h"

namespace {

using N = NouryokuBlock;
// As the lowest 32-bit value this floor can never be undercut, so the lower test always passes for
// the two stamina entries.
constexpr std::int32_t kNo = kUserRikisiNoFloor;
// Derived tops: agility is clamped to 10..99; stamina is its base (at most
// 99) plus agility plus 80.
constexpr std::int32_t kAgilityTop = 99;
// 99 + 99 + 80 = 278.
constexpr std::int32_t kStaminaTop = 99 + kAgilityTop + 80;
// nebari may reach one above its potential.
constexpr std::int32_t kNebariTop = 99 + 1;

}  // namespace

// The order of the entries is the file format: moving one would make existing files load into the
// wrong abilities.
const std::array<UserRikisiPosition, kUserRikisiValues> user_rikisi_positions = {{
    // current values
    {&N::sinchou, 220, 0},
    {&N::taijuu, 250, 0},
    {&N::sekkyokusei, 300, 0},
    {&N::binnshousei, kAgilityTop, 0},
    {&N::tossinnryoku, 99, 0},
    {&N::kerutikara, 199, 0},
    {&N::migiwanryoku, 99, 0},
    {&N::hidariwanryoku, 99, 0},
    {&N::baransu, 99, 0},
    {&N::tatiaijutu, 99, 0},
    {&N::tuki, 99, 0},
    {&N::migiwakikatasa, 99, 0},
    {&N::hidariwakikatasa, 99, 0},
    {&N::ategai, 99, 0},
    {&N::migikaesi, 99, 0},
    {&N::hidarikaesi, 99, 0},
    {&N::migisibori, 99, 0},
    {&N::hidarisibori, 99, 0},
    {&N::migikakaekomi, 99, 0},
    {&N::hidarikakaekomi, 99, 0},
    {&N::hikituke, 199, 0},
    {&N::migiakuryoku, 99, 0},
    {&N::hidariakuryoku, 99, 0},
    {&N::sutamina, kStaminaTop, kNo},
    {&N::konjou, 300, 0},
    {&N::nebari, kNebariTop, 0},
    {&N::asihakobi, 99, 0},
    {&N::juunansei, 99, 0},
    {&N::ganko_rev, 99, 0},
    {&N::migiuwatenage, 99, 0},
    {&N::hidariuwatenage, 99, 0},
    {&N::migisitatenage, 99, 0},
    {&N::hidarisitatenage, 99, 0},
    {&N::migikotenage, 99, 0},
    {&N::hidarikotenage, 99, 0},
    {&N::migisukuinage, 99, 0},
    {&N::hidarisukuinage, 99, 0},
    // potentials
    {&N::sinchou_senzai, 220, 0},
    {&N::taijuu_senzai, 250, 0},
    {&N::binnshousei_na, 300, 0},
    {&N::tossinnryoku_senzai, 99, 0},
    {&N::kerutikara_senzai, 199, 0},
    {&N::migiwanryoku_senzai, 99, 0},
    {&N::hidariwanryoku_senzai, 99, 0},
    {&N::baransu_senzai, 99, 0},
    {&N::tatiaijutu_senzai, 99, 0},
    {&N::tuki_senzai, 99, 0},
    {&N::migiwakikatasa_senzai, 99, 0},
    {&N::hidariwakikatasa_senzai, 99, 0},
    {&N::ategai_senzai, 99, 0},
    {&N::migikaesi_senzai, 99, 0},
    {&N::hidarikaesi_senzai, 99, 0},
    {&N::migisibori_senzai, 99, 0},
    {&N::hidarisibori_senzai, 99, 0},
    {&N::migikakaekomi_senzai, 99, 0},
    {&N::hidarikakaekomi_senzai, 99, 0},
    {&N::hikituke_senzai, 199, 0},
    {&N::migiakuryoku_senzai, 99, 0},
    {&N::hidariakuryoku_senzai, 99, 0},
    {&N::sutamina_na, 99, kNo},
    {&N::nebari_senzai, kNebariTop, 0},  // written as the larger of nebari and its potential
    {&N::asihakobi_senzai, 99, 0},
    {&N::migiuwatenage_senzai, 99, 0},
    {&N::hidariuwatenage_senzai, 99, 0},
    {&N::migisitatenage_senzai, 99, 0},
    {&N::hidarisitatenage_senzai, 99, 0},
    {&N::migikotenage_senzai, 99, 0},
    {&N::hidarikotenage_senzai, 99, 0},
    {&N::migisukuinage_senzai, 99, 0},
    {&N::hidarisukuinage_senzai, 99, 0},
}};

std::array<std::uint8_t, kUserRikisiFileBytes> user_rikisi_file_bytes(const NouryokuBlock& n) {
  std::array<std::uint8_t, kUserRikisiFileBytes> b{};
  for (int p = 0; p < kUserRikisiValues; ++p) {
    // Position 60 gets the larger value so that the stored potential is never below nebari: with
    // nebari 80 and potential 75, both positions 25 and 60 hold 80. The block itself stays as it
    // was.
    const std::int32_t v =
        p == kUserRikisiNebariPotential ? std::max(n.nebari, n.nebari_senzai) : n.*user_rikisi_positions[p].value;
    le::put_i32(&b[4 * static_cast<std::size_t>(p)], v);
  }
  return b;
}

bool user_rikisi_file_valid(const std::uint8_t* bytes, std::size_t size, std::int32_t bonus) {
  // The size test comes first because the loop reads all 280 bytes without further checks.
  if (size != kUserRikisiFileBytes) return false;
  for (int p = 0; p < kUserRikisiValues; ++p) {
    const std::int64_t v = le::i32(bytes + 4 * p);
    const UserRikisiPosition& at = user_rikisi_positions[p];
    // The sum is taken in 64 bits since a bonus near the 32-bit limit would overflow. Only the top
    // moves: with top 99 and bonus 20 a value may lie in 0 to 119.
    if (v < at.floor || v > std::int64_t{at.top} + bonus) return false;
  }
  return true;
}

// Needs 280 readable bytes and overwrites the 70 listed members; other members of the block keep
// their values.
void user_rikisi_file_apply(const std::uint8_t* bytes, NouryokuBlock& n) {
  for (int p = 0; p < kUserRikisiValues; ++p) n.*user_rikisi_positions[p].value = le::i32(bytes + 4 * p);
}
