#include "screens/stables/stand_ins.h"

#include "ui/plain_page.h"

namespace {
constexpr int kShozokuCaption = 10390;
}  // namespace

void shozoku_history_show(std::int32_t /*rikisi*/) { plain_page_run(kShozokuCaption); }
