/*
 * Turns an id and a template path into a running entity, or returns null after a report. The id is
 * checked against the character table before any object is made. With the reuse flag the pools are
 * asked first; otherwise, or when they give nothing usable, the template is loaded and copied.
 * Both ways then share the last part: flags, activation, room type and Init.
 */
#include "entities/EntityCreator.h"

#include <exception>
#include <string>

#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "framework/links/SdkManager.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "tables/generated/LocalModels.h"

namespace {

void Report(const std::string& message) { Zek::link::SdkManager::Bugly_Report("EntityCreator", message); }

std::string For(int32_t id, std::string_view path) {
  return "entity id " + std::to_string(id) + " from template " + std::string(path);
}

}  // namespace

engine::Ref<EntityBase> EntityCreator::Create(std::string_view templatePath, int32_t id, const EntityCreateFlags& flags,
                                              engine::Transform* parent) {
  if (TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id) == nullptr) {
    Report("unknown " + For(id, templatePath) + ": no Character_Char row");
    return nullptr;
  }
  engine::Ref<engine::GameObject> object;
  EntityBase* entity = nullptr;
  if (flags.reuse) {
    if (EntityCacheManager* pools = ReleaseManager::CurrentEntityCache()) {
      // With an empty queue the pool makes a copy from its own template of the id, so the object
      // here may be parked or new. templatePath is then used only in reports.
      object = pools->GetEntity(id, false);
      if (object != nullptr) {
        entity = object->GetComponent<EntityBase>();
        if (entity == nullptr) {
          engine::DestroyImmediate(object);
          // Clearing the handle sends control into the template branch below, as if the pool had
          // had nothing.
          object.Reset();
        } else if (parent != nullptr) {
          // A pooled object comes without a parent, while the template branch passes the parent to
          // Instantiate.
          object->transform()->SetParent(parent, false);
        }
      }
    }
  }
  if (object == nullptr) {
    auto source = engine::Resources::Load<engine::ObjectTemplate>(templatePath);
    if (source == nullptr) {
      Report("missing template for " + For(id, templatePath));
      return nullptr;
    }
    object = engine::Instantiate(source, parent);
    if (object == nullptr) {
      Report("template could not be made for " + For(id, templatePath));
      return nullptr;
    }
    entity = object->GetComponent<EntityBase>();
    if (entity == nullptr) {
      Report("no entity component in the template for " + For(id, templatePath));
      engine::DestroyImmediate(object);
      return nullptr;
    }
  }
  // All flags are written on each creation, so a reused entity keeps none from its last life. They
  // come before Init so that the start can read them; InitBossHP, for one, tests bDivide and
  // bCall.
  entity->m_bElite = flags.elite;
  entity->bCall = flags.call;
  entity->bDivide = flags.divide;
  entity->isReuse = flags.reuse;
  entity->IsSpecialElite = flags.specialElite;
  object->SetActive(true);
  entity->SetRoomType(flags.roomType);
  bool ok = false;
  try {
    // A false return and an exception both leave ok false and end in the same clean-up.
    ok = entity->Init(id);
    if (!ok) Report("initialisation refused for " + For(id, templatePath));
  } catch (const std::exception& e) {
    Report("initialisation failed for " + For(id, templatePath) + ": " + e.what());
  } catch (...) {
    Report("initialisation failed for " + For(id, templatePath) + ": unknown exception");
  }
  if (!ok) {
    // A pooled object that fails here is destroyed too and does not go back to its queue.
    engine::DestroyImmediate(object);
    return nullptr;
  }
  return entity;
}
