// The state of a bout between steps and the engine that plays one step.
//
// The state is held from the actor's point of view: *_self fields are the
// acting wrestler's, *_opp fields his opponent's. The drivers swap the two
// sets whenever the acting side changes; a few fields stay in the fixed
// frame of wrestler a (left) and wrestler b (right).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/saved.h"

// The 44 integers of the bout state, stored whole in the world save.
struct BoutContext {
  std::int32_t tatiai_power_a;       //  0 a: TatiaiPower of a's charge plan
  std::int32_t tatiai_power_b;       //  4 b: TatiaiPower of b's charge plan
  std::int32_t tatiai_nerai_a;       //  8 a: TatiaiNerai of a's charge plan
  std::int32_t tatiai_nerai_b;       // 12 b: TatiaiNerai of b's charge plan
  std::int32_t nerai_self;           // 16 TatiaiNerai of the actor
  std::int32_t nerai_opp;            // 20 TatiaiNerai of the opponent
  std::int32_t phase;                // 24 BoutPhase
  std::int32_t ring_pos;             // 28 0 centre, positive toward b's edge
  std::int32_t balance_self;         // 32 balance points of the actor
  std::int32_t balance_opp;          // 36
  std::int32_t disp_balance_left;    // 40 display copy, wrestler a
  std::int32_t disp_balance_right;   // 44 display copy, wrestler b
  std::int32_t joutai_self;          // 48 posture level 0..2
  std::int32_t joutai_opp;           // 52
  std::int32_t disp_joutai_left;     // 56
  std::int32_t disp_joutai_right;    // 60
  std::int32_t kuzure_self;          // 64 1 off balance
  std::int32_t kuzure_opp;           // 68
  std::int32_t muki_self;            // 72 1 facing the opponent
  std::int32_t muki_opp;             // 76
  std::int32_t migite_self;          // 80 GripState of the right arm
  std::int32_t hidarite_self;        // 84 GripState of the left arm
  std::int32_t migite_opp;           // 88
  std::int32_t hidarite_opp;         // 92
  std::int32_t disp_migite_left;     // 96
  std::int32_t disp_hidarite_left;   // 100
  std::int32_t disp_migite_right;    // 104
  std::int32_t disp_hidarite_right;  // 108
  std::int32_t pose_migi_self;       // 112 ArmPose of the right arm
  std::int32_t pose_hidari_self;     // 116
  std::int32_t pose_migi_opp;        // 120
  std::int32_t pose_hidari_opp;      // 124
  std::int32_t stamina_self;         // 128 bout stamina, kept by the drivers
  std::int32_t stamina_opp;          // 132
  // The side swap's holding place: the self values before the last swap.
  std::int32_t hold_balance;      // 136
  std::int32_t hold_joutai;       // 140
  std::int32_t hold_kuzure;       // 144
  std::int32_t hold_muki;         // 148
  std::int32_t hold_migite;       // 152
  std::int32_t hold_hidarite;     // 156
  std::int32_t hold_pose_migi;    // 160
  std::int32_t hold_pose_hidari;  // 164
  std::int32_t hold_nerai;        // 168
  std::int32_t hold_stamina;      // 172
};
static_assert(sizeof(BoutContext) == 44 * 4);
static_assert(offsetof(BoutContext, phase) == 24);
static_assert(offsetof(BoutContext, migite_self) == 80);
static_assert(offsetof(BoutContext, pose_migi_self) == 112);
static_assert(offsetof(BoutContext, stamina_opp) == 132);
static_assert(offsetof(BoutContext, hold_balance) == 136);
static_assert(offsetof(BoutContext, hold_stamina) == 172);

// BoutAction: the action of one step.
// clang-format off
enum BoutAction : int {
  kSpecial = 0, kOsi = 1, kKumi = 2, kYotsu = 3,
  kMigiUwate = 4, kHidariUwate = 5, kMigiSitate = 6, kHidariSitate = 7,
  kSeme = 8, kMiai = 9,
  kMigiKaesi = 10, kHidariKaesi = 11, kMigiMakikae = 12, kHidariMakikae = 13,
  kMigiUwatenage = 14, kHidariUwatenage = 15, kMigiSitatenage = 16, kHidariSitatenage = 17,
  kMigiKotenage = 18, kHidariKotenage = 19, kMigiSukuinage = 20, kHidariSukuinage = 21,
};
// clang-format on
inline constexpr int kBoutActionCount = 22;

// BoutPhase.
inline constexpr int kHanare = 0;  // apart
inline constexpr int kSekkin = 1;  // closing in
inline constexpr int kKumiai = 2;  // in a grapple

// GripState, one per arm.
inline constexpr int kNasi = 0;    // free
inline constexpr int kSoto = 1;    // outside, no belt
inline constexpr int kSasi = 2;    // inside, no belt
inline constexpr int kUwate = 3;   // outer belt grip
inline constexpr int kSitate = 4;  // inner belt grip
inline bool grip_outside(int g) { return g == kSoto || g == kUwate; }
inline bool grip_inside(int g) { return g == kSasi || g == kSitate; }
// YotsuClass, the formation of one wrestler's arms from their GripStates:
// 1 migiyotsu (right inside, left outside), 2 hidariyotsu (left inside, right
// outside), 3 ryouuwate (both outside), 4 morozasi (both inside), 0 while an
// arm is free or holds no GripState.
inline int yotsu_class(int migite, int hidarite) {
  if (grip_inside(migite) && grip_outside(hidarite)) return 1;
  if (grip_inside(hidarite) && grip_outside(migite)) return 2;
  if (grip_outside(migite) && grip_outside(hidarite)) return 3;
  if (grip_inside(migite) && grip_inside(hidarite)) return 4;
  return 0;
}

// TatiaiNerai: the formation a charge plan aims at.
inline constexpr int kNeraiNone = 0;
inline constexpr int kNeraiMigiyotsu = 1;
inline constexpr int kNeraiHidariyotsu = 2;
inline constexpr int kNeraiRyouuwate = 3;
inline constexpr int kNeraiMorozasi = 4;

inline constexpr int kKimariteTagText = 8;  // bytes of text a tag holds

// ---- bout globals --------------------------------------------------------------------
// The acting side and slots, bout_line and kimarite_tag travel in the save
// and live in model/saved.h.
extern BoutContext bout_context;

// The display copies of bout_context from the actor's and the opponent's
// values: always wrestler a on the left and b on the right, whichever acts.
void bout_display_copies_set(bool a_acts);

// Plays one step of `action` for the actor against the opponent. 0 when an
// outcome was written; -1 when the action does not apply here (nothing
// changes) or is not an action at all. a and b are not used.
int bout_step(int action, int a, int b);

// The technique of entry `entry` into kimarite_tag, as a step writes it (the
// drivers' charge and finishes that decide a technique use it too).
void kimarite_tag_set(int entry);
// kimarite_tag into `out` as the records keep it: at most 8 bytes, NUL-padded.
void kimarite_tag_copy(std::array<char, kKimariteBytes>& out);
// The bout's time as the records keep it: bout_steps, at most 99.
std::int32_t bout_time();

// Exchanges the actor's and the opponent's fields (the drivers call it when
// the acting side changes, before they set acting_side and the slots).
void bout_context_swap_sides();
