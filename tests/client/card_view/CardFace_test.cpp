/*
 * Draws the faces of the first sixteen loaded cards on one sheet and saves it as a picture to be
 * judged by eye, since no pixel is compared.
 */
#include "client/card_view/CardFace.h"

#include <gtest/gtest.h>

#include "client/card_view/CardFaceView.h"
#include "core/log.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/DataLoader.h"
#include "platform/RenderTestSupport.h"
#include "ui/Canvas.h"

namespace tx::client {
namespace {

// Loads the data only while the manager has no cards, so later calls reuse it.
const DataManager& Data() {
  DataManager* dm = DataManager::Instance();
  if (dm->cardDataSOs.empty()) {
    std::string error;
    EXPECT_TRUE(DataLoader::LoadAll(*dm, &error)) << error;
  }
  return *dm;
}

TEST(CardFaceTest, SheetForReview) {
  const DataManager& dm = Data();
  test::RenderFixture gfx(1600, 900);
  gfx.renderer->Clear({0.2f, 0.18f, 0.16f, 1});
  ui::Canvas canvas;
  canvas.SetScreenSize(1600, 900);
  int i = 0;
  for (const CardDataSO* c : dm.cardDataSOs) {
    if (i >= 16) break;
    auto* v = canvas.Root().Add<CardFaceView>();
    v->card = c;
    // Eight to a row: i = 9 is column 1, row 1, at (205, 270).
    v->SetRect(10 + (i % 8) * 195, 10 + (i / 8) * 260, 180, 252);
    ++i;
  }
  canvas.Layout();
  canvas.Draw(*gfx.renderer, *gfx.text);
  gfx.renderer->SavePng("/tmp/faces.png");
}

}  // namespace
}  // namespace tx::client
