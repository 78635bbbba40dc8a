// The tutorials: the battle tutorial (whether a player still has to play
// it, its step, one hint object placed on the floor of each of its first
// three rooms, and the hint text the scripts show for the step) and the two
// screen guides of the equipment and card screens, which start finished.
// One instance for the whole application, reached through the long-lived
// holder.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GuideManager {
 public:
  // One hint step of a screen guide: its index and the screen target.
  struct GuideData {
    int32_t index = 0;
    engine::Ref<engine::GameObject> t;
    std::string ToString() const;
  };

  // A screen guide: its progress (0 idle, 1 ready, 2 guiding, 3 finished),
  // the hint targets listed by step and the highlight widget that points at
  // them while guiding.
  class GuideUIBase {
   public:
    virtual ~GuideUIBase() = default;
    void Init();
    void CheckBug();
    void StartGuide();
    void GoNext(const GuideData& data);
    void GoNext(int32_t index, engine::GameObject* target) { GoNext(GuideData{index, target}); }
    void show_guide(bool value);
    engine::GameObject* mGuideOneCtrl();
    bool IsGuideOver() const { return process == 3 || process == 0; }
    bool IsGuiding() const { return process == 2; }
    void DeInit();

    virtual void OnInit() {}
    virtual bool GetCanStartGuide() = 0;
    virtual bool CheckGuide();
    virtual void CurrentOver(int32_t index);
    virtual void OnGuideEnd() {}
    virtual void OnDeInit() {}
    virtual const char* ClassName() const = 0;

    int32_t process = 0;
    int32_t guidecount = 0;
    std::map<int32_t, GuideData> mGuideList;
    int32_t mGuideIndex = 0;
    std::function<void()> mGuideUpdate;
    engine::Ref<engine::GameObject> _GuideOneCtrl;
  };

  class GuideEquip : public GuideUIBase {
   public:
    void OnInit() override;
    bool GetCanStartGuide() override { return true; }
    const char* ClassName() const override { return "GuideEquip"; }
  };

  class GuideCard : public GuideUIBase {
   public:
    void OnInit() override;
    bool GetCanStartGuide() override;
    const char* ClassName() const override { return "GuideCard"; }
  };

  // The application's one instance (HoldManager::Guide).
  static GuideManager& Instance();
  // A fresh instance (the engine reset, tests).
  static void ResetInstance();

  // The ids of the finished tutorials the scripts keep ("udkey_guide");
  // none when the stored text is not a list of integers.
  static std::optional<std::vector<int64_t>> FinishedGuides();
  static bool IsGuideFinished(int32_t id);
  // Adds `id` to the finished tutorials and saves the preferences.
  static void SetGuideFinished(int32_t id);
  // Sets the tutorial as needed when the repeat flag is set or the list of
  // finished tutorials lacks the battle tutorial (1).
  void FlashNeedGuide();
  bool GetNeedGuide() const { return bBattleNeedGuide; }
  // The equipment guide's `process` (0 while it was never made).
  int32_t EquipGuideProcess() const { return mEquip ? mEquip->process : 0; }
  // The next tutorial step; every room init asks for it.
  void GuideBattleNext();
  // The hint of the current step goes.
  void RemoveLastGuide();
  // A clone of the hint template of a step, drawn on the floor layer; null
  // when the template is missing.
  static engine::GameObject* GetGuideObj(int32_t index);
  // The scripts show the hint text of the current step ({"funcid":21}).
  void ShowGuideUI() const;
  // The hero's flower attack is allowed: no tutorial, or past room 2.
  bool GetFlowerAttack() const;
  void DeInit();

  // The screen guides.
  void Init() { Equip_Init(); }
  void Equip_Init();
  void Card_Init();
  void Equip_DeInit();
  void Card_DeInit();

  int32_t guideStep = 0;
  engine::Ref<engine::GameObject> currentobj;
  bool bBattleNeedGuide = false;
  std::unique_ptr<GuideCard> mCard;
  std::unique_ptr<GuideEquip> mEquip;
};
