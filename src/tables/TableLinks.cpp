#include "tables/TableLinks.h"

#include <utility>

namespace TableTool {

namespace {

struct Links {
  std::function<bool()> survivor;
  std::function<int(BulletLayer)> mask;
};

Links& State() {
  static Links links;
  return links;
}

}  // namespace

void TableLinks::SetSurvivorBattleQuery(std::function<bool()> query) { State().survivor = std::move(query); }
bool TableLinks::IsEnterSurvivor() { return State().survivor ? State().survivor() : false; }
void TableLinks::SetBulletLayerMask(std::function<int(BulletLayer)> mask) { State().mask = std::move(mask); }
int TableLinks::GetBullet(BulletLayer rule) { return State().mask ? State().mask(rule) : 0; }

}  // namespace TableTool
