/*
 * Shows a plain page for each tool, differing only in the caption entry.
 */
#include "screens/stables/stand_ins.h"

#include "ui/plain_page.h"

namespace {
constexpr int kAiKeikoCaption = 6471;
constexpr int kAiScoreCaption = 6487;
}  // namespace

void ai_keiko_run() { plain_page_run(kAiKeikoCaption); }
void ai_score_browse() { plain_page_run(kAiScoreCaption); }
