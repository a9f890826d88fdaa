// The per-bout log of applied steps: a snapshot before each step, then the
// step's entry with its situation, judged at once by its effect (scores and
// statistics) and reflected in the bout view's display copies.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kBoutLogEntries = 100;
inline constexpr int kBoutLogLenMax = 99;  // entry 99 holds the latest step once full
inline constexpr std::uint8_t kBoutLogEmptyByte = 0xFF;

struct BoutLog {
  std::int32_t log_len;                                        // entries written this bout, 0..99
  std::array<std::int32_t, kBoutLogEntries> log_actor;         // -1 = empty entry
  std::array<std::int32_t, kBoutLogEntries> log_other;         // -1 = empty entry
  std::array<std::uint8_t, kBoutLogEntries> log_waza;          // BoutAction
  std::array<std::uint8_t, kBoutLogEntries> log_yotsu;         // YotsuClass of the actor before the step
  std::array<std::uint8_t, kBoutLogEntries> log_belt_mr;       // the actor's right arm held the belt
  std::array<std::uint8_t, kBoutLogEntries> log_belt_hr;       // the actor's left arm
  std::array<std::uint8_t, kBoutLogEntries> log_belt_mo;       // the other's right arm
  std::array<std::uint8_t, kBoutLogEntries> log_belt_ho;       // the other's left arm
  std::array<std::uint8_t, kBoutLogEntries> log_joutai_class;  // JoutaiClass before the step
};
extern BoutLog bout_log;

// The bout state just before a step, in the acting frame.
struct StepSnapshot {
  std::int32_t snap_phase;
  std::int32_t snap_migite_self, snap_hidarite_self;  // GripState
  std::int32_t snap_migite_opp, snap_hidarite_opp;
  std::int32_t snap_pose_migi_opp, snap_pose_hidari_opp;  // ArmPose
  std::int32_t snap_kuzure_opp;
  std::int32_t snap_joutai_self, snap_joutai_opp;
  std::int32_t snap_balance_self, snap_balance_opp;
  std::int32_t snap_ring_pos;  // stored by the caller, clamped to -4..4
};
extern StepSnapshot step_snapshot;

// The situation parts of a step, seen from the actor.
struct LogSituation {
  int yotsu;                               // YotsuClass 0..4
  int belt_mr, belt_hr, belt_mo, belt_ho;  // 1 = that arm holds the belt
  int joutai_class;                        // JoutaiClass 0..3
};
// From the snapshot; `other` is the other wrestler's slot (his starting balance).
LogSituation situation_from_snapshot(const StepSnapshot& snap, int other);
int situation_key_of(int action, const LogSituation& s);
// The other wrestler's balance at the start of a bout: baransu / 10 + 1.
int start_balance(int slot);

// Empties the whole log and sets log_len to 0. Every caller that starts a
// bout's log uses this, never a bare log_len = 0, so a bout decided at the
// charge leaves no entry of the previous bout behind.
void bout_log_reset();
// Before each step with a chosen action: the snapshot (all but snap_ring_pos);
// empties the log while log_len is 0.
void bout_log_begin();
// After each applied step: logs and judges it. side 1: the actor is the
// bout's first wrestler, 2 the second.
void bout_log_append(int action, int actor, int other, int side);
