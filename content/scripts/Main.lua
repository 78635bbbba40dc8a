-- The main scene's script, run once the main scene has started: it sets up
-- the window system and opens the hub (or, for the auto-pilot and scripted
-- runs, starts the chapter run at once), starts the chosen chapter from the
-- hub's start button, shows and drives the
-- chapter's HUD (level bar, level label, boss bar, gold) and draws the stick,
-- and answers the battle's messages (skill choices, the revive prompt, game
-- over, the stick's showing and hiding) by opening and filling their windows,
-- opens the start-of-run shop at the start of a fresh run from its stage on
-- or when asked for,
-- and keeps the entities' HP bars.

-- Scene loads from now on (rooms and screens to come).
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ") in main")
end

-- Window ids of the window table.
local WINDOW_MAIN = 1
local WINDOW_GAMEOVER = 2
local WINDOW_BATTLE = 3
local WINDOW_CHOOSESKILL = 11
local WINDOW_BLACKSHOP = 15
local WINDOW_FIRSTSHOP = 16
local WINDOW_PAUSE = 24
local WINDOW_REBORN = 58
local WINDOW_LOGIN = 36
local WINDOW_CHANGEACCOUNT = 7
local WINDOW_CHECKBATTLEIN = 52
local WINDOW_ADHARVEST = 39

-- The match's game mode.
local MODE_MATCH = 3101

-- The chapter's HUD, placed under the battle window's panel; no compiled
-- controller drives it.
local BATTLE_MEDIATOR = "BattleModuleMediator"
local CHAPTER_HUD = "BattleUI/BattleLevelPanel"
local HUD = "BattleLevelPanel"
local hudReady = false
-- The gold the HUD last showed.
local shownGold = 0

-- The game-over window's result panels the scripts fill (a chapter's or a
-- side mode's, and a challenge's of game modes 2101 to 2104, as the window
-- picks them), and the revive window's panel.
local GAMEOVER_MEDIATOR = "GameOverModuleMediator"
local REBORN_MEDIATOR = "BattleRebornMediator"
local REBORN = "offset"

-- The start-of-run shop's window, whose panel no compiled controller drives.
local FIRSTSHOP_MEDIATOR = "EventFirstShopMediator"
local FIRSTSHOP = "offset"

-- The run's hero, as the run's registry holds it; nil outside a run.
local function BattleHero()
  local registry = EntityManager.Current()
  if registry == nil then return nil end
  return registry.Self
end

-- Labels a panel's texts with language texts: {path, text id} pairs.
local function Label(mediator, texts)
  for _, t in ipairs(texts) do
    if not WindowUI.SetLanguageText(mediator, t[1], t[2]) then
      Framework.LogWarning("[script] " .. mediator .. " has no text " .. t[1])
    end
  end
  Log(mediator .. " filled")
end

-- Records a main-chapter run's progress once its end is shown (below).
local RecordProgress

-- Opens the game-over window once, records the run's progress and fills its
-- result panel with the run's figures; its button leaves the battle (the
-- run's windows close and the run is torn down under the loading cover) for
-- the main scene, which opens the hub (or starts the chapter again when the
-- game does not start at the hub).
local function ShowGameOver()
  if WindowUI.IsWindowOpened(WINDOW_GAMEOVER) then
    return
  end
  Log("game over")
  BattleHUD.ReportGameOver()
  -- The result panel the window shows for the run: a challenge's for the
  -- challenge game modes outside the main chapters, else the chapter's.
  local battle = HoldManager.BattleData()
  local mode = battle:GetMode()
  local result = "GameOverLevel/offset"
  if not battle:isEnterSourceMain() and mode >= 2101 and mode <= 2104 then
    result = "GameOverChallenge/offset"
  end
  -- The hub shows what the run brought when it comes back.
  if MainHub.StartAtHub() then
    MainHub.NoteRunEnd()
  end
  RecordProgress()
  WindowUI.ShowWindow(WINDOW_GAMEOVER)
  -- A match's result panel has a controller of its own.
  if mode == MODE_MATCH then
    return
  end
  Label(GAMEOVER_MEDIATOR, {
    {result .. "/Text_Title", "gameover_title"},
    {result .. "/Text_Result", "gameover_result"},
    {result .. "/Button_Again/Text", "gameover_again"},
  })
  -- Rooms cleared, kills, the hero's level and gold under the result line.
  Log("run figures " .. BattleHUD.ShowRunFigures(GAMEOVER_MEDIATOR, result .. "/Text_Figures", "gameover_figures"))
  WindowUI.SetButtonClick(GAMEOVER_MEDIATOR, result .. "/Button_Again", function()
    Log("play again")
    WindowUI.LeaveBattle("Main")
  end)
end

-- The move stick's reach: a drag counts up to the base's rim, the knob stays
-- inside the base, and two taps closer than a fifth of a second are a double
-- tap for the hero's super skill.
local STICK_RADIUS = 100
local STICK_KNOB_RADIUS = 50
local STICK_DOUBLE_TAP = 0.2

