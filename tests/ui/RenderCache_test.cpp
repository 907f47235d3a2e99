// A widget drawn from one picture: the same pixels as drawing it afresh, made again only when
// asked or after it moved, and its children still take the pointer.
#include "ui/RenderCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiTestSupport.h"

namespace tx::ui {
namespace {

std::vector<uint8_t> Pixels(platform::Renderer& r) {
  SDL_Surface* s = r.ReadPixels();
  std::vector<uint8_t> out(static_cast<uint8_t*>(s->pixels), static_cast<uint8_t*>(s->pixels) + s->pitch * s->h);
  SDL_FreeSurface(s);
  return out;
}

struct Panel {
  RenderCache* cache;
  Label* text;
  Button* button;
};

Panel Build(Canvas& canvas) {
  auto* cache = canvas.Root().Add<RenderCache>();
  cache->SetRect(60, 40, 420, 260);
  auto* bg = cache->Add<Image>();
  bg->Stretch();
  bg->color = {0.3f, 0.2f, 0.15f, 0.9f};
  auto* text = cache->Add<Label>("<b>技能树</b> 罗马公民：每回合金钱+1。");
  text->SetRect(20, 20, 380, 80);
  text->fontSize = 24;
  auto* button = cache->Add<Button>("解锁", 20);
  button->SetRect(20, 150, 160, 48);
  return {cache, text, button};
}

TEST(RenderCache, DrawsWhatTheWidgetsDrawAndMakesItsPictureOnlyWhenAsked) {
  test::PointerDriver d;
  Panel p = Build(d.canvas);
  auto draw = [&] {
    d.gfx.renderer->Clear({0.1f, 0.4f, 0.2f, 1});
    d.canvas.Draw(*d.gfx.renderer, *d.gfx.text);
  };
  d.Frame();
  p.cache->cacheEnabled = false;
  draw();
  const std::vector<uint8_t> plain = Pixels(*d.gfx.renderer);
  p.cache->cacheEnabled = true;
  draw();  // the first frame at a place draws as usual
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 1);
  const std::vector<uint8_t> cached = Pixels(*d.gfx.renderer);
  ASSERT_EQ(cached.size(), plain.size());
  size_t differ = 0;
  for (size_t i = 0; i < plain.size(); ++i) differ += std::abs(int(plain[i]) - int(cached[i])) > 3;
  EXPECT_LT(differ, plain.size() / 500);
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 1);
  // A change of content is drawn after Invalidate.
  p.text->text = "已解锁";
  p.cache->Invalidate();
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 2);
  // Moving, it is drawn as usual; standing still again, it keeps a new picture.
  p.cache->anchoredPosition.x += 30;
  d.Frame();
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 2);
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 3);
  draw();
  EXPECT_EQ(p.cache->RenderCount(), 3);
}

TEST(RenderCache, ItsChildrenStillTakeThePointer) {
  test::PointerDriver d;
  Panel p = Build(d.canvas);
  int clicks = 0;
  p.button->AddListener([&] { ++clicks; });
  d.Frame();
  d.canvas.Draw(*d.gfx.renderer, *d.gfx.text);
  d.canvas.Draw(*d.gfx.renderer, *d.gfx.text);
  d.Click({60 + 20 + 80, 40 + 150 + 24});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tx::ui
