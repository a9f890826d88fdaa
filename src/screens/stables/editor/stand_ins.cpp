#include "screens/stables/editor/stand_ins.h"

#include "ui/plain_page.h"

namespace {
constexpr int kReserveElderCaption = 10297;
constexpr int kReserveRikisiCaption = 10298;
}  // namespace

void tosiyori_kabu_reserve_for_tosiyori(std::int32_t /*row*/) { plain_page_run(kReserveElderCaption); }
void tosiyori_kabu_reserve_for_rikisi(std::int32_t /*row*/) { plain_page_run(kReserveRikisiCaption); }