local function SetUpMoveStick()
  local stick = ScrollCircle.Find(0)
  if stick == nil then
    Framework.LogWarning("[script] the battle screen has no move stick")
    return false
  end
  stick.JoyType = 0
  stick.mRadius = STICK_RADIUS
  stick.mRadiusSmall = STICK_KNOB_RADIUS
  stick.ClickDelayTime = STICK_DOUBLE_TAP
  return true
end

-- Shows the HUD once the battle window is open, and gives the stick its look.
local function ShowBattleScreen()
  if not WindowUI.IsWindowOpened(WINDOW_BATTLE) then
    return false
  end
  if BattleHUD.Compiled() then
    -- The run's mode has a HUD of its own, driven by its controller.
    Log("compiled HUD")
  elseif WindowUI.LoadPanel(BATTLE_MEDIATOR, CHAPTER_HUD) then
    -- The level bar empties and follows the hero's experience, the boss bar
    -- hides until a boss is hurt.
    hudReady = BattleHUD.Init(BATTLE_MEDIATOR, HUD)
    -- The HUD's pause button opens the pause window.
    WindowUI.SetButtonClick(BATTLE_MEDIATOR, "BattleLevelPanel/offset/Button_Pause", function()
      WindowUI.ShowWindow(WINDOW_PAUSE)
    end)
  else
    Framework.LogWarning("[script] the chapter HUD could not be placed")
  end
  WindowUI.DrawStick()
  SetUpMoveStick()
  return true
end

-- The start-of-run shop window with its potion offers, each bought with its
-- price, and its button that sets off.
local function ShowFirstShop()
  if WindowUI.IsWindowOpened(WINDOW_FIRSTSHOP) then
    return
  end
  WindowUI.ShowWindow(WINDOW_FIRSTSHOP)
  if not WindowUI.IsWindowOpened(WINDOW_FIRSTSHOP) then
    Framework.LogWarning("[script] the first shop did not open")
    return
  end
  Label(FIRSTSHOP_MEDIATOR, {
    {FIRSTSHOP .. "/Text_Title", "firstshop_title"},
    {FIRSTSHOP .. "/Button_Close/Text", "firstshop_close"},
    {FIRSTSHOP .. "/offers/0/alreadybuy/Text", "firstshop_bought"},
    {FIRSTSHOP .. "/offers/1/alreadybuy/Text", "firstshop_bought"},
  })
  Log("first shop offers " .. FirstShop.Fill(FIRSTSHOP_MEDIATOR, FIRSTSHOP .. "/offers"))
  WindowUI.SetButtonClick(FIRSTSHOP_MEDIATOR, FIRSTSHOP .. "/Button_Close", function()
    Log("first shop closed")
    WindowUI.CloseWindow(WINDOW_FIRSTSHOP)
  end)
end

