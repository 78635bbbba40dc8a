// The JSON texts of the messages sent to the scripts through
// LuaClient::loadLuaFunc, by message id. Every sender builds its text here so
// that the ids and the exact texts live in one place.
#pragma once

#include <string>
#include <string_view>

enum class LuaMessageId : int {
  eGameOver = 1,           // the game-over window
  eShowJoy = 3,            // show or hide the stick area
  eRemoveJoy = 4,          // remove the stick area
  eCreateHP = 5,           // make an HP bar for the entity given
  eBossHP = 6,             // the boss bar's fraction
  eResume = 8,             // back in the foreground during a run
  eChooseSkill = 9,        // open the skill choice for the type given
  eRemoveHP = 11,          // remove the HP bar given
  eShowHP = 12,            // show or hide an HP bar
  eInitHP = 13,            // set the HP bar given up
  eHPNode = 14,            // answer the HP bar's node
  eRefreshHP = 15,         // refresh the HP bar
  eRevive = 17,            // the revive prompt
  eBossBar = 18,           // show the boss bar of the class id given
  eBlackShop = 19,         // the black shop with its parameter
  eDoorPassage = 20,       // door passage shown (with true) or hidden
  eGuide = 21,             // the tutorial hint of the step given
  eWindow74 = 22,          // window 74
  eChallengeLanding = 23,  // the hero landed in a challenge
  eLineUpRevive = 24,      // the line-up prompt for the hero index given
  eHeroSwitched = 25,      // the next hero took over
  eHeroLanded = 27,        // the hero's landing ended
  eWindow75 = 28,          // window 75
  eUIAniEvent = 998,       // a UI animation event
};

class LuaMessage {
 public:
  // {"funcid":N}: the form of every message that carries nothing else.
  static std::string Plain(LuaMessageId id);

  // {"funcid":1,"params":{"id":1,"bala":0}}
  static std::string GameOver();
  // {"funcid":3,"show": true} or {"funcid":3,"show": false}
  static std::string ShowJoy(bool show);
  // {"funcid":6,"body":F}, F written as a decimal number ("0.5", "1").
  static std::string BossHP(float fraction);
  // {"funcid":12,"show":true} or {"funcid":12,"show":false}
  static std::string ShowHP(bool show);
  // {"funcid":998,"params":{"name":N,"param":P}}. The name and parameter are
  // JSON values written in as they stand; an empty name stands for the text
  // "end" and an empty parameter for null.
  static std::string UIAniEvent(std::string_view name, std::string_view param);
};
