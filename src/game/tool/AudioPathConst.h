// The resource paths of the music and of every sound effect.
#pragma once

namespace tx {

// Paths are grouped by folder, music under Audio/BGM and effects under Audio/SFX, and are written
// without a file extension. Static constexpr members are implicitly inline, so the header can be
// included in many sources without a separate definition.
struct AudioPathConst {
  static constexpr const char* BGM_0 = "Audio/BGM/BGM_0";
  static constexpr const char* BGM_1 = "Audio/BGM/BGM_1";
  // Many of these paths contain Chinese characters, so saving this header in another encoding can
  // change the bytes of the path.
  static constexpr const char* SFX_Button_0 = "Audio/SFX/按钮0";
  static constexpr const char* SFX_Button_1 = "Audio/SFX/按钮1";
  static constexpr const char* SFX_Button_2 = "Audio/SFX/按钮2";
  static constexpr const char* SFX_Expand = "Audio/SFX/展开";
  static constexpr const char* SFX_PullUp = "Audio/SFX/展开_上拉";
  static constexpr const char* SFX_PullDown = "Audio/SFX/展开_下拉";
  static constexpr const char* SFX_Switch = "Audio/SFX/切换";
  static constexpr const char* SFX_Unit_Move = "Audio/SFX/单位移动";
  static constexpr const char* SFX_Unit_Place = "Audio/SFX/单位放置";
  static constexpr const char* SFX_Unit_Attack = "Audio/SFX/单位攻击";
  static constexpr const char* SFX_Select_0 = "Audio/SFX/选中_0";
  static constexpr const char* SFX_Select_1 = "Audio/SFX/选中_1";
  static constexpr const char* SFX_Select_2 = "Audio/SFX/选中_2";
  static constexpr const char* SFX_Cancel_Select = "Audio/SFX/取消选中";
  static constexpr const char* SFX_Building_Build = "Audio/SFX/游戏建造音效";
  static constexpr const char* SFX_Clock_Gear = "Audio/SFX/时钟齿轮音效";
  static constexpr const char* SFX_Buy_Spend_Money = "Audio/SFX/购买_花费金币";
  // Played by EffectSupMethods::UnitAttrAdditionHandle whenever a unit gains an attribute bonus.
  static constexpr const char* SFX_Buff_Addition = "Audio/SFX/BUFF加成";
  static constexpr const char* SFX_Buff2_Addition = "Audio/SFX/BUFF加成2";
  static constexpr const char* SFX_Build_Hero = "Audio/SFX/奇观放置_英雄召唤";
};

}  // namespace tx
