// Defaults of the map builder's hooks: the tables come from the game's table
// registry; everything else is a plain main-chapter run.
#include "maps/MapCreatorLink.h"

#include "maps/MapCreator.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "tables/QueryTables.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Goods_goodsModel.h"
#include "tables/generated/Goods_waterModel.h"
#include "tables/generated/Room_roomModel.h"

namespace {

MapCreatorLink::Hooks Defaults() {
  MapCreatorLink::Hooks h;
  h.goodsRow = engine::StandIn("maps/MapCreatorLink.h:goodsRow", [](int id) -> std::optional<MapCreatorLink::GoodsRow> {
    auto* model = TableTool::QueryTables::Get().Goods_goods();
    const auto* row = model ? model->GetBeanById(id) : nullptr;
    if (row == nullptr) return std::nullopt;
    return MapCreatorLink::GoodsRow{row->GoodsType, row->Ground, row->SizeX, row->SizeY};
  });
  h.waterRows =
      engine::StandIn("maps/MapCreatorLink.h:waterRows", []() -> const std::vector<MapCreatorLink::WaterRow>& {
        // Read once per registry; the table does not change during a run.
        static std::vector<MapCreatorLink::WaterRow> rows;
        static const void* source = nullptr;
        auto* model = TableTool::QueryTables::Get().Goods_water();
        if (model != source) {
          source = model;
          rows.clear();
          if (model)
            for (const auto& row : model->GetAllBeans()) rows.push_back({row->CheckID, row->WaterID});
        }
        return rows;
      });
  h.charRow = engine::StandIn("maps/MapCreatorLink.h:charRow", [](int id) -> std::optional<MapCreatorLink::CharRow> {
    auto* model = TableTool::QueryTables::Get().Character_Char();
    const auto* row = model ? model->GetBeanById(id) : nullptr;
    if (row == nullptr) return std::nullopt;
    return MapCreatorLink::CharRow{row->TypeID, row->EliteState, row->DDA};
  });
  h.goodsOffset =
      engine::StandIn("maps/MapCreatorLink.h:goodsOffset", [](int roomId) -> std::optional<engine::Vector2> {
        auto* model = TableTool::QueryTables::Get().Room_room();
        const auto* row = model ? model->GetBeanById(roomId) : nullptr;
        if (row == nullptr) return std::nullopt;
        engine::Vector2 v;
        if (row->GoodsOffset.size() > 0) v.x = row->GoodsOffset[0];
        if (row->GoodsOffset.size() > 1) v.y = row->GoodsOffset[1];
        return v;
      });
  h.initEntity = engine::StandIn("maps/MapCreatorLink.h:initEntity",
                                 [](engine::GameObject&, const MapCreatorCreateData& d, RoomGenerateBase::RoomType) {
                                   if (d.entityid >= 3000 && d.entityid <= 4999) return 11;
                                   if (d.entityid >= 5000 && d.entityid <= 5999) return 21;
                                   return 0;
                                 });
  return h;
}

}  // namespace

MapCreatorLink::Hooks& MapCreatorLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void MapCreatorLink::Reset() { Get() = Defaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kMapCreatorLinkReset("maps.MapCreatorLink", &MapCreatorLink::Reset);
}  // namespace
