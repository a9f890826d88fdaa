#include "screens/stables/stand_ins.h"

#include "ui/plain_page.h"

namespace {
constexpr int kShozokuCaption = 10390;
constexpr int kAiKeikoCaption = 6471;
constexpr int kAiScoreCaption = 6487;
}  // namespace

void shozoku_history_show(std::int32_t /*rikisi*/) { plain_page_run(kShozokuCaption); }
void ai_keiko_run() { plain_page_run(kAiKeikoCaption); }
void ai_score_browse() { plain_page_run(kAiScoreCaption); }
