/*
 * Builds the rich-text strings shown on a card from its data, with resource icons as inline sprite
 * tags. StyleKeywordLinks rewrites a text by adding colour tags inside its links and leaves
 * everything else as it was.
 */
#include "client/card_view/CardFaceText.h"

#include "game/so/CardDataSO.h"

namespace tx::client {

std::string ResourceIcon(int index) {
  return std::string("<sprite=\"") + kResourceSprite + "\" index=" + std::to_string(index) + ">";
}

std::string CardBuyText(const CardDataSO& card) {
  return "购买:" + ResourceIcon(2) + std::to_string(card.costMoney);
}

std::string CardUseText(const CardDataSO& card) {
  std::string s = "使用:";
  // People, food, production, stability: the order the city pays them in.
  const std::pair<int, int> costs[] = {{3, card.costCityPeople},
                                       {0, card.costCityFood},
                                       {1, card.costCityProduction},
                                       {4, card.costCityStability}};
  // Costs of zero leave no icon, so a card without any shows just the label; people 2 and
  // stability 1 give icon 3 with "2", then icon 4 with "1".
  for (const auto& [icon, value] : costs)
    if (value != 0) s += ResourceIcon(icon) + std::to_string(value);
  return s;
}

std::string CardTypeText(const CardDataSO& card) { return EnumName(card.cardType); }

std::string StyleKeywordLinks(std::string_view text, RGBA color) {
  std::string out;
  out.reserve(text.size() + 32);
  const std::string open = "<color=#" + color.Hex6() + ">";
  size_t i = 0;
  // At each turn, out holds the finished form of everything before i. An unclosed tag or link ends
  // the loop, and the rest is copied unchanged below.
  while (i < text.size()) {
    size_t start = text.find("<link", i);
    if (start == std::string_view::npos) break;
    size_t close = text.find('>', start);
    if (close == std::string_view::npos) break;
    const char after = start + 5 < text.size() ? text[start + 5] : '\0';
    if (after != '=' && after != '>' && after != ' ') {  // "<linked…>" is not a link tag
      out.append(text.substr(i, close + 1 - i));
      i = close + 1;
      continue;
    }
    size_t end = text.find("</link>", close + 1);
    if (end == std::string_view::npos) break;
    out.append(text.substr(i, close + 1 - i));
    // The colour goes inside the link, so "<link=x>b</link>" keeps its outer tags and only "b" is
    // wrapped.
    out += open;
    out.append(text.substr(close + 1, end - close - 1));
    out += "</color></link>";
    i = end + 7;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace tx::client
