// DeclaredLinks: every Link of the tree (one Hooks struct of named, defaulted
// functions), with why it is a Link and what fills it. A Link is a call that
// must go up a floor (the base asking the game), or a seam for a subsystem
// that is not built yet (side modes, meta screens, platform services), filled
// when it lands. The links inside the game floor that predate the folders
// they reach are scaffolding: the folders call each other directly as each
// one goes. GameInstall fills them all in its one written order.
#pragma once

#include <array>
#include <string_view>

namespace app {

enum class LinkKind {
  BaseToGame,   // a call up a floor: the base asks the game
  NotBuiltYet,  // a seam for a subsystem not built yet
  Scaffolding,  // inside the game floor; goes when its callers call directly
};

struct DeclaredLink {
  std::string_view header;  // under src/
  LinkKind kind;
  std::string_view filledBy;
};

inline constexpr std::array kDeclaredLinks = {
    // ---- The base's links up to the game ----
    DeclaredLink{"tables/TableLinks.h", LinkKind::BaseToGame,
                 "battle (GameLogic), maps (LayerManager), weapons (BulletManager), framework/data"},
    DeclaredLink{"tables/TableSource.h", LinkKind::BaseToGame, "app (the resource front end's table loader)"},
    DeclaredLink{"framework/links/WindowLink.h", LinkKind::BaseToGame, "ui (WindowUI)"},
    DeclaredLink{"framework/links/EntityVisualLink.h", LinkKind::BaseToGame, "entity_view (BodyMask)"},
    DeclaredLink{"framework/links/GameLogicLink.h", LinkKind::BaseToGame, "battle (GameLogic)"},
    DeclaredLink{"save/ProgressLink.h", LinkKind::BaseToGame,
                 "save (the save model), stage_tables (the chapter table), battle (the run record's chapter), "
                 "screens (achievement checks, rolled chests, the guide mask, the harvest's gold flight), "
                 "services (the ad switch)"},
    DeclaredLink{"save/snapshot/SnapshotLink.h", LinkKind::BaseToGame,
                 "save (the scripts' callback), app (GameWiring::RunSnapshot: the continue and the hero's rebuild)"},
    DeclaredLink{"save/net/NetSaveLink.h", LinkKind::BaseToGame,
                 "save (NetSaveBinding, the network windows), ui (the failure tip and the mask), "
                 "services (the version code, the failure steps and the analytics steps)"},
    DeclaredLink{"stage_tables/StageRunLink.h", LinkKind::BaseToGame, "battle (the run record)"},
    DeclaredLink{"framework/links/SdkManagerLink.h", LinkKind::BaseToGame, "services (SdkManager's reports)"},
    // ---- Subsystems not built yet ----
    DeclaredLink{"battle/links/ServiceLink.h", LinkKind::NotBuiltYet,
                 "services (breadcrumbs and report lines, analytics, the web view, crash-report keys, the store "
                 "review, the notch height, the application's life-cycle reactions; a desktop does not vibrate)"},
    DeclaredLink{"battle/links/SideModeLink.h", LinkKind::NotBuiltYet,
                 "side_modes (survivor, challenges, parkour, wave and dungeon rooms)"},
    DeclaredLink{"battle/links/ScreenLink.h", LinkKind::NotBuiltYet,
                 "screens (the intro cut-scene, the power banner, the currency bar)"},
    // ---- Scaffolding inside the game floor ----
};

}  // namespace app
