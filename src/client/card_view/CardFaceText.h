// The texts on a card's face, the same on a hand card, a roll card and a detail view: the buy
// text and the use text with the resource icons inline, the card type's name, and keyword links
// drawn in their own colour.
#pragma once
#include <string>
#include <string_view>

#include "core/types.h"

namespace tx {
struct CardDataSO;
}

namespace tx::client {

// The resource icon sheet of rich text: 0 food, 1 production, 2 money, 3 people, 4 stability.
inline constexpr const char* kResourceSprite = "资源图标精灵图集";
std::string ResourceIcon(int index);

// "购买:<sprite=\"资源图标精灵图集\" index=2>{costMoney}"
std::string CardBuyText(const CardDataSO& card);
// "使用:" followed by people, food, production and stability costs that are not 0.
std::string CardUseText(const CardDataSO& card);
// The card type's name ("兵卒卡").
std::string CardTypeText(const CardDataSO& card);

// The same text with every <link=…>…</link> span drawn in the colour (the link stays clickable).
std::string StyleKeywordLinks(std::string_view text, RGBA color);

}  // namespace tx::client
