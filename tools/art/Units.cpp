// Unit figures facing left, standing on the diamond centre of a 128×128 tile (feet at 64, 96).
#include <cmath>
#include <map>

#include "Painters.h"

namespace art {

namespace {

// Draws a single unit figure whose whole appearance follows from its name, type and flags. LookOf
// turns these into a Look, PaintUnit chooses between siege engine, mounted and standing layouts,
// and the part painters read the Look without changing it. Parts are layered from back to front,
// so the order of calls decides what hides what. Smaller x is forward, since the figures face
// left, and positions are measured from a ground point between the feet or under the horse.
enum class Weapon { Sword, Spear, Bow, Crossbow, Pick, Staff, Lance, Sabre, Halberd };
// Ordinary units keep Helmet, while LookOf gives Band and Straw to two special kinds. The
// remaining five are reached through HatOf, which is used for heroes.
enum class Hat { Helmet, Straw, Band, Roman, HanCap, Fur, WeiHelm, MingHelm };

// Filled by LookOf. capeCol is set wherever cape is switched on and has no chosen value otherwise,
// and towerShield matters only together with shield. Shields and bundles are drawn for standing
// figures; Rider ignores them.
struct Look {
  Col tunic, trim, trousers;
  Weapon weapon = Weapon::Spear;
  Hat hat = Hat::Helmet;
  bool shield = false, towerShield = false, heavy = false, hero = false, cape = false, bundle = false, quiver = false;
  Col shieldCol, capeCol, plume;
};

// A plain substring search, so one name can match several keywords and pick up the effects of
// each.
bool Has(const std::string& s, const char* k) { return s.find(k) != std::string::npos; }

// Heroes carry the colours of the country they served.
Country HeroCountry(const std::string& name) {
  // The table is built once, on the first call. A name that is not listed gets a country from its
  // hash, so it keeps the same one on each run; the cast relies on the countries being numbered 0
  // to 4.
  static const std::map<std::string, Country> kHeroes{
      {"安东尼", Country::Rome}, {"拉比努斯", Country::Rome}, {"韩信", Country::Han},   {"霍去病", Country::Han},
      {"哲别", Country::Mongol}, {"速不台", Country::Mongol}, {"张辽", Country::Wei},   {"许褚", Country::Wei},
      {"夏侯惇", Country::Wei},  {"徐达", Country::Ming},     {"常遇春", Country::Ming}};
  auto it = kHeroes.find(name);
  return it != kHeroes.end() ? it->second : static_cast<Country>(HashStr(name) % 5);
}

Hat HatOf(Country k) {
  switch (k) {
    case Country::Rome: return Hat::Roman;
    case Country::Han: return Hat::HanCap;
    case Country::Mongol: return Hat::Fur;
    case Country::Wei: return Hat::WeiHelm;
    case Country::Ming: return Hat::MingHelm;
  }
  // Reached for a value outside the five countries, so the figure still gets a head covering.
  return Hat::Helmet;
}

// Rules run from general to specific and later ones overwrite earlier ones: type, then name
// keywords, then pioneer, then hero. For example, a type 1 unit with 重骑 in its name first gets a
// sabre, then armour, and ends with a lance. Moving a line can therefore change which weapon, hat
// or colour wins.
Look LookOf(const UnitLook& u) {
  Look l;
  Rng r(HashStr(u.name));
  const Col tunics[5] = {pal::lacquer, pal::jade, pal::cloth, Hex(0xb08a4a), Hex(0x6a4a3a)};
  // The hash picks one of five colours, so a given name keeps its tunic. The trim and shield
  // colours are derived right below from this first choice and are not recomputed when a later
  // rule replaces the tunic.
  l.tunic = tunics[HashStr(u.name) % 5];
  l.trim = Shade(l.tunic, 0.6f);
  l.trousers = Hex(0x4a3a30);
  l.shieldCol = Shade(l.tunic, 0.9f);
  l.plume = pal::lacquer;
  const std::string& n = u.name;
  // These are the defaults by type. A type other than 0, 1 or 2 keeps the spear from the
  // initialiser of Look.
  if (u.unitType == 0) l.weapon = Weapon::Spear;
  if (u.unitType == 1) l.weapon = Weapon::Sabre;
  if (u.unitType == 2) l.weapon = Weapon::Bow, l.quiver = true;
  if (Has(n, "剑")) l.weapon = Weapon::Sword, l.shield = true;
  // This comes after the sword rule and replaces just the weapon, so a name that matches both
  // carries a spear and keeps the shield.
  if (Has(n, "枪") || Has(n, "矛")) l.weapon = Weapon::Spear;
  if (Has(n, "弩")) l.weapon = Weapon::Crossbow, l.quiver = true;
  if (Has(n, "重甲") || Has(n, "禁卫") || Has(n, "具装") || Has(n, "重骑")) l.heavy = true;
  // Both keywords give a shield, but the tall rectangular one goes with 禁卫 alone; 重甲 gets the
  // round one unless both are present.
  if (Has(n, "重甲") || Has(n, "禁卫")) l.shield = true, l.towerShield = Has(n, "禁卫");
  if (Has(n, "重骑") || Has(n, "具装")) l.weapon = Weapon::Lance;
  if (Has(n, "神射")) l.cape = true, l.capeCol = pal::jadeDark;
  if (Has(n, "禁卫")) l.cape = true, l.capeCol = pal::lacquerDark, l.tunic = pal::lacquer;
  if (Has(n, "工兵")) l.weapon = Weapon::Pick, l.hat = Hat::Band, l.tunic = Hex(0x8a6a40);
  // Being a pioneer overrides the weapon, hat and tunic chosen from the name and takes away a
  // shield given earlier.
  if (u.pioneer) l.weapon = Weapon::Staff, l.hat = Hat::Straw, l.bundle = true, l.tunic = Hex(0x9a8058), l.shield = false;
  // The hero block runs last so that country colours and gear win over the name rules. It does not
  // reset the shield, quiver or bundle, which remain as the earlier rules left them.
  if (u.isHero) {
    Country k = HeroCountry(n);
    l.hero = true;
    l.cape = true;
    l.hat = HatOf(k);
    l.tunic = CountryColour(k);
    l.capeCol = Shade(CountryColour(k), 0.7f);
    l.trim = pal::gold;
    l.heavy = true;
    l.plume = k == Country::Ming ? pal::lacquer : k == Country::Mongol ? Hex(0x6a4a30) : pal::lacquer;
    if (u.unitType == 2) l.weapon = Weapon::Bow;
    else if (u.unitType == 1) l.weapon = HashStr(n) % 2 ? Weapon::Lance : Weapon::Halberd;
    else l.weapon = HashStr(n) % 3 == 0 ? Weapon::Sword : HashStr(n) % 3 == 1 ? Weapon::Halberd : Weapon::Spear;
    // The sword above comes from the hash and not from the name, so the shield that goes with it
    // has to be switched on here.
    if (u.unitType == 0 && l.weapon == Weapon::Sword) l.shield = true;
  }
  return l;
}

// (hx, hy) is the centre of the head. The metal helmets other than the Ming one reach lower on the
// right, at the back of the head, and stay high on the left so the face remains open.
void Headgear(Canvas& c, const Look& l, float hx, float hy) {
  switch (l.hat) {
    case Hat::Straw:
      c.Ink({{hx - 15, hy - 2}, {hx, hy - 13}, {hx + 15, hy - 2}, {hx, hy - 4}}, Hex(0xd8b868), 1.2f, 0.12f);
      break;
    case Hat::Band:
      c.Ink({{hx - 8, hy - 6}, {hx + 8, hy - 6}, {hx + 7, hy - 3}, {hx - 8, hy - 3}}, pal::lacquer, 1.0f, 0);
      c.Ink({{hx + 7, hy - 5}, {hx + 12, hy - 1}, {hx + 9, hy}}, pal::lacquer, 0.8f, 0);
      break;
    case Hat::Helmet:
      // The left edge stops at hy-2 while the right side goes down to hy+2, which forms the neck
      // guard without covering the eye at hy-0.5.
      c.Ink({{hx - 9, hy - 2}, {hx - 8, hy - 9}, {hx - 3, hy - 13}, {hx + 4, hy - 13}, {hx + 9, hy - 8}, {hx + 9, hy + 2}, {hx + 6, hy + 2}, {hx + 5, hy - 3}, {hx - 6, hy - 4}},
            Hex(0x6a6a70), 1.2f, 0.06f);
      c.Line({hx, hy - 13}, {hx + 1, hy - 17}, 1.4f, pal::ink);
      c.Disc(hx + 1, hy - 18, 2.2f, l.plume);
      break;
    case Hat::Roman:
      c.Ink({{hx - 9, hy - 1}, {hx - 8, hy - 9}, {hx - 2, hy - 13}, {hx + 5, hy - 12}, {hx + 9, hy - 6}, {hx + 9, hy + 3}, {hx + 5, hy + 3}, {hx + 4, hy - 3}, {hx - 6, hy - 3}}, Hex(0xc8a040), 1.2f, 0.06f);
      c.Ink(Bezier({hx - 7, hy - 13}, {hx - 4, hy - 22}, {hx + 6, hy - 22}, {hx + 10, hy - 12}, 10), l.plume, 1.1f, 0.08f);
      break;
    case Hat::HanCap:
      c.Ink({{hx - 8, hy - 5}, {hx - 7, hy - 11}, {hx + 6, hy - 12}, {hx + 8, hy - 5}}, Hex(0x2a2a2a), 1.1f, 0);
      c.Ink({{hx - 4, hy - 11}, {hx - 2, hy - 19}, {hx + 5, hy - 18}, {hx + 4, hy - 11}}, Hex(0x2a2a2a), 1.0f, 0);
      c.Line({hx - 6, hy - 7}, {hx + 7, hy - 7}, 1.4f, pal::lacquer);
      break;
    case Hat::Fur:
      c.Ink({{hx - 7, hy - 8}, {hx - 2, hy - 19}, {hx + 3, hy - 20}, {hx + 7, hy - 8}}, Hex(0x3c8fa8), 1.1f, 0.05f);
      // The fur band is drawn after the cap and covers its lower edge, and the flap hangs from the
      // band at the back.
      c.Ink(RoundRect(hx - 10, hy - 10, 20, 6, 3), Hex(0x8a6040), 1.1f, 0.2f);
      c.Line({hx + 6, hy - 4}, {hx + 11, hy + 6}, 2.0f, Hex(0x8a6040));
      break;
    case Hat::WeiHelm:
      c.Ink({{hx - 9, hy - 1}, {hx - 8, hy - 10}, {hx - 2, hy - 14}, {hx + 5, hy - 13}, {hx + 9, hy - 7}, {hx + 9, hy + 3}, {hx + 5, hy + 3}, {hx + 4, hy - 3}, {hx - 6, hy - 4}}, Hex(0x3a4050), 1.2f, 0.05f);
      c.Line({hx - 1, hy - 14}, {hx - 1, hy - 19}, 1.4f, pal::ink);
      c.Ink({{hx - 1, hy - 19}, {hx + 6, hy - 14}, {hx + 10, hy - 8}, {hx + 3, hy - 13}}, Hex(0x34558e), 0.9f, 0);
      break;
    case Hat::MingHelm:
      c.Ink({{hx - 9, hy - 2}, {hx - 7, hy - 11}, {hx, hy - 14}, {hx + 7, hy - 11}, {hx + 9, hy - 2}, {hx + 9, hy + 2}, {hx - 9, hy + 2}}, pal::gold, 1.2f, 0.05f);
      // The brim is laid over the lower part of the bowl and is one pixel wider on each side.
      c.Ink({{hx - 10, hy - 3}, {hx + 10, hy - 3}, {hx + 10, hy}, {hx - 10, hy}}, Hex(0xb08020), 0.9f, 0);
      c.Line({hx, hy - 14}, {hx, hy - 23}, 1.4f, pal::goldDark);
      c.Ink(Ellipse(hx + 1, hy - 22, 2.4f, 3.5f, 10), pal::lacquer, 0.8f, 0);
      break;
  }
}

// The face is finished before the headgear goes on, so the hat covers the crown of the head and
// its rim stays unbroken.
void Head(Canvas& c, const Look& l, float hx, float hy) {
  c.Ink(Ellipse(hx, hy, 7.5f, 8, 24), pal::skin, 1.2f, 0.03f);
  c.Fill(Ellipse(hx + 3, hy + 1, 3.5f, 6, 12), WithAlpha(pal::skinShade, 0.6f));
  // Facing left: one eye, brow and nose on the left side.
  c.Disc(hx - 3.5f, hy - 0.5f, 1.1f, pal::ink);
  c.Line({hx - 6, hy - 3}, {hx - 1.5f, hy - 3.2f}, 1.0f, pal::ink);
  // The nose reaches 2 pixels past the face outline at hx-7.5, which is what makes the head read
  // as a profile.
  c.Fill({{hx - 7.5f, hy}, {hx - 9.5f, hy + 2.5f}, {hx - 7, hy + 2.8f}}, pal::skinShade);
  if (l.hero) {
    c.Fill({{hx - 7, hy + 4}, {hx - 1, hy + 3}, {hx + 2, hy + 8}, {hx - 4, hy + 11}}, Hex(0x2a1c14));
  }
  Headgear(c, l, hx, hy);
}

// hand is the grip point and s the scale, which both callers set to 1. Some small offsets are
// plain pixels and do not follow s. Callers paint the fist after this call, so it closes over the
// shaft.
void WeaponFront(Canvas& c, const Look& l, P hand, float s) {
  switch (l.weapon) {
    case Weapon::Spear:
    case Weapon::Lance: {
      float len = l.weapon == Weapon::Lance ? 62 : 54;
      // The butt is 20 below the hand and len is the full height of the shaft. A spear of 54
      // therefore ends 34 above the hand and a lance of 62 ends 42 above, with the blade adding 9
      // more.
      P a{hand.x + 6 * s, hand.y + 20 * s}, b{hand.x - 8 * s, hand.y - len * s + 20 * s};
      c.Line(a, b, 2.0f * s, pal::wood);
      P tip{b.x - 2.5f * s, b.y - 9 * s};
      c.Ink({b, {b.x + 2.5f * s, b.y - 1}, tip, {b.x - 2.5f * s, b.y + 0.5f}}, pal::silver, 0.9f, 0);
      // The tassel is drawn over the top of the shaft, just below the blade, and hides where the
      // two meet.
      c.Fill({{b.x - 1, b.y + 1}, {b.x + 2, b.y + 1}, {b.x + 3, b.y + 6}, {b.x - 2, b.y + 5}}, pal::lacquer);
      break;
    }
    case Weapon::Halberd: {
      // The shaft has the same slant and the same height above the hand as the spear, 34, but ends
      // in a broad blade that points forward.
      P a{hand.x + 6 * s, hand.y + 20 * s}, b{hand.x - 8 * s, hand.y - 34 * s};
      c.Line(a, b, 2.2f * s, pal::lacquerDark);
      c.Ink({{b.x, b.y}, {b.x - 10 * s, b.y + 1}, {b.x - 13 * s, b.y + 9 * s}, {b.x - 2 * s, b.y + 9 * s}}, pal::silver, 1.0f, 0);
      c.Ink({{b.x + 1, b.y}, {b.x - 1, b.y - 7 * s}, {b.x + 2, b.y - 1}}, pal::silver, 0.8f, 0);
      break;
    }
    case Weapon::Sword: {
      P a{hand.x, hand.y}, b{hand.x - 16 * s, hand.y - 20 * s};
      c.Ink({{a.x + 1, a.y - 1}, {b.x + 1.5f, b.y + 0.5f}, {b.x - 1, b.y - 2}, {a.x - 1.5f, a.y + 1}}, pal::silver, 0.9f, 0);
      c.Line({a.x - 3, a.y + 2}, {a.x + 3, a.y - 3}, 2.0f, pal::gold);
      c.Line({a.x, a.y}, {a.x + 3, a.y + 3}, 2.0f, pal::woodDark);
      break;
    }
    case Weapon::Sabre: {
      c.Stroke(Bezier(hand, {hand.x - 8 * s, hand.y - 10 * s}, {hand.x - 16 * s, hand.y - 14 * s}, {hand.x - 22 * s, hand.y - 12 * s}, 8), 2.0f * s, pal::silver);
      c.Line({hand.x - 2, hand.y + 2}, {hand.x + 2, hand.y - 2}, 2.0f, pal::gold);
      break;
    }
    case Weapon::Bow: {
      Poly bow = Bezier({hand.x + 2 * s, hand.y - 18 * s}, {hand.x - 10 * s, hand.y - 10 * s}, {hand.x - 10 * s, hand.y + 10 * s}, {hand.x + 2 * s, hand.y + 18 * s}, 12);
      // The string joins the two ends of the curve and is drawn first, so the wood covers its
      // tips. The ends are 2 pixels behind the hand and the belly of the bow about 7 in front,
      // which leaves the arrow crossing both.
      c.Line(bow.front(), bow.back(), 0.7f, pal::white);
      c.Stroke(bow, 2.2f * s, pal::woodDark);
      c.Line({hand.x + 12 * s, hand.y}, {hand.x - 10 * s, hand.y}, 1.0f, pal::wood);
      c.Fill({{hand.x - 10 * s, hand.y - 2}, {hand.x - 14 * s, hand.y}, {hand.x - 10 * s, hand.y + 2}}, pal::silver);
      break;
    }
    case Weapon::Crossbow: {
      c.Ink({{hand.x + 8 * s, hand.y - 1}, {hand.x - 12 * s, hand.y - 2}, {hand.x - 12 * s, hand.y + 1}, {hand.x + 8 * s, hand.y + 2}}, pal::wood, 0.9f, 0);
      c.Stroke(Bezier({hand.x - 10 * s, hand.y - 11 * s}, {hand.x - 14 * s, hand.y - 4 * s}, {hand.x - 14 * s, hand.y + 4 * s}, {hand.x - 10 * s, hand.y + 11 * s}, 10), 2.0f * s, pal::woodDark);
      // The two string halves meet at a point behind the bow, 4 in front of the hand, so the
      // weapon looks drawn and ready.
      c.Line({hand.x - 10 * s, hand.y - 11 * s}, {hand.x - 4 * s, hand.y}, 0.7f, pal::white);
      c.Line({hand.x - 10 * s, hand.y + 11 * s}, {hand.x - 4 * s, hand.y}, 0.7f, pal::white);
      break;
    }
    case Weapon::Pick: {
      P a{hand.x + 4 * s, hand.y + 8 * s}, b{hand.x - 4 * s, hand.y - 18 * s};
      c.Line(a, b, 2.2f * s, pal::wood);
      c.Ink(Bezier({b.x - 10 * s, b.y + 6 * s}, {b.x - 6 * s, b.y - 2 * s}, {b.x + 6 * s, b.y - 3 * s}, {b.x + 11 * s, b.y + 4 * s}, 10), Hex(0x707278), 1.2f, 0);
      break;
    }
    case Weapon::Staff: {
      c.Line({hand.x + 1, hand.y + 24 * s}, {hand.x - 3, hand.y - 20 * s}, 2.2f * s, pal::wood);
      c.Disc(hand.x - 3, hand.y - 21 * s, 2.0f * s, pal::woodDark);
      break;
    }
  }
}

// A standing figure; (fx, fy) is between the feet.
void Figure(Canvas& c, const Look& l, float fx, float fy, uint32_t seed) {
  // Heights are counted up from the ground: hip 17, shoulders 38, head centre 47. With the head 8
  // high from its centre, the chin is at 39, one pixel above the shoulder line. For fy = 96 this
  // gives 79, 58 and 49.
  float hipY = fy - 17, shY = fy - 38, hx = fx - 1, hy = fy - 47;
  // Cape, bundle and quiver hang on the back, so they are drawn first and the body covers their
  // inner edges.
  if (l.cape) {
    c.Ink({{fx + 3, shY - 1}, {fx + 10, shY + 2}, {fx + 16, fy - 4}, {fx + 6, fy - 2}, {fx + 1, hipY}}, l.capeCol, 1.2f, 0.1f);
  }
  if (l.bundle) {
    c.Ink(Ellipse(fx + 10, shY + 7, 8, 9, 18), Hex(0xc8a870), 1.2f, 0.15f);
    c.Line({fx + 4, shY + 2}, {fx + 14, shY + 14}, 1.0f, pal::woodDark);
  }
  if (l.quiver) {
    c.Ink({{fx + 5, shY - 4}, {fx + 11, shY - 6}, {fx + 14, shY + 14}, {fx + 8, shY + 16}}, Hex(0x7a4a2a), 1.0f, 0.05f);
    for (int i = 0; i < 3; ++i) c.Line({fx + 6 + i * 2, shY - 4}, {fx + 5 + i * 2.5f, shY - 10}, 1.0f, pal::white);
  }
  // Legs and boots.
  c.Ink({{fx - 7, hipY}, {fx - 1, hipY}, {fx - 3, fy - 3}, {fx - 8, fy - 3}}, l.trousers, 1.1f, 0.05f);
  c.Ink({{fx + 1, hipY}, {fx + 7, hipY}, {fx + 7, fy - 3}, {fx + 2, fy - 3}}, Shade(l.trousers, 0.8f), 1.1f, 0.05f);
  c.Ink({{fx - 11, fy - 4}, {fx - 3, fy - 4}, {fx - 2, fy}, {fx - 12, fy}}, Hex(0x2a1c14), 1.0f, 0);
  c.Ink({{fx + 1, fy - 4}, {fx + 8, fy - 4}, {fx + 8, fy}, {fx, fy}}, Hex(0x2a1c14), 1.0f, 0);
  // Back arm.
  c.Line({fx + 6, shY + 3}, {fx + 10, shY + 16}, 4.2f, Shade(l.tunic, 0.7f));
  // Body: tunic with a flared skirt.
  Poly body{{fx - 8, shY}, {fx + 8, shY}, {fx + 9, hipY - 4}, {fx + 11, hipY + 4}, {fx - 11, hipY + 4}, {fx - 9, hipY - 4}};
  c.Ink(body, l.tunic, 1.3f, 0.1f);
  if (l.heavy) {
    Col plate = l.hero ? Mix(pal::silver, pal::gold, 0.35f) : Hex(0x9a9ca4);
    c.Ink({{fx - 8, shY + 2}, {fx + 8, shY + 2}, {fx + 8, hipY - 2}, {fx - 8, hipY - 2}}, plate, 1.1f, 0.05f);
    for (int row = 0; row < 4; ++row) {
      float y = shY + 5 + row * 4.5f;
      c.Line({fx - 8, y}, {fx + 8, y}, 0.6f, WithAlpha(pal::ink, 0.7f));
      // Odd rows are shifted by 2 pixels, half the spacing of 4, so the upright marks are
      // staggered like overlapping plates.
      for (int k = 0; k < 4; ++k) c.Line({fx - 6 + k * 4 + (row % 2) * 2, y}, {fx - 6 + k * 4 + (row % 2) * 2, y + 4.5f}, 0.5f, WithAlpha(pal::ink, 0.5f));
    }
    c.Ink(Ellipse(fx - 7, shY + 2, 4.5f, 3.5f, 12), plate, 1.0f, 0);
  }
  // The belt goes on after the armour and covers the lower edge of the plate at hipY-2.
  c.Line({fx - 10, hipY - 1}, {fx + 10, hipY - 1}, 2.2f, l.trim);
  if (l.hero) c.Disc(fx - 1, hipY - 1, 2.0f, pal::goldLight);
  Head(c, l, hx, hy);
  // Front arm towards the weapon hand.
  P hand{fx - 12, shY + 12};
  // Shooting weapons are held higher and 4 pixels farther forward, so the bow clears the chest.
  // The arm and the fist follow because they use the same point.
  if (l.weapon == Weapon::Bow || l.weapon == Weapon::Crossbow) hand = {fx - 16, shY + 6};
  c.Line({fx - 5, shY + 2}, hand, 4.4f, Shade(l.tunic, 0.95f));
  c.Stroke({{fx - 5, shY + 2}, hand}, 0.9f, WithAlpha(pal::ink, 0.6f));
  // Arm, weapon and fist have to stay in this order: the weapon crosses the end of the arm, and
  // the fist then closes over the grip.
  WeaponFront(c, l, hand, 1.0f);
  c.Disc(hand.x, hand.y, 2.4f, pal::skin);
  c.Stroke(Ellipse(hand.x, hand.y, 2.4f, 2.4f, 10), 0.8f, pal::ink, true);
  // The shield comes last and lies over the hand at (fx-12, shY+12), so the weapon seems to rise
  // from behind it.
  if (l.shield) {
    if (l.towerShield) {
      c.Ink(RoundRect(fx - 20, shY + 2, 13, 26, 3), l.shieldCol, 1.4f, 0.08f);
      c.Ink(Ellipse(fx - 13.5f, shY + 15, 3, 3, 12), pal::gold, 0.9f, 0);
      c.Stroke({{fx - 18, shY + 6}, {fx - 9, shY + 6}}, 1.0f, pal::gold);
    } else {
      c.Ink(Ellipse(fx - 12, shY + 13, 9, 10, 28), l.shieldCol, 1.4f, 0.08f);
      c.Stroke(Ellipse(fx - 12, shY + 13, 6, 7, 24), 1.0f, l.hero ? pal::gold : Shade(l.shieldCol, 0.6f), true);
      c.Disc(fx - 12, shY + 13, 2.2f, pal::gold);
    }
  }
}

// (fx, fy) is the ground point under the body. The horse is drawn complete before the rider, and
// its back at about fy-38 is the height Rider uses for the seat.
void HorseBody(Canvas& c, const Look& l, float fx, float fy, uint32_t seed) {
  Rng r(seed);
  Col coats[4] = {Hex(0x7a4a2a), Hex(0x4a3426), Hex(0xd8ccb8), Hex(0x9a6a40)};
  // The seed comes from the unit name, so a given unit keeps the same coat.
  Col coat = coats[seed % 4];
  // Far legs first.
  auto leg = [&](float x, float lean, Col col) {
    c.Ink({{x - 2.4f, fy - 18}, {x + 2.4f, fy - 18}, {x + 2 + lean, fy - 3}, {x - 1.5f + lean, fy - 3}}, col, 1.0f, 0);
    c.Ink({{x - 2 + lean, fy - 4}, {x + 2.6f + lean, fy - 4}, {x + 2.8f + lean, fy}, {x - 2.4f + lean, fy}}, Hex(0x2a1c14), 0.8f, 0);
  };
  // The far legs are darker and drawn before the body, which hides their tops. The near pair is
  // added at the end, after the barding, so it stands in front of both.
  leg(fx - 12, -3, Shade(coat, 0.7f));
  leg(fx + 16, 2, Shade(coat, 0.7f));
  // Tail.
  c.Ink(Bezier({fx + 22, fy - 30}, {fx + 32, fy - 28}, {fx + 32, fy - 16}, {fx + 28, fy - 10}, 8), Shade(coat, 0.5f), 1.0f, 0);
  // The same curve is filled first and then stroked with a thick line, which gives the tail volume
  // instead of a flat sliver.
  c.Stroke(Bezier({fx + 22, fy - 30}, {fx + 32, fy - 28}, {fx + 32, fy - 16}, {fx + 28, fy - 10}, 8), 3.0f, Shade(coat, 0.45f));
  // Body, neck and head facing left.
  Poly body{{fx - 20, fy - 36}, {fx - 14, fy - 38}, {fx + 18, fy - 37}, {fx + 25, fy - 30}, {fx + 22, fy - 18}, {fx + 12, fy - 16}, {fx - 14, fy - 16}, {fx - 20, fy - 22}};
  c.Ink(body, coat, 1.3f, 0.1f);
  Poly neck{{fx - 20, fy - 24}, {fx - 16, fy - 38}, {fx - 24, fy - 52}, {fx - 30, fy - 54}, {fx - 38, fy - 46}, {fx - 36, fy - 42}, {fx - 28, fy - 44}, {fx - 27, fy - 30}};
  c.Ink(neck, coat, 1.3f, 0.1f);
  c.Disc(fx - 29, fy - 49, 1.1f, pal::ink);
  c.Ink({{fx - 24, fy - 53}, {fx - 23, fy - 58}, {fx - 20, fy - 52}}, coat, 0.9f, 0);
  // The mane follows the back edge of the neck and has to come after the neck fill, which would
  // otherwise cover half of its width.
  c.Stroke(Bezier({fx - 16, fy - 38}, {fx - 20, fy - 46}, {fx - 22, fy - 52}, {fx - 25, fy - 55}, 8), 3.0f, Shade(coat, 0.45f));
  if (l.heavy) {
    // Barding over chest and flank.
    Col bard = l.hero ? Mix(l.tunic, pal::gold, 0.25f) : Hex(0x8a8c94);
    c.Ink({{fx - 19, fy - 35}, {fx + 20, fy - 36}, {fx + 23, fy - 22}, {fx + 12, fy - 15}, {fx - 14, fy - 15}, {fx - 20, fy - 22}}, bard, 1.2f, 0.08f);
    for (int i = 0; i < 3; ++i) c.Line({fx - 18, fy - 31 + i * 5}, {fx + 21, fy - 31 + i * 5}, 0.6f, WithAlpha(pal::ink, 0.6f));
    c.Ink({{fx - 26, fy - 44}, {fx - 30, fy - 54}, {fx - 37, fy - 47}, {fx - 33, fy - 43}}, bard, 1.0f, 0);
  } else {
    // The cloth starts at fy-38, the seat height in Rider, so the rider sits directly on its upper
    // edge.
    c.Ink({{fx - 4, fy - 38}, {fx + 10, fy - 38}, {fx + 11, fy - 26}, {fx - 5, fy - 26}}, l.tunic, 1.0f, 0.05f);
  }
  leg(fx - 16, -4, coat);
  leg(fx + 12, 3, coat);
}

void Rider(Canvas& c, const Look& l, float fx, float fy) {
  // Heights build up from the horse's back: seat at 38, shoulders 20 above it and head centre 9
  // above those. For fy = 96 they are 58, 38 and 29. The tallest hat reaches 25.5 above the head
  // centre, so just 3.5 pixels of a 128-pixel canvas remain above it.
  float seatY = fy - 38, shY = seatY - 20, hx = fx + 1, hy = shY - 9;
  if (l.cape) c.Ink({{fx + 4, shY - 1}, {fx + 11, shY + 2}, {fx + 20, seatY + 4}, {fx + 8, seatY + 2}}, l.capeCol, 1.2f, 0.1f);
  if (l.quiver) c.Ink({{fx + 6, shY - 4}, {fx + 12, shY - 5}, {fx + 14, shY + 12}, {fx + 8, shY + 13}}, Hex(0x7a4a2a), 1.0f, 0.05f);
  // Leg hanging on the near side.
  c.Ink({{fx - 6, seatY - 2}, {fx + 4, seatY - 2}, {fx - 1, seatY + 14}, {fx - 6, seatY + 14}}, l.trousers, 1.1f, 0.05f);
  c.Ink({{fx - 9, seatY + 13}, {fx - 1, seatY + 13}, {fx, seatY + 17}, {fx - 10, seatY + 17}}, Hex(0x2a1c14), 0.9f, 0);
  c.Ink({{fx - 7, shY}, {fx + 8, shY}, {fx + 9, seatY}, {fx - 8, seatY}}, l.tunic, 1.3f, 0.1f);
  if (l.heavy) {
    Col plate = l.hero ? Mix(pal::silver, pal::gold, 0.35f) : Hex(0x9a9ca4);
    c.Ink({{fx - 7, shY + 2}, {fx + 7, shY + 2}, {fx + 7, seatY - 3}, {fx - 7, seatY - 3}}, plate, 1.1f, 0.05f);
    for (int row = 0; row < 3; ++row) c.Line({fx - 7, shY + 6 + row * 4.5f}, {fx + 7, shY + 6 + row * 4.5f}, 0.6f, WithAlpha(pal::ink, 0.7f));
  }
  c.Line({fx - 8, seatY - 1}, {fx + 9, seatY - 1}, 2.0f, l.trim);
  Head(c, l, hx, hy);
  P hand{fx - 12, shY + 9};
  if (l.weapon == Weapon::Bow) hand = {fx - 15, shY + 4};
  c.Line({fx - 4, shY + 2}, hand, 4.2f, Shade(l.tunic, 0.95f));
  WeaponFront(c, l, hand, 1.0f);
  c.Disc(hand.x, hand.y, 2.3f, pal::skin);
  c.Stroke(Ellipse(hand.x, hand.y, 2.3f, 2.3f, 10), 0.8f, pal::ink, true);
}

// Of the look just the tunic colour is used, for the pennant. The wheel on the right is drawn
// before the frame and the wheel on the left after it.
void Catapult(Canvas& c, const Look& l, float fx, float fy) {
  Col wood = pal::wood, dark = pal::woodDark;
  // Wheels behind, frame, then the throwing arm cocked back to the right.
  c.Ink(Ellipse(fx + 14, fy - 8, 7, 7, 20), dark, 1.2f, 0);
  c.Ink({{fx - 24, fy - 14}, {fx + 22, fy - 14}, {fx + 22, fy - 9}, {fx - 24, fy - 9}}, wood, 1.2f, 0.1f);
  c.Ink({{fx - 4, fy - 14}, {fx + 2, fy - 14}, {fx - 2, fy - 40}, {fx - 6, fy - 40}}, wood, 1.1f, 0.1f);
  c.Ink({{fx + 6, fy - 14}, {fx + 12, fy - 14}, {fx + 2, fy - 38}, {fx - 2, fy - 38}}, Shade(wood, 0.85f), 1.1f, 0.1f);
  // The beam pivots at (fx-5, fy-36). The long arm, about 41 pixels, carries the stone, and the
  // short one, about 12, ends at the block that balances it.
  c.Line({fx - 5, fy - 36}, {fx + 30, fy - 58}, 3.0f, Shade(wood, 1.1f));
  c.Stroke({{fx - 5, fy - 36}, {fx + 30, fy - 58}}, 0.8f, pal::ink);
  c.Line({fx - 5, fy - 36}, {fx - 14, fy - 28}, 3.0f, Shade(wood, 1.1f));
  c.Ink(RoundRect(fx - 20, fy - 32, 10, 9, 2), Hex(0x707070), 1.0f, 0.1f);
  c.Ink(Ellipse(fx + 32, fy - 58, 4.5f, 4, 14), Hex(0x8a8478), 1.0f, 0.1f);
  for (int i = 0; i < 3; ++i) c.Line({fx - 20 + i * 14, fy - 14}, {fx - 14 + i * 14, fy - 9}, 0.6f, pal::ink);
  c.Ink(Ellipse(fx - 16, fy - 8, 7, 7, 20), dark, 1.2f, 0);
  c.Ink(Ellipse(fx - 16, fy - 8, 2, 2, 10), pal::gold, 0.7f, 0);
  // The spokes are lines across the near wheel, one level and one upright, and are drawn after the
  // hub, so they run across it.
  c.Line({fx - 22, fy - 8}, {fx - 10, fy - 8}, 0.8f, pal::wood);
  c.Line({fx - 16, fy - 14}, {fx - 16, fy - 2}, 0.8f, pal::wood);
  c.Fill({{fx - 30, fy - 22}, {fx - 22, fy - 26}, {fx - 22, fy - 18}}, l.tunic);
  c.Line({fx - 22, fy - 28}, {fx - 22, fy - 9}, 1.2f, dark);
}

}  // namespace

void PaintUnit(Canvas& c, const UnitLook& u) {
  Look l = LookOf(u);
  // The seed depends on the name alone, so a unit looks the same each time it is painted. It is
  // stored on the canvas before the first shape is drawn.
  uint32_t seed = HashStr(u.name);
  c.grainSeed = seed;
  const float fx = 64, fy = 96;
  // The ground shadow comes first, under everything else. A radius of 30 suits the length of a
  // horse and 18 a figure on foot.
  c.Fill(Ellipse(fx + 2, fy, u.unitType == 1 ? 30 : 18, 5.5f, 28), Hex(0x1a120c, 0.32f));
  if (l.hero) {
    // A ring of gold on the ground marks a hero.
    c.Stroke(Ellipse(fx + 2, fy, u.unitType == 1 ? 34 : 22, 7.5f, 36), 1.6f, WithAlpha(pal::gold, 0.9f), true);
  }
  // The name is tested before the type, so a siege unit gets its engine even when its type would
  // put it on a horse.
  if (Has(u.name, "投石")) {
    Catapult(c, l, fx + 8, fy);
    // A copy is changed, so the original look stays intact for the engine and the banner. The crew
    // member stands 30 pixels in front and one lower, and is drawn later, so any overlap falls in
    // front of the engine.
    Look crew = l;
    crew.weapon = Weapon::Staff;
    crew.shield = false;
    Figure(c, crew, fx - 30, fy + 1, seed);
  } else if (u.unitType == 1) {
    // The horse and the rider must receive the same point, because the rider's seat height is
    // counted from the horse's ground line.
    HorseBody(c, l, fx + 2, fy, seed);
    Rider(c, l, fx + 2, fy);
  } else {
    Figure(c, l, fx, fy, seed);
  }
  if (l.hero) {
    // A banner on the back carries the hero's colours.
    float bx = u.unitType == 1 ? fx + 16 : fx + 12, by = u.unitType == 1 ? fy - 58 : fy - 40;
    c.Line({bx, by + 14}, {bx + 2, by - 26}, 1.5f, pal::woodDark);
    c.Ink({{bx + 2, by - 26}, {bx + 14, by - 24}, {bx + 12, by - 18}, {bx + 15, by - 12}, {bx + 2, by - 12}}, l.tunic, 1.0f, 0.05f);
    c.Stroke({{bx + 2, by - 26}, {bx + 14, by - 24}}, 1.2f, pal::gold);
    c.Disc(bx + 2, by - 27, 1.6f, pal::gold);
  }
  // The grain is applied last so that one texture runs over figure, shadow and banner alike.
  c.PaperGrain(seed + 11, 0.035f);
}

}  // namespace art
