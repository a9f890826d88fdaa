// One reset of the game's whole state, for tests that run many start-ups in
// one process: world_reset_all() puts every global of the game back to its
// value at program start.
//
// It resets: the run state and the fast-forward target, the interface text
// and the tables start-up copies or reads beside it, the asset handles and
// click tables (model/shell.h); every settings global with the values start-up
// derives from them and the tuning CSVs (model/settings.h); the world tables
// and the calendar (model/world.h) with the saved state (model/saved.h); the
// learning tables, releasing the per-pair ones (model/learning.h); and the
// globals of each module above model that registered a reset below.
//
// It does not reset: the platform kit (windows, input queues, the headless
// clock, GetRand's generator: plat::test::reset and DxLib_End own them), the
// files of the working folder, constant tables, or caches of constant data.
//
// The settings and the interface text are read from files at start-up and are
// not the world's; they are reset too because a test that changes one would
// otherwise hand it to the next test. The game itself never calls this: a new
// world keeps the running program's settings, text and assets.
#pragma once

// A module's reset of its own globals. A module registers it from a static
// initialiser in the translation unit that defines those globals (the linker
// keeps that unit whenever its globals are used):
//   [[maybe_unused]] const bool registered = world_reset_register(&bout_log_program_start);
// Returns true; registering the same routine twice keeps one.
bool world_reset_register(void (*reset)());

void world_reset_all();
