/*
 * Shows built-in help texts, with a column of topic buttons on the left and a scrolling text on
 * the right. The constructor makes one button and one highlight for each entry of Topics(), and
 * choosing a topic goes through ShowTopic, which swaps the text and moves the highlight. Close
 * starts the shrinking animation and a timer that deactivates the panel afterwards. Show, Close
 * and the destructor share that timer through `hideTimer_`, and each must cancel a pending one.
 */
#include "client/hud/InstructionsPanel.h"

#include <algorithm>

#include "core/runtime.h"

namespace tx::client {

using namespace hud;

namespace {

constexpr float kWidth = 760;
constexpr float kHeight = 520;
constexpr float kTopicWidth = 150;

// Headings inside the texts.
std::string H(const std::string& s) { return "<b><color=#8A2A1E>" + s + "</color></b>\n"; }

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. The
// position in the list is the topic's index for ShowTopic and in the button names, and a new entry
// gets its button without further changes. The numbers in the texts, such as the stages at 20 and
// 50, are plain words not read from the game's rules, so a change of rules has to be repeated
// here.
const std::vector<InstructionsPanel::Topic>& InstructionsPanel::Topics() {
  static const std::vector<Topic> topics{
      {"胜利目标",
       H("争夺天下") +
           "二至四位领袖在同一张地图上轮流行动。每一项成就——建立城市、建造建筑、召唤单位、开拓领土、"
           "征服城市——都会带来影响力。\n\n" +
           H("国家阶段") +
           "影响力推动国家前进：发展 → 崛起（20）→ 繁荣（50）→ 鼎盛。阶段每次改变都有奖励：真人玩家获得"
           "一张手牌。\n\n" +
           H("获胜") +
           "第一个达到胜利所需影响力的国家进入鼎盛，立即赢得对局，结算面板按影响力排出名次。"
           "失去最后一座城市的玩家会失去全部单位并退出对局；没有真人玩家留下时对局也会结束。\n\n"
           "顶部栏显示影响力、距离胜利的进度条和下一阶段所需的影响力。"},
      {"回合与界面",
       H("轮流行动") +
           "玩家按顺序行动，所有人各行动一次为一轮。轮到你时屏幕中央会出现“玩家：N 行动”。做完想做的事后"
           "点击右下角的“结束回合”。电脑玩家行动时会显示“AI玩家：N 行动中......”，此时不能结束回合。\n\n" +
           H("热座对战") +
           "多位真人玩家轮流使用同一台电脑：界面总是显示最近开始回合的真人玩家，只有他的城市和单位听从指挥。\n\n" +
           H("镜头") +
           "按住并拖动地图可以平移，滚轮以指针为中心缩放。点击顶部的城市或单位数字打开列表，点击列表中的一项，"
           "镜头会移到那里。\n\n" +
           H("顶部栏") +
           "金钱与每回合收入、城市数、单位数、影响力和国家阶段。左侧是各位领袖：较大的头像是你，战鼓标记正在"
           "行动的玩家，红叉表示已灭亡。"},
      {"城市与领土",
       H("建立城市") +
           "选中开拓者，在单位面板中点击建城。城市占据脚下和周围的格子；周围两格之内不能有任何人的领土。"
           "第一座城市是首都。\n\n" +
           H("城市的发展") +
           "每回合开始时城市收获食物、生产力和金钱。食物积累会让人口增长，缺粮则人口减少；稳定度过低会损耗城市"
           "的生命值。\n\n" +
           H("安排工人") +
           "点击自己的城市选中它，再点一次打开城市详情：每块领土上会出现工人按钮，把空闲人口派到产出更好的领土"
           "上。再点击地图即可关闭详情。\n\n" +
           H("开拓领土") +
           "单位站在与自己城市领土相邻的中立格子上时，可以开始占领，四个回合后该格并入城市，获得 1 点影响力。"
           "移动单位会打断占领。"},
      {"单位与战斗",
       H("选择与移动") +
           "点击自己的单位选中它：可到达的格子会被标出，指针经过时显示路线，点击目标格即沿路线移动。"
           "再点其他地方取消选择。\n\n" +
           H("攻击") +
           "可攻击的敌方单位或城市带有红色标记，点击即可攻击。伤害在攻击力范围内随机，站在自己领土上的单位"
           "能减少受到的伤害。幸存的防守单位若够得着攻击者会立即反击，远程单位隔格攻击可以避开近战单位的反击。"
           "每个单位每回合只能攻击一次。\n\n" +
           H("兵种") +
           "步兵（步）稳健，骑兵（骑）移动更远，远程单位可以隔格攻击。英雄单位带有金色星标。徽章会强化单位，"
           "在单位详情中查看。\n\n" +
           H("征服") +
           "把敌方城市的生命值打到零即可夺取它，第一次征服一座城市获得 10 点影响力。单位还可以破坏敌方领土上的建筑。"},
      {"卡牌",
       H("卡牌行") +
           "每回合开始时会免费抽出一行卡牌，按国家阶段从铜、银、金三个公共卡池中抽取。花费金钱购买一张，"
           "它就进入你的手牌。花钱可以刷新整行卡牌，刷新价格显示在卡牌栏上。\n\n" +
           H("打出手牌") +
           "有的卡牌拖到出牌区松开即可打出；需要目标的卡牌会从卡面拉出箭头，地图上标出可选的格子，"
           "在标记的格子上松开即可。打出卡牌要消耗所选城市的资源，资源不足时会出现提示。\n\n" +
           H("常驻卡池") +
           "某些效果会把卡牌加入你的常驻卡池，之后可以随时反复购买。点击右上角的卡牌按钮查看。\n\n" +
           H("持续效果") +
           "持续生效的效果显示在领袖头像下方，点击效果可查看完整说明和剩余回合。"},
      {"技能与影响力",
       H("技能树") +
           "每位领袖有自己的技能树。点击右上角的技能树按钮，用金钱解锁技能节点；有些节点需要先解锁前面的节点"
           "或达到一定的国家阶段。\n\n" +
           H("影响力来源") +
           "建立城市 5 点，建造建筑 2 点，召唤单位 1 点，开拓领土 1 点，征服城市 10 点，另有卡牌、奇观和"
           "领袖技能带来的影响力。\n\n" +
           H("影响力记录") +
           "点击右上角的记录按钮：排名页按影响力列出所有国家，记录页列出你每一次获得影响力的回合与来源。\n\n" +
           H("菜单") +
           "齿轮按钮打开菜单：调整音量、返回主菜单或退出游戏。返回或退出会丢失本局所有进度。"},
  };
  return topics;
}

InstructionsPanel::InstructionsPanel() {
  name = "InstructionsPanel";
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  sizeDelta = {kWidth, kHeight};
  AddFrame(this, pic::kPanelLight, 24, 1)->raycastTarget = true;
  titleText = AddLabel(this, "游戏说明", 24, kInk);
  titleText->SetRect(30, 18, 300, 34);
  titleText->bold = true;
  titleText->shadow = false;
  titleText->wrap = false;
  closeButton = Add<ui::Button>();
  closeButton->name = "Instructions/CloseButton";
  closeButton->picture = "images/ui/close_button";
  closeButton->anchorMin = closeButton->anchorMax = {1, 0};
  closeButton->pivot = {1, 0};
  closeButton->anchoredPosition = {-16, 14};
  closeButton->sizeDelta = {38, 38};
  closeButton->tooltip = "关闭";
  closeButton->AddListener(PlayButtonSound);
  closeButton->AddListener([this] { Close(); });
  auto* divider = AddPicture(this, "images/ui/hud/divider", 24, 56, kWidth - 48, 10);
  divider->preserveAspect = false;
  divider->anchorMax = {1, 0};
  // With the right anchor on the panel's edge, the width is now relative: 760 - 48 = 712 at full
  // size, and less when ArrangeChildren narrows the panel.
  divider->sizeDelta = {-48, 10};

  auto* topics = Add<ui::VerticalLayoutGroup>();
  // Six topics take 6 * 38 + 5 * 6 = 258 of the 400 available; up to nine would fit.
  topics->SetRect(22, 74, kTopicWidth, 400);
  topics->spacing = 6;
  topics->controlChildWidth = true;
  for (size_t i = 0; i < Topics().size(); ++i) {
    auto* b = topics->Add<ui::Button>();
    b->name = "Instructions/Topic/" + std::to_string(i);
    b->picture = "images/ui/hud/tab_off";
    b->sizeDelta = {kTopicWidth, 38};
    b->AddListener(PlayButtonSound);
    // A copy for the listener to capture by value, since the loop variable is gone by the time of
    // a click.
    const int index = int(i);
    b->AddListener([this, index] { ShowTopic(index); });
    auto* mark = b->Add<ui::Image>("images/ui/hud/tab_on");
    mark->Stretch();
    // The highlight covers the whole button and must let clicks through to it.
    mark->raycastTarget = false;
    ui::Label* l = AddLabel(b, Topics()[i].title, 16, kHudText, platform::TextAlign::Center);
    l->Stretch(0, 0, 0, 3);
    l->wrap = false;
    // Buttons and marks are added in step, so the same index finds the topic, its button and its
    // mark.
    topicButtons.push_back(b);
    topicMarks_.push_back(mark);
  }
  scroll_ = Add<ScrollView>();
  // The left margin is 150 + 44 = 194, which leaves a gap of 22 after the topic column ending at
  // 22 + 150 = 172.
  scroll_->Stretch(kTopicWidth + 44, 74, 26, 24);
  scroll_->wheelStep = 60;
  bodyText = AddLabel(scroll_->Content(), "", 16, kInk, platform::TextAlign::Left,
                      ui::VerticalAlign::Top);
  bodyText->name = "Instructions/Text";
  bodyText->shadow = false;
  bodyText->lineSpacing = 1.2f;
  active = false;
  popup_ = std::make_unique<PanelPullAnimation>(this);
  // Comes last because ShowTopic uses the text label, the scroll view and the marks created above.
  ShowTopic(0);
}

InstructionsPanel::~InstructionsPanel() {
  // The timer's callback writes to this panel, so it must not run once the panel is gone.
  if (hideTimer_) hideTimer_->Kill();
}

void InstructionsPanel::Show() {
  // Cancels the hiding that an earlier Close has planned. Without this, a panel closed and
  // reopened 0.1 s later would vanish 0.15 s after reopening.
  if (hideTimer_) hideTimer_->Kill();
  hideTimer_.reset();
  ShowTopic(0);
  active = true;
  popup_->PopupShowAnimation();
}

// The panel stays active while it shrinks, or the animation would not be seen. A second Close
// replaces the timer, and the old one is killed first so that it can't hide the panel early.
void InstructionsPanel::Close() {
  popup_->PopupHideAnimation();
  if (hideTimer_) hideTimer_->Kill();
  hideTimer_ = Tweens().DelayedCall(kHideSeconds, [this] { active = false; });
  hideTimer_->SetLink(AliveToken());
}

void InstructionsPanel::ShowTopic(int index) {
  const auto& topics = Topics();
  // An index outside the list is ignored and the current topic stays.
  if (index < 0 || index >= int(topics.size())) return;
  topic_ = index;
  bodyText->text = topics[index].text;
  scroll_->ScrollToTop();
  // Sets every mark again, so exactly one is lit whatever was chosen before.
  for (size_t i = 0; i < topicMarks_.size(); ++i) topicMarks_[i]->active = int(i) == index;
}

void InstructionsPanel::ArrangeChildren() {
  if (ui::Widget* p = Parent()) {
    Vec2 room = p->Size();
    // Just the panel and what is stretched inside it shrink; the topic column keeps its 150. A
    // parent 600 wide gives a panel of 576, which leaves 576 - 194 - 26 = 356 for the text instead
    // of 540.
    sizeDelta = {std::clamp(room.x - 24, 0.0f, kWidth), std::clamp(room.y - 24, 0.0f, kHeight)};
  }
}

}  // namespace tx::client
