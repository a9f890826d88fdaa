// The 17 built-in tactics as data. Columns of every kumiai_list row:
//   action, {ring, joutai, yotsu, own uwate R, own uwate L, own sitate R,
//   own sitate L, opp uwate R, opp uwate L, opp sitate R, opp sitate L},
//   percent, limit
// A percent written {v, arm} is v when that grip attempt's comparison holds
// and 0 when it does not; D is the opponent-grip draw of the application.
#include "bout/presets/preset_tables.h"

#include "bout/engine/bout.h"

namespace {

using enum PresetSwitch;
constexpr std::int8_t D = kDraw;

// ---- hanare_list -------------------------------------------------------------------
// action, ring, joutai, percent, limit

constexpr PresetHanareRule kOsizumouHanare[] = {
    {kOsi, 0, 0, 100, 99},
};

// Every grip preset, against an opponent of low konjou: push him back first.
constexpr PresetHanareRule kGripHanareLow[] = {
    {kOsi, 2, 5, 100, 1},
    {kOsi, 3, 5, 100, 1},
    {kOsi, 4, 5, 100, 1},
    {kKumi, 0, 0, 100, 99},
};

// Every grip preset otherwise: close in at once. Slots 1..3 are not written.
constexpr PresetHanareRule kGripHanare[] = {
    {kKumi, 0, 0, 100, 99},
};

// ---- the core rows of every grip preset's kumiai_list ------------------------------
// Core row N is slot N of the base presets 4, 9 and 14; rows 17..20 are the
// family block's place and not part of the core.
constexpr int kCoreFirstAfterBlock = 21;
constexpr int kCoreLast = 62;

// clang-format off
constexpr PresetRule kCore[] = {
    // opening grip attempts, ring 4 then ring 3
    {kMigiUwate, {4, 0, 2, 1, 0, 0, 0, D, D, D, D}, {100, migiuwate}, 1},       // 0
    {kMigiUwate, {4, 0, 3, 1, 0, 0, 0, D, D, D, D}, {100, migiuwate}, 1},       // 1
    {kHidariUwate, {4, 0, 1, 0, 1, 0, 0, D, D, D, D}, {100, hidariuwate}, 1},   // 2
    {kHidariUwate, {4, 0, 3, 0, 1, 0, 0, D, D, D, D}, {100, hidariuwate}, 1},   // 3
    {kMigiSitate, {4, 0, 1, 0, 0, 1, 0, D, D, D, D}, {100, migisitate}, 1},     // 4
    {kMigiSitate, {4, 0, 4, 0, 0, 1, 0, D, D, D, D}, {100, migisitate}, 1},     // 5
    {kHidariSitate, {4, 0, 2, 0, 0, 0, 1, D, D, D, D}, {100, hidarisitate}, 1}, // 6
    {kHidariSitate, {4, 0, 4, 0, 0, 0, 1, D, D, D, D}, {100, hidarisitate}, 1}, // 7
    {kMigiUwate, {3, 0, 2, 1, 0, 0, 0, D, D, D, D}, {100, migiuwate}, 1},       // 8
    {kMigiUwate, {3, 0, 3, 1, 0, 0, 0, D, D, D, D}, {100, migiuwate}, 1},       // 9
    {kHidariUwate, {3, 0, 1, 0, 1, 0, 0, D, D, D, D}, {100, hidariuwate}, 1},   // 10
    {kHidariUwate, {3, 0, 3, 0, 1, 0, 0, D, D, D, D}, {100, hidariuwate}, 1},   // 11
    {kMigiSitate, {3, 0, 1, 0, 0, 1, 0, D, D, D, D}, {100, migisitate}, 1},     // 12
    {kMigiSitate, {3, 0, 4, 0, 0, 1, 0, D, D, D, D}, {100, migisitate}, 1},     // 13
    {kHidariSitate, {3, 0, 2, 0, 0, 0, 1, D, D, D, D}, {100, hidarisitate}, 1}, // 14
    {kHidariSitate, {3, 0, 4, 0, 0, 0, 1, D, D, D, D}, {100, hidarisitate}, 1}, // 15
    // the first attack
    {kSeme, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 4},                         // 16
    // the grip attempts again, with no belt held on either side
    {kMigiUwate, {4, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migiuwate}, 1},        // 21
    {kMigiUwate, {4, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migiuwate}, 1},        // 22
    {kMigiUwate, {3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migiuwate}, 1},        // 23
    {kMigiUwate, {3, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migiuwate}, 1},        // 24
    {kHidariUwate, {4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidariuwate}, 1},    // 25
    {kHidariUwate, {4, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidariuwate}, 1},    // 26
    {kHidariUwate, {3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidariuwate}, 1},    // 27
    {kHidariUwate, {3, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidariuwate}, 1},    // 28
    {kMigiSitate, {4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migisitate}, 1},      // 29
    {kMigiSitate, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migisitate}, 1},      // 30
    {kMigiSitate, {3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migisitate}, 1},      // 31
    {kMigiSitate, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, {70, migisitate}, 1},      // 32
    {kHidariSitate, {4, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidarisitate}, 1},  // 33
    {kHidariSitate, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidarisitate}, 1},  // 34
    {kHidariSitate, {3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidarisitate}, 1},  // 35
    {kHidariSitate, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, {70, hidarisitate}, 1},  // 36
    // throws while the opponent's posture is the better (joutai 5)
    {kMigiUwatenage, {0, 5, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 70, 3},                 // 37
    {kHidariUwatenage, {0, 5, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 70, 3},               // 38
    {kMigiSitatenage, {0, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 70, 3},                // 39
    {kHidariSitatenage, {0, 5, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 70, 3},              // 40
    {kMigiKotenage, {0, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                  // 41
    {kMigiKotenage, {0, 5, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                  // 42
    {kHidariKotenage, {0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                // 43
    {kHidariKotenage, {0, 5, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},                // 44
    {kMigiSukuinage, {0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},                 // 45
    {kMigiSukuinage, {0, 5, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                 // 46
    {kHidariSukuinage, {0, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},               // 47
    {kHidariSukuinage, {0, 5, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},               // 48
    // the second attack
    {kSeme, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 80, 2},                          // 49
    // the same throws in any posture
    {kMigiUwatenage, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 70, 3},                 // 50
    {kHidariUwatenage, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 70, 3},               // 51
    {kMigiSitatenage, {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 70, 3},                // 52
    {kHidariSitatenage, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 70, 3},              // 53
    {kMigiKotenage, {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                  // 54
    {kMigiKotenage, {0, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                  // 55
    {kHidariKotenage, {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                // 56
    {kHidariKotenage, {0, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},                // 57
    {kMigiSukuinage, {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},                 // 58
    {kMigiSukuinage, {0, 0, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},                 // 59
    {kHidariSukuinage, {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},               // 60
    {kHidariSukuinage, {0, 0, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},               // 61
    // the catch-all attack
    {kSeme, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 99},                        // 62
};
// clang-format on
static_assert(std::size(kCore) == 59);

// Core rows first..last (0..16 or 21..62) as one block.
constexpr std::span<const PresetRule> core(int first, int last) {
  const int index = first < kCoreFirstAfterBlock ? first : first - 4;
  return std::span<const PresetRule>(kCore).subspan(index, last - first + 1);
}

// ---- osizumou ------------------------------------------------------------------------
// Its opening attack; its other 26 rules are core rows 37..62.
constexpr PresetRule kOsizumouOpening[] = {
    {kSeme, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 3},
};

// ---- family blocks: the grip fights after the first attack -------------------------
constexpr PresetRule kMigiMakikaeBlock[] = {
    // migiyotsu family; first half of morozasi
    {kMigiMakikae, {4, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiMakikae, {4, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiMakikae, {3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiMakikae, {3, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
};
constexpr PresetRule kHidariMakikaeBlock[] = {
    // hidariyotsu family; second half of morozasi
    {kHidariMakikae, {4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariMakikae, {4, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariMakikae, {3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariMakikae, {3, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
};
constexpr PresetRule kRyouuwateBlock[] = {
    // ryouuwate_kihon
    {kMigiKaesi, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariKaesi, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiKaesi, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariKaesi, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
};
constexpr PresetRule kMigiKaesiBlock[] = {
    // ryouuwate right-hand throws
    {kMigiKaesi, {4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiKaesi, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiKaesi, {3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kMigiKaesi, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
};
constexpr PresetRule kHidariKaesiBlock[] = {
    // ryouuwate left-hand throws
    {kHidariKaesi, {4, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariKaesi, {4, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariKaesi, {3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
    {kHidariKaesi, {3, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1},
};

// ---- throw pairs: a variant's finishing throw, ahead of the first attack ----------
constexpr PresetRule kMigiUwatenagePair[] = {
    // presets 10, 15
    {kMigiUwatenage, {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0}, 100, 3},
    {kMigiUwatenage, {0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0}, 100, 3},
};
constexpr PresetRule kHidariUwatenagePair[] = {
    // presets 5, 16
    {kHidariUwatenage, {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0}, 100, 3},
    {kHidariUwatenage, {0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0}, 100, 3},
};
constexpr PresetRule kMigiSitatenagePair[] = {
    // preset 6
    {kMigiSitatenage, {0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0}, 100, 3},
    {kMigiSitatenage, {0, 0, 4, 0, 0, 2, 0, 0, 0, 0, 0}, 100, 3},
};
constexpr PresetRule kHidariSitatenagePair[] = {
    // preset 11
    {kHidariSitatenage, {0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0}, 100, 3},
    {kHidariSitatenage, {0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0}, 100, 3},
};
constexpr PresetRule kMigiKotenagePair[] = {
    // presets 12, 17
    {kMigiKotenage, {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
    {kMigiKotenage, {0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
};
constexpr PresetRule kHidariKotenagePair[] = {
    // presets 7, 18
    {kHidariKotenage, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
    {kHidariKotenage, {0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
};
constexpr PresetRule kMigiSukuinagePair[] = {
    // preset 8
    {kMigiSukuinage, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
    {kMigiSukuinage, {0, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
};
constexpr PresetRule kHidariSukuinagePair[] = {
    // preset 13
    {kHidariSukuinage, {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
    {kHidariSukuinage, {0, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 3},
};

// ---- patches of the opening grip attempts, named by the grip the throw needs -------
//                                     opened    zeroed
constexpr OpeningPatch kForMigiUwate{{0, 1}, {2, 3, 6, 7, 10, 11, 14, 15}};   // 10, 15
constexpr OpeningPatch kForHidariUwate{{2, 3}, {0, 1, 4, 5, 8, 9, 12, 13}};   // 5, 16
constexpr OpeningPatch kForMigiSitate{{4, 5}, {2, 3, 6, 7, 10, 11, 14, 15}};  // 6
constexpr OpeningPatch kForHidariSitate{{6, 7}, {0, 1, 4, 5, 8, 9, 12, 13}};  // 11

// ---- recipes -------------------------------------------------------------------------
constexpr std::span<const PresetRule> kNone{};
constexpr auto kOpening = core(0, 15);
constexpr auto kFirstSeme = core(16, 16);
constexpr auto kCoreRest = core(kCoreFirstAfterBlock, kCoreLast);

constexpr PresetRecipe grip(int type, const OpeningPatch* patch, std::span<const PresetRule> throws,
                            std::span<const PresetRule> block, std::span<const PresetRule> block2 = kNone) {
  return {static_cast<std::int8_t>(type),
          kGripHanareLow,
          kGripHanare,
          patch,
          {kOpening, throws, kFirstSeme, block, block2, kCoreRest}};
}

constexpr PresetRecipe kRecipes[] = {
    {3, kOsizumouHanare, kOsizumouHanare, nullptr, {kOsizumouOpening, core(37, kCoreLast), kNone, kNone, kNone, kNone}},
    //   type  patch              throw pair              family block
    grip(4, nullptr, kNone, kMigiMakikaeBlock),
    grip(5, &kForHidariUwate, kHidariUwatenagePair, kMigiMakikaeBlock),
    grip(6, &kForMigiSitate, kMigiSitatenagePair, kMigiMakikaeBlock),
    grip(7, nullptr, kHidariKotenagePair, kMigiMakikaeBlock),
    grip(8, nullptr, kMigiSukuinagePair, kMigiMakikaeBlock),
    grip(9, nullptr, kNone, kHidariMakikaeBlock),
    grip(10, &kForMigiUwate, kMigiUwatenagePair, kHidariMakikaeBlock),
    grip(11, &kForHidariSitate, kHidariSitatenagePair, kHidariMakikaeBlock),
    grip(12, nullptr, kMigiKotenagePair, kHidariMakikaeBlock),
    grip(13, nullptr, kHidariSukuinagePair, kHidariMakikaeBlock),
    grip(14, nullptr, kNone, kRyouuwateBlock),
    grip(15, &kForMigiUwate, kMigiUwatenagePair, kMigiKaesiBlock),
    grip(16, &kForHidariUwate, kHidariUwatenagePair, kHidariKaesiBlock),
    grip(17, nullptr, kMigiKotenagePair, kMigiKaesiBlock),
    grip(18, nullptr, kHidariKotenagePair, kHidariKaesiBlock),
    grip(19, nullptr, kNone, kMigiMakikaeBlock, kHidariMakikaeBlock),
};

// Checks at compile time what the tables promise: one recipe per type in
// order, lists that fit their 100 slots, and the draw only in the opening.
constexpr bool recipes_sound() {
  int type = 3;
  for (const PresetRecipe& r : kRecipes) {
    if (r.type != type++) return false;
    std::size_t length = 0;
    for (const auto& block : r.kumiai) {
      for (const PresetRule& rule : block) {
        const bool opening = block.data() == kOpening.data();
        for (std::int8_t c : rule.cond)
          if (c == kDraw && !opening) return false;
      }
      length += block.size();
    }
    if (length > static_cast<std::size_t>(kSakusenSlots)) return false;
  }
  return type == 20;
}
static_assert(recipes_sound());

}  // namespace

const PresetRecipe* preset_recipe(int type) {
  if (type < 3 || type > 19) return nullptr;
  return &kRecipes[type - 3];
}
