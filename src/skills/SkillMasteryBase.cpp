/*
 * Turns one skill argument into a mastery object by building a class name from its number, then
 * passes it the entity and the remaining text.
 */
#include "skills/SkillMasteryBase.h"

#include <charconv>

#include "framework/startup/GameDebugger.h"

SKILLS_REGISTER_CLASS(SkillMastery101);

void SkillMasteryBase::Init(EntityBase* entity, std::string data) {
  m_Entity = entity;
  mData = std::move(data);
  // Runs last, so OnInit can already use the entity and the text.
  OnInit();
}

std::unique_ptr<SkillMasteryBase> SkillMasteryBase::Create(EntityBase* entity, std::string_view argument) {
  // Also keeps the three-character read in bounds. "101:abc" makes SkillMastery101 with "abc"; the
  // fourth character is skipped unread.
  if (argument.size() <= 4) return nullptr;
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(argument.data(), argument.data() + 3, n);
  if (ec != std::errc() || end != argument.data() + 3) return nullptr;
  const std::string name = "SkillMastery" + std::to_string(n);
  const Registry& registry = Registry::Instance();
  if (!registry.Contains(name)) return nullptr;
  std::unique_ptr<SkillObjectBase> made = registry.Create(name);
  auto* mastery = dynamic_cast<SkillMasteryBase*>(made.get());
  if (mastery == nullptr) return nullptr;
  (void)made.release();
  std::unique_ptr<SkillMasteryBase> owned(mastery);
  owned->Init(entity, std::string(argument.substr(4)));
  return owned;
}

void SkillMastery101::OnInit() { GameDebugger::Log("武器精通"); }