-- The developer setting: the plain preference "DevTools" set to 1 (in the
-- data folder's prefs.json) puts up the development aids: at each run's
-- landing the hero's attribute and drone overlays and the damage overlay,
-- and the lab talents listed in "DevLabTalents" ("id:level", separated by
-- ";") installed on the hero through its talent test operation. (The hub's
-- settings page then shows the button of the tuning window, 49.)
local function DevTools()
  return SettingDebugMediator ~= nil and SettingDebugMediator.GetValue("DevTools", "0") == "1"
end

local function StartDevTools()
  if not DevTools() then return end
  local hero = BattleHero()
  if hero == nil then return end
  GameLogic.ShowHeroStateList()
  GameLogic.IsShowDamageDisplay = true
  for id, level in string.gmatch(SettingDebugMediator.GetValue("DevLabTalents", ""), "(%d+):(%d+)") do
    hero:AddLabTalentTest(tonumber(id), tonumber(level))
    Log("dev lab talent " .. id .. " level " .. level .. ": " .. hero:GetCurLabTalent(tonumber(id)))
  end
  Log("dev tools shown")
end

-- {"funcid":27}: the hero has landed in the run's first room; the partner
-- hero the player chose (the preference "Battle_PartnerId") joins it.
local PARTNER_KEY = "Battle_PartnerId"
SetMessageHandler(27, function(message)
  StartDevTools()
  if PlayerPrefsEncrypt == nil or not PlayerPrefsEncrypt.HasKey(PARTNER_KEY) then return end
  local release = GameLogic.Release()
  local mode = release and release:Mode()
  if mode ~= nil and mode:Partner() == nil then
    Log("partner joins")
    mode:CreatePartner()
  end
end)

-- {"funcid":28}: the start-of-run shop was asked for (window 75).
SetMessageHandler(28, function(message)
  ShowFirstShop()
end)

-- {"funcid":19}: the mystery shop keeper was met (window 15, with the
-- keeper's shop parameter); its window pauses the battle while it is up and
-- its close button closes it.
SetMessageHandler(19, function(message, paramType)
  Log("mystery shop " .. tostring(paramType))
  WindowUI.ShowScriptedWindow(WINDOW_BLACKSHOP)
  if not WindowUI.IsWindowOpened(WINDOW_BLACKSHOP) then
    Framework.LogWarning("[script] the mystery shop did not open")
  end
end)

-- {"funcid":3,"show":...}: the battle shows or hides the stick.
SetMessageHandler(3, function(message)
  WindowUI.ShowStick(message.show == true)
end)

-- {"funcid":4}: the battle removes the stick.
SetMessageHandler(4, function(message)
  WindowUI.ShowStick(false)
end)

-- HP bars over the entities: the entity asks for one ({"funcid":5} with
-- itself) and is handed the bar; the bar is set up once the entity's numbers
-- are ready (13), refreshed when HP or shield change (15), shown or hidden
-- (12), asked for its node (14) and removed (11).
SetMessageHandler(5, function(message, entity)
  if entity == nil then return nil end
  local bar = HpSlider.Create(entity)
  if bar ~= nil then entity:SetHPSlider(bar) end
  return nil
end)

SetMessageHandler(13, function(message, bar)
  if bar ~= nil then bar:Setup() end
end)

SetMessageHandler(15, function(message, bar)
  if bar ~= nil then bar:UpdateHP() end
end)

SetMessageHandler(12, function(message, bar)
  if bar ~= nil then bar:Show(message.show == true) end
end)

SetMessageHandler(14, function(message, bar)
  if bar == nil then return nil end
  return bar:Node()
end)

SetMessageHandler(11, function(message, bar)
  if bar ~= nil then bar:DeInit() end
end)

-- Level-ups whose skill choice is still to come, the one on screen included.
local pendingChoices = 0

-- A survivor-style run (the survivor arena, the dungeons, parkour) has no
-- level-up choice of its own battle screen: the scripts open the skill
-- choice for it, and tell its run state once the last choice owed has
-- closed (a dungeon's next wave may wait for that).
local function SurvivorRun()
  return HoldManager.BattleData():isEnterSurvivor()
end

local function OpenChoice()
  if SurvivorRun() then
    WindowUI.OpenSurvivorSkillChoice()
  else
    WindowUI.OpenLevelUpChoice()
  end
end

-- Owes `count` more choices; opens the first when none is on screen.
local function OweChoices(count)
  local idle = pendingChoices == 0
  pendingChoices = pendingChoices + count
  if idle and count > 0 then
    Log("level-up choice")
    OpenChoice()
  end
end

-- The boss bar from the boss's HP share.
local function DrawBossHP(fraction)
  if hudReady and fraction ~= nil then
    BattleHUD.BossHP(BATTLE_MEDIATOR, HUD, fraction)
  end
end

-- {"funcid":6,"body":F}: the boss's HP share, from a HUD with a controller.
SetMessageHandler(6, function(message)
  DrawBossHP(tonumber(message.body))
end)

-- The hero's combat power between runs: its attack and its HP as the hero
-- screen shows them. A change since the last look shows the power banner.
local shownPower = nil
local function CheckPower()
  local set = GameLogic.SelfAttributeShow()
  if set == nil then
    return
  end
  local power = set.AttackValue + set.HPValue
  if shownPower ~= nil and power ~= shownPower then
    GameLogic.ShowPowerUpdate(shownPower, power)
    Log("power " .. shownPower .. " -> " .. power)
  end
  shownPower = power
end

-- The match's stand-in opponent (game mode 3101). No other player's run
-- reaches this build, so the scripts play the other side of the duel from
-- the hero's own run: both names at the start, then a rival whose score
-- grows with each wave the match brings and keeps a little behind the
-- hero's gold, and who, at set scores, learns a skill, falls and comes
-- back, each shown on the match's info line. It draws nothing of its own,
-- so a seeded match plays the same.
local OPPONENT_SHARE = 0.9
local OPPONENT_PER_WAVE = 6
local OPPONENT_STEPS = {
  {at = 20, event = "MatchDefenceTime_other_learn_skill", body = 1101001},
  {at = 40, event = "MatchDefenceTime_other_dead"},
  {at = 55, event = "MatchDefenceTime_other_reborn"},
}
local opponent = {score = 0, step = 1, waves = 0}

local function InMatch()
  return HoldManager.BattleData():GetMode() == MODE_MATCH
end

local function StartOpponent()
  opponent.score = 0
  opponent.step = 1
  opponent.waves = 0
  local battle = HoldManager.BattleData()
  local texts = LanguageManager.Instance()
  battle:Challenge_SendEvent("MatchDefenceTime_me_updatename", texts:GetLanguageByTID("match_me_name"))
  battle:Challenge_SendEvent("MatchDefenceTime_other_updatename", texts:GetLanguageByTID("match_other_name"))
  Log("match opponent named")
end

local function OpponentFollows()
  local battle = HoldManager.BattleData()
  local score = opponent.waves * OPPONENT_PER_WAVE + math.floor(battle:GetGold() * OPPONENT_SHARE)
  if score <= opponent.score then return end
  opponent.score = score
  battle:Challenge_SendEvent("MatchDefenceTime_other_updatescore", score)
  while opponent.step <= #OPPONENT_STEPS and OPPONENT_STEPS[opponent.step].at <= score do
    local step = OPPONENT_STEPS[opponent.step]
    battle:Challenge_SendEvent(step.event, step.body)
    Log("match opponent " .. step.event)
    opponent.step = opponent.step + 1
  end
end

-- {"funcid":999}: a facade notification. The chapter HUD has no compiled
-- controller, so its duties come here: the level bar follows the hero's
-- experience model ("BATTLE_EXP_UP") and each level-up it shows plays the
-- level-up sound and relabels ("BATTLE_LEVEL_UP"); the bar asks for the skill
-- choices once it has shown them ("BATTLE_SKILL_CHOOSE_START" with their
-- count), each closed choice opens the next one still owed; the boss bar
-- follows the boss's HP and hides outside boss rooms; the wave panel shows
-- each wave the rooms or the survivor run announce; the gold label follows
-- the run's gold; and the end of the battle shows game over.
SetMessageHandler(999, function(message, notification)
  if notification == nil then
    return nil
  end
  WireHubOnce()
  local name = notification.Name
  if name == "BATTLE_SKILL_CHOOSE_START" or name == "BATTLE_SKILL_CHOOSE_FINAL_START" then
    OweChoices(tonumber(Notification.BodyText(notification)) or 1)
  elseif name == "BATTLE_EXP_UP" then
    if hudReady then
      BattleHUD.ExpUP(BATTLE_MEDIATOR, HUD, notification)
    end
  elseif name == "BATTLE_LEVEL_UP" then
    if hudReady then
      Log("level label " .. BattleHUD.LevelUp(BATTLE_MEDIATOR, HUD))
    end
  elseif name == "BATTLE_UI_BOSSHP_UPDATE" then
    DrawBossHP(tonumber(Notification.BodyText(notification)))
  elseif name == "BATTLE_ROOM_TYPE" and InMatch() then
    -- Each wave of the match: the rival moves on too.
    opponent.waves = opponent.waves + 1
    OpponentFollows()
  elseif name == "BATTLE_ROOM_TYPE" then
    -- Room type 3 is the boss room.
    if hudReady and tonumber(Notification.BodyText(notification)) ~= 3 then
      BattleHUD.HideBossHP(BATTLE_MEDIATOR, HUD)
    end
  elseif name == "BattleUI_level_wave_update" then
    -- The wave panel beside the level bar counts the waves and the time to
    -- the next one.
    if hudReady and BattleHUD.WaveUpdate(BATTLE_MEDIATOR, HUD, notification) then
      Log("wave panel " .. BattleHUD.WaveText(BATTLE_MEDIATOR, HUD))
    end
  elseif name == "BATTLE_GET_GOLD" then
    if InMatch() then
      OpponentFollows()
    end
    if hudReady then
      local shown = BattleHUD.UpdateGold(BATTLE_MEDIATOR, HUD)
      if shown ~= shownGold then
        shownGold = shown
        Log("gold label " .. shown)
      end
    end
  elseif name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE" and pendingChoices > 0 then
    pendingChoices = pendingChoices - 1
    if pendingChoices > 0 then
      OpenChoice()
    elseif SurvivorRun() then
      SurvivorModeBase.Instance():SkillChooseFinished()
    end
  elseif name == "BATTLE_GAMEOVER" then
    ShowGameOver()
  elseif name == "MainUI_UpdatePage" or name == "MainUI_EquipRedCountUpdate" then
    -- Back on the hub alone (a window over it closed) or its hero tab's
    -- badge refreshed: the equipment may have changed.
    CheckPower()
  end
  return nil
end)

-- {"funcid":9}: the battle registered the skill choice's input; show it.
SetMessageHandler(9, function(message)
  Log("skill choice")
  WindowUI.ShowWindow(WINDOW_CHOOSESKILL)
end)

-- {"funcid":1}: the run ended without the rating window; show game over.
SetMessageHandler(1, function(message)
  ShowGameOver()
end)

-- {"funcid":17}: the hero fell and may revive. Revive brings it back up;
-- giving up ends the run, which shows game over.
SetMessageHandler(17, function(message)
  Log("revive prompt")
  WindowUI.ShowWindow(WINDOW_REBORN)
  Label(REBORN_MEDIATOR, {
    {REBORN .. "/Text_Title", "battle_reborn_title"},
    {REBORN .. "/Text_Content", "battle_reborn_content"},
    {REBORN .. "/Button_Revive/Text", "battle_reborn_sure"},
    {REBORN .. "/Button_Refuse/Text", "battle_reborn_refuse"},
  })
  WindowUI.SetButtonClick(REBORN_MEDIATOR, REBORN .. "/Button_Revive", function()
    Log("revive")
    WindowUI.CloseWindow(WINDOW_REBORN)
    local hero = BattleHero()
    if hero ~= nil then hero:DoReborn() end
  end)
  WindowUI.SetButtonClick(REBORN_MEDIATOR, REBORN .. "/Button_Refuse", function()
    Log("revive declined")
    WindowUI.CloseWindow(WINDOW_REBORN)
    local hero = BattleHero()
    if hero ~= nil then hero:Reborn_DeadEnd() end
  end)
end)

-- The hub's battle page and the windows its side buttons open.
local HUB_MEDIATOR = "MainModuleMediator"
local HUB_BATTLE = "Pager/Content/2_battle/2Battle/offset"
local WINDOW_ACTIVE = 23
local WINDOW_ACHIEVE = 44
local WINDOW_CARD = 37
local WINDOW_CHALLENGE = 42
local WINDOW_MAIL = 45

-- The battle page's side buttons: each opens its window.
local HUB_SIDE_BUTTONS = {
  {"Button_Active", WINDOW_ACTIVE, "activities"},
  {"Button_Achieve", WINDOW_ACHIEVE, "achievements"},
  {"Button_Card", WINDOW_CARD, "cards"},
  {"Button_Challenge", WINDOW_CHALLENGE, "challenges"},
  {"Button_Mail", WINDOW_MAIL, "mail"},
}

-- Wires the battle page's side buttons once the hub is open. The hub's pages
-- are built a moment after its window opens when it comes back from some
-- runs (an activity's among them): while the battle page has none of its
-- buttons yet, nothing is wired and it answers false, to be asked again.
local function WireHubButtons()
  local found = {}
  for i, entry in ipairs(HUB_SIDE_BUTTONS) do
    local path, window, name = entry[1], entry[2], entry[3]
    found[i] = WindowUI.SetButtonClick(HUB_MEDIATOR, HUB_BATTLE .. "/" .. path, function()
      WindowUI.ShowWindow(window)
      if WindowUI.IsWindowOpened(window) then
        Log("the hub's " .. name .. " window opened")
      else
        Framework.LogWarning("[script] the hub's " .. name .. " window did not open")
      end
    end)
  end
  local any = false
  for i = 1, #HUB_SIDE_BUTTONS do
    any = any or found[i]
  end
  if not any then
    return false
  end
  for i, entry in ipairs(HUB_SIDE_BUTTONS) do
    if not found[i] then
      Framework.LogWarning("[script] the hub has no " .. entry[3] .. " button")
    end
  end
  return true
end

-- Wires the hub's buttons the first time the hub is seen open with its
-- battle page built (each notification asks again until then).
local hubWired = false
function WireHubOnce()
  if hubWired or not WindowUI.IsWindowOpened(WINDOW_MAIN) then
    return
  end
  if not WireHubButtons() then
    return
  end
  hubWired = true
  OnHubOpened()
end

-- A chapter's difficulty: the first entry of its row's DDBossDiff names a row
-- of the difficulty table (Paid_DDA), whose switches and raises hold for the
-- chapter's runs. The monster switch brings the soldiers whose rows mark them
-- as elites or difficulty forms as elites, the boss switch gives the bosses
-- their harder forms; the raises lift those elites' and bosses' HP and attack.
-- A chapter that names no row, or a row the table lacks, plays with every
-- switch off. The switches are set before the run starts, as its first room
-- is built with it, and are switched off again when the hub opens, so that
-- no other run (a challenge, a dungeon) keeps them.
local function ApplyDifficulty(row)
  DDALogic.SetIsMonsterAI(row ~= nil and row.MonsterAI)
  DDALogic.SetIsBossAI(row ~= nil and row.BossAI)
  DDALogic.SetMonsterATK(row ~= nil and row.MonsterATK or 0)
  DDALogic.SetMonsterHP(row ~= nil and row.MonsterHP or 0)
  DDALogic.SetBossATK(row ~= nil and row.BossATK or 0)
  DDALogic.SetBossHP(row ~= nil and row.BossHP or 0)
end

local function SetChapterDifficulty()
  local chapter = LocalModelManager.Stage_Level_stagechapter():GetCurrentStageLevel()
  local id = 0
  if chapter ~= nil and chapter.DDBossDiff ~= nil and chapter.DDBossDiff[1] ~= nil then
    id = tonumber(chapter.DDBossDiff[1]) or 0
  end
  local row = id > 0 and LocalModelManager.Paid_DDA():GetBeanById(id) or nil
  if id > 0 and row == nil then
    Framework.LogWarning("[script] the chapter names difficulty " .. id .. ", which the difficulty table lacks")
  end
  ApplyDifficulty(row)
  if row ~= nil then Log("difficulty " .. id) end
end

-- The day's difficulty counters: each chapter run started counts one more
-- play of the day (the counters start again on a new day), and a cleared
-- chapter marks the day's stage as passed.
local PLAY_COUNT = "Diffcult_Today_PlayCount"
local STAGE_PASS = "Diffcult_Today_Stage_Pass"
local function CountPlay()
  GameLogic.UpdateDiffcultValue(PLAY_COUNT, PlayerPrefsEncrypt.GetInt(PLAY_COUNT, 1) + 1)
end

-- Starts the chosen chapter and shows its battle screen; a fresh run that
-- has reached the first stage with a shop opens it, whether it starts at
-- the game's start or from the hub's Play.
local function StartChapter()
  SetChapterDifficulty()
  CountPlay()
  GameLogic.PlayBattle_Main()
  if not ShowBattleScreen() then
    Framework.LogWarning("[script] the battle window did not open")
  end
  if FirstShop.Offered() then
    ShowFirstShop()
  end
end

-- {"funcid":61,"drop":D}: a chest was picked in the chest chooser (window
-- 4): its drop is rolled into the chest the shop's chest button opens, and
-- the chooser closes.
local WINDOW_BOXCHOOSE = 4
SetMessageHandler(61, function(message)
  Log("chest picked")
  LocalSave.ExcuteModeChest(tonumber(message.drop) or 0)
  WindowUI.CloseWindow(WINDOW_BOXCHOOSE)
end)

-- The first start: the intro plays over the hub, then the tutorial pointer
-- darkens all but the start button, which leads to the first chapter. The
-- tutorial counts as finished once the chapter starts. The intro has been
-- seen then: the first run's set-up, which plays it for a player still to
-- play the battle tutorial, does not play it again.
local FIRST_START_GUIDE = 2
local pointing = false

local function PlayFirstStart()
  if GuideManager.IsGuideFinished(FIRST_START_GUIDE) then return end
  Log("first start")
  GuidePointer.PlayIntro(function()
    PlayerPrefsEncrypt.SetInt("HideStartAnim", 1)
    pointing = GuidePointer.PointAt(HUB_MEDIATOR, HUB_BATTLE .. "/Button_Start")
    if not pointing then
      Framework.LogWarning("[script] the tutorial pointer found no start button")
    end
  end)
end

local function EndFirstStart()
  if not pointing then return end
  pointing = false
  GuidePointer.Hide()
  GuideManager.SetGuideFinished(FIRST_START_GUIDE)
  Log("first start done")
end

-- What the hub does the first time it is seen open: the first start's intro
-- and pointer, the announcement of a chapter reached since the hub was last
-- shown, and the combat power the banner counts from.
function OnHubOpened()
  ApplyDifficulty(nil)
  PlayFirstStart()
  local unlocked = MainHub.TakeUnlockedChapter()
  if unlocked > 0 then
    Log("chapter " .. unlocked .. " unlocked")
    MainHub.ShowUnlockStage(unlocked)
  end
  CheckPower()
end

-- A challenge's enemy skills, its elites and the strength of its monsters
-- come from its row of the challenge table (keyed by the challenge's id).
-- The rooms and the monsters read them from the encrypted preferences as
-- they are made: the skill ids joined by "|" (the room hazards among them),
-- the elite ids by "," and the monster attributes by ",". A challenge
-- without a row clears them, so that nothing of an earlier one is left.
-- It answers whether the challenge has a row.
local CHALLENGE_ENTRY_SOURCE = 4
local function SetUpChallengeSkills(id)
  local skills, elites, attributes = "", "", ""
  local row = LocalModelManager.Stage_Challenge():GetBeanById(id)
  if row ~= nil then
    skills = table.concat(row.ChallengeBuffs or {}, "|")
    elites = row.EliteMonster or ""
    attributes = table.concat(row.MonsterAttributes or {}, ",")
  end
  PlayerPrefsEncrypt.SetString("udkey_challenge_enemySkillList", skills)
  PlayerPrefsEncrypt.SetString("udkey_challenge_EliteMonster", elites)
  PlayerPrefsEncrypt.SetString("udkey_challenge_MonsterAttributes", attributes)
  if skills ~= "" then
    Log("challenge " .. id .. " enemy skills " .. skills)
  end
  return row ~= nil
end

-- {"funcid":62}: a challenge's run has opened the battle window.
SetMessageHandler(62, function(message)
  Log("start challenge")
  -- A challenge with a row of the challenge table is entered as a challenge
  -- entry, whose rooms and monsters take its enemy skills.
  local battle = HoldManager.BattleData()
  if SetUpChallengeSkills(battle.ActiveID) then
    battle:SetBattleSource(CHALLENGE_ENTRY_SOURCE)
  end
  if not ShowBattleScreen() then
    Framework.LogWarning("[script] the battle window did not open")
  elseif BattleHUD.Compiled() and BattleHUD.ChallengeInit() then
    -- A challenge HUD with a condition panel shows how the run stands
    -- against the challenge's achievement, in place of the gold.
    Log("challenge condition shown")
  end
  if InMatch() then
    StartOpponent()
  end
end)

-- The battle tutorial (finished tutorial 1): a player who has not played
-- it plays its three rooms at the start of the next first-chapter run from
-- the hub's Play (not of a side mode the hub starts), each
-- with a hint on its floor and the hint's line shown as the hero comes in;
-- once the third hint is shown it counts as played, and the run goes on
-- into the chapter's own rooms.
local BATTLE_GUIDE = 1
-- The last hint line shown in this run: the battle asks again after every
-- door (the last hint stays the step until the tutorial is wound up).
local shownGuideStep = 0

-- {"funcid":21} with the step: the hint line of the tutorial room.
SetMessageHandler(21, function(message, step)
  step = tonumber(step) or 0
  if step <= shownGuideStep then return end
  shownGuideStep = step
  Log("battle tutorial step " .. step)
  TipsUIManager.ShowText(LanguageManager.Instance():GetLanguageByTID("guide_battle_" .. step))
  if step >= 3 and not GuideManager.IsGuideFinished(BATTLE_GUIDE) then
    GuideManager.SetGuideFinished(BATTLE_GUIDE)
    Log("battle tutorial done")
  end
end)

-- {"funcid":60}: the hub's start button.
SetMessageHandler(60, function(message)
  Log("start chapter")
  EndFirstStart()
  local guide = GuideManager.Instance()
  local battle = HoldManager.BattleData()
  shownGuideStep = 0
  if battle.Level_CurrentSource == 0 and battle.Level_CurrentStage == 1 then
    guide:FlashNeedGuide()
  end
  if guide:GetNeedGuide() then
    Log("battle tutorial")
  else
    -- A tutorial played earlier in this session is wound up.
    guide:DeInit()
  end
  StartChapter()
end)

-- The platform services of this build: the local analytics log, the local
-- profile's sign-in (its id names the player to the analytics), the store
-- (the local test store unless it is switched off) and the cloud files,
-- which are fetched a minute into the game.
-- The account this folder's player last played as (an encrypted
-- preference). A sign-in as another account asks before it switches: confirm
-- plays on as the new account, refuse keeps the saved one.
local SIGNED_ACCOUNT_KEY = "signin_account"

local function CheckSignedAccount(id)
  if id == "" or PlayerPrefsEncrypt == nil then return end
  local saved = PlayerPrefsEncrypt.GetString(SIGNED_ACCOUNT_KEY, "")
  if saved == id then return end
  local function Remember()
    PlayerPrefsEncrypt.SetString(SIGNED_ACCOUNT_KEY, id)
    PlayerPrefsEncrypt.Save()
  end
  if saved == "" or ServiceWindows == nil then
    Remember()
    return
  end
  Log("signed in as another account")
  ServiceWindows.ShowChangeAccount(function()
    Remember()
    WindowUI.CloseWindow(WINDOW_CHANGEACCOUNT)
    Log("account switched")
  end, function()
    Log("kept the saved account")
  end)
end

local function StartPlatformServices()
  if FirebaseUtils == nil then return end
  AnalyticsServiceUtils.SetUserId("")
  FirebaseUtils.SetCurrencyCode("USD")
  AppleIdUtils.AppleLogin(0, function(code, json)
    if code ~= 1 then
      Framework.LogWarning("[script] sign-in failed: " .. json)
      return
    end
    local id = string.match(json, '"token":"([^"]*)"') or ""
    FirebaseUtils.SetCrashlyticsUserId("userId", id)
    SingularUtils.InitSingularSDK(id)
    Log("signed in")
    CheckSignedAccount(id)
  end)
  -- The store's open purchases (bought and not yet completed, delivered at
  -- its start) go to the fulfilment, which grants each once.
  PurchaseFulfilment.Start()
  PurchaseListener.GetProuducts(function(list)
    Log("store products ready")
  end)
  IAMazonS3Manager.Place()
  AdsUtils.InitAdSdk()
end

-- A finished material dungeon grants its reward row's `RewardBase` (the
-- row of the dungeon and difficulty played, as the gold dungeon's bonus)
-- in the vault's material, the bow scroll, into the save's bag. A run
-- without its row, or a row that grants none, is reported once.
local MATERIAL_REWARD_ITEM_TYPE = 3
local MATERIAL_REWARD_ITEM = 30101
local function SettleMaterialRun()
  local source = HoldManager.BattleData().Level_CurrentSource
  local row = LocalModelManager.Stage_SecretWorldModel():GetInfo(source)
  local count = row ~= nil and row.RewardBase or 0
  if count <= 0 then
    Framework.LogWarning("[script] the material dungeon has no reward row for source " .. source)
    return
  end
  LocalSave.AddProp({ type = MATERIAL_REWARD_ITEM_TYPE, id = MATERIAL_REWARD_ITEM, count = count })
  Log("material reward " .. MATERIAL_REWARD_ITEM .. " x" .. count)
end

-- A run of the main chapters (mode 1001 entered from the world, no
-- challenge) moves the player on: the rooms it cleared become the best
-- layer (the layers of the chapters before it and its own), and a finished
-- run, the room it reached past the chapter's last, opens the next chapter,
-- which then becomes the one the hub's Play starts. A lost run counts the
-- rooms before the one the hero fell in, short of the chapter's last. The
-- ended run's snapshot gives the room and the chapter; the progress is
-- recorded once the run's end is shown, so that what the end counts (the
-- hub's experience of the chapter played) is counted first.
local MODE_MAIN_CHAPTERS = 1001
local pendingProgress = nil

local function NoteProgress(status, snapshot)
  local battle = HoldManager.BattleData()
  if battle:GetMode() ~= MODE_MAIN_CHAPTERS or not battle:isEnterSourceMain() or battle.mChallenge ~= nil then
    return
  end
  local chapter = math.floor(tonumber(snapshot.stage) or 0)
  if chapter < 1 then
    chapter = battle:Level_CurrentStage()
  end
  pendingProgress = {status = status, room = math.floor(tonumber(snapshot.RoomID) or 0), chapter = chapter}
end

RecordProgress = function()
  local p = pendingProgress
  if p == nil then
    return
  end
  pendingProgress = nil
  local chapters = LocalModelManager.Stage_Level_stagechapter()
  local cleared = chapters:GetCurrentMaxLevel(p.chapter)
  if p.status == 1 then
    LocalSave.Stage_CheckUnlockNext(p.room)
  else
    -- A lost run never clears the chapter's last room (a survivor chapter's
    -- rooms are its waves, its levels fewer).
    cleared = math.min(p.room - 1, cleared - 1)
  end
  if cleared < 1 then
    return
  end
  local layer = chapters:GetAllMaxLevel(p.chapter - 1) + cleared
  LocalSave.UpdateStageLevel(layer)
  if p.status == 1 then
    GameLogic.UpdateDiffcultValue(STAGE_PASS, 1)
  end
  Log("chapter " .. p.chapter .. " reached layer " .. layer .. ", now on chapter " .. LocalSave.Stage_GetStage())
end

-- A challenge played for an achievement of the current chapter (its
-- activity id names the achievement) earns that achievement's progress at
-- the run's end.
local function RecordAchievement()
  local battle = HoldManager.BattleData()
  if battle:Challenge_ismainchallenge() and LocalModelManager.Achieve_Achieve():GetBeanById(battle.ActiveID) ~= nil then
    LocalSave.Achieve_ExcuteCurrentStage()
  end
end

-- A run's rewards are settled on its finished snapshot ("BattleIn" with
-- status 1; -1 at each room or wave step, 0 when the hero fell for good):
-- the crystals gathered in a crystal dungeon, the reward row's rate already
-- applied as they were picked up, go into the save's resource counter, which
-- the scripts keep as the player's crystals; a material dungeon grants its
-- reward row's items. The gold and items of a run reach the save with the
-- run's loot. At the end of a main-chapter run, finished or lost, the
-- player's progress is recorded.
local function SettleRun(status, data)
  if status == -1 then
    return
  end
  local ok, snapshot = pcall(require("cjson").decode, data)
  if not ok or type(snapshot) ~= "table" then
    Framework.LogWarning("[script] an ended run's snapshot could not be read")
    return
  end
  NoteProgress(status, snapshot)
  RecordAchievement()
  -- The run's damage statistics are kept, and their summary reported.
  GameLogic.SaveDamageTrack()
  local damage = GameLogic.GetDamageTrackDotInfo()
  if damage ~= "" and FirebaseUtils ~= nil then
    FirebaseUtils.SendCustomEvent("damage_track", "info", damage)
  end
  if status ~= 1 then
    return
  end
  if HoldManager.BattleData():IsEnterMaterialDungeon() then
    SettleMaterialRun()
    return
  end
  if not HoldManager.BattleData():IsEnterCrystalDungeon() then
    return
  end
  local crystals = math.floor(tonumber(snapshot.crystal) or 0)
  if crystals > 0 then
    LocalSave.Modify_Resource(crystals, false)
    Log("crystals " .. crystals)
  end
end

function Main()
  Log("Main")
  StartPlatformServices()
  if LocalSave ~= nil and LocalSave.AddCallback ~= nil then
    LocalSave.AddCallback("BattleIn", SettleRun)
  end
  -- The game's windows and battle; a bare framework (tools, its own tests)
  -- binds neither.
  if Facade ~= nil then
    Facade.CreateAppFacade()
    WindowUI.Init()
    hubWired = false
    Log("Main: windows ready")
    if MainHub.StartAtHub() then
      -- At the game's start the start-up screen brings the hub up under
      -- itself a moment later and then runs the start-up check; back from a
      -- run the hub opens at once. The hub's buttons are wired once it is open.
      if not StartUpShown then
        StartUpShown = true
        WindowUI.ShowWindow(WINDOW_LOGIN)
      end
      if not WindowUI.IsWindowOpened(WINDOW_LOGIN) then
        WindowUI.ShowWindow(WINDOW_MAIN)
        if not WindowUI.IsWindowOpened(WINDOW_MAIN) then
          Framework.LogWarning("[script] the hub did not open")
        end
      end
      WireHubOnce()
    elseif MainHub.ChallengeToStart() ~= 0 then
      -- A run outside the hub that names a challenge starts it as the
      -- challenges window's button does.
      local challenge = MainHub.ChallengeToStart()
      if not MainHub.StartChallenge(challenge) then
        Framework.LogWarning("[script] challenge " .. challenge .. " did not start")
      end
    else
      StartChapter()
    end
  end
  Log("Main: ready")
end

-- The game server answered the login. The start-up screen's check runs
-- once, at its end; a login that comes later runs it again over the hub
-- alone, so that an idle harvest waiting on the server's time still opens.
function OnServerLogin()
  if WindowUI == nil or WindowUI.IsWindowOpened(WINDOW_LOGIN) or not WindowUI.IsWindowOpened(WINDOW_MAIN) then
    return
  end
  if WindowUI.IsWindowOpened(WINDOW_CHECKBATTLEIN) or WindowUI.IsWindowOpened(WINDOW_ADHARVEST) then
    return
  end
  if ServiceWindows.CheckAppStart() then
    Log("the start-up check opened a window after the login")
  end
end

function OnApplicationQuit()
  Log("OnApplicationQuit")
end

Log("Main.lua loaded")
