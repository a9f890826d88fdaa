// The fixed sizes of the world's tables, fixed in turn by the save format.
#pragma once

inline constexpr int kRikisiCount = 708;     // wrestler slots, always all filled
inline constexpr int kHeyaCount = 54;        // stable slots
inline constexpr int kTosiyoriCount = 400;   // elder rows
inline constexpr int kItimonCount = 54;      // faction slots
inline constexpr int kKeikoItemCount = 50;   // training items of the player's stable
inline constexpr int kHeyaMemberMax = 20;    // wrestlers per stable
inline constexpr int kHometownCount = 2724;  // rows of the hometown table
inline constexpr int kHometownBytes = 28;    // bytes of one hometown name
inline constexpr int kHometownGroups = 53;   // home regions, one per computer stable
inline constexpr int kKeikoryouCols = 63;    // training amounts per wrestler
// The largest serial or count over the world's life (next ids, tournaments,
// retirements) a saved world holds: each grows by a few hundred a year at most.
inline constexpr int kLifetimeCountMax = 1'000'000'000;

// Range checks of slots and ids read from tables and files.
inline bool rikisi_slot_valid(int slot) { return slot >= 0 && slot < kRikisiCount; }
inline bool heya_id_valid(int heya) { return heya >= 0 && heya < kHeyaCount; }
// A stable or faction slot as a player reads and types it: counted from 1,
// as the search's stable list numbers them.
inline int slot_number_shown(int slot) { return slot + 1; }
