#include "sheets/skills/skill_table.h"

#include <array>
#include <stdexcept>

namespace assetgen {
namespace {

using E = Element;
using K = SkillKind;
// Non-attack skills take the colour of what they do: heals Light, AP and column
// tricks Magic, immunities the element they block.
constexpr std::array<SkillCardInfo, kSkillCount> kCards{{
    {1, "ShockWave", "衝撃波", E::Wind, K::Attack},
    {2, "FireBullet", "火炎弾", E::Fire, K::Attack},
    {3, "BubbleAttack", "バブルアタック", E::Ice, K::Attack},
    {4, "Thunder", "サンダー", E::Electric, K::Attack},
    {5, "Ichimokuren", "イチモクレン", E::Wind, K::Attack},
    {6, "Sunshine", "サンシャイン", E::Light, K::Heal},
    {7, "Moonlight", "ムーンライト", E::Magic, K::Boost},
    {8, "Meteor", "隕石", E::Fire, K::Attack},
    {9, "PetalStorm", "花吹雪", E::Ice, K::Attack},
    {10, "ThunderDragon", "電龍", E::Electric, K::Attack},
    {11, "PoisonSkull", "ドクドクロ", E::Dark, K::Attack},
    {12, "Tempest", "テンペスト", E::Wind, K::Field},
    {13, "GoronGoron", "ゴロンゴロン", E::Physical, K::Attack},
    {14, "IceBullet", "氷結弾", E::Ice, K::Attack},
    {15, "Shining", "シャイニング", E::Light, K::Attack},
    {16, "DarkMatango", "ダークマタンゴ", E::Dark, K::Attack},
    {17, "NullPhysical", "物理無効", E::Physical, K::Auto},
    {18, "NullFire", "火炎無効", E::Fire, K::Auto},
    {19, "NullIce", "氷結無効", E::Ice, K::Auto},
    {20, "NullElectric", "電撃無効", E::Electric, K::Auto},
    {21, "NullWind", "疾風無効", E::Wind, K::Auto},
    {22, "NullLight", "光無効", E::Light, K::Auto},
    {23, "NullDark", "暗黒無効", E::Dark, K::Auto},
    {24, "Tornado", "竜巻", E::Wind, K::Attack},
    {25, "Salamander", "サラマンダ", E::Fire, K::Attack},
    {26, "Catfish", "ナマズ", E::Electric, K::Attack},
    {27, "StatueThrow", "仏像投げ", E::Physical, K::Attack},
    {28, "MagesHeart", "魔道士の心", E::Magic, K::Boost},
    {29, "Inferno", "インフェルノ", E::Fire, K::Field},
    {30, "Lightning", "ライトニング", E::Electric, K::Attack},
    {31, "CoralCrown", "珊瑚の王冠", E::Light, K::Heal},
    {32, "BlizzardSword", "吹雪の剣", E::Ice, K::Attack},
    {33, "ManaStone", "マナストーン", E::Light, K::Auto},
    {34, "Shuffle", "シャッフル", E::Magic, K::Column},
    {35, "Lantern", "走馬灯", E::Magic, K::Column},
    {36, "TrojanHorse", "トロイの木馬", E::Physical, K::Auto},
    {37, "EvilWorm", "イビル･ワーム", E::Dark, K::Attack},
    {38, "DivinePunishment", "天罰", E::Light, K::Attack},
    {39, "LifeDrain", "ライフドレイン", E::Dark, K::Attack},
    {40, "ElixirOfOblivion", "忘却の秘薬", E::Magic, K::Heal},
    {41, "MonsterFish", "怪魚", E::Ice, K::Attack},
    {42, "FireWheel", "火炎車輪", E::Fire, K::Attack},
    {43, "ThunderSword", "雷鳴の剣", E::Electric, K::Attack},
    {44, "FireBlast", "ファイアブラスト", E::Fire, K::Attack},
    {45, "FlashBeat", "フラッシュビート", E::Light, K::Attack},
    {46, "StarPiece", "スターピース", E::Light, K::Heal},
    {47, "PhilosophersStone", "賢者の石", E::Light, K::Heal},
    {48, "BulletOfOblivion", "忘却の弾丸", E::Magic, K::Attack},
    {49, "SoulSteal", "奪魂", E::None, K::Attack},
    {50, "SevenStars", "七星陣", E::Magic, K::Auto},
    {51, "WindGodCloth", "風神の布", E::Wind, K::Attack},
    {52, "ThunderGodDrum", "雷神の太鼓", E::Electric, K::Attack},
    {53, "MegatonHammer", "メガトンハンマー", E::Physical, K::Attack},
    {54, "SnakeHeart", "スネークハート", E::Wind, K::Auto},
    {55, "BaroqueStone", "バロックストン", E::Magic, K::Attack},
    {56, "Poison", "ポイズン", E::Magic, K::Attack},
    {57, "DragonBreath", "ドラゴンブレス", E::Fire, K::Attack},
    {58, "Matryoshka", "マトリョーシカ", E::None, K::Column},
    {59, "Dispel", "ディスペル", E::Magic, K::Column},
    {60, "SpiritStone", "精霊石", E::Magic, K::Boost},
    {61, "Lifeline", "命綱", E::Light, K::Auto},
    {62, "TwilightOrb", "黄昏の宝珠", E::Magic, K::Field},
    {63, "NullMagic", "魔法無効", E::Magic, K::Auto},
    {64, "Salvage", "サルベージ", E::None, K::Column},
}};

}  // namespace

const SkillCardInfo& skillCard(int id) {
  if (id < 1 || id > kSkillCount) throw std::out_of_range("skill id");
  return kCards[static_cast<size_t>(id - 1)];
}

}  // namespace assetgen
