/*
 * Builds a small battle world for AI tests: it serves hand-written CSV tables, writes bare JSON
 * templates to a test content folder and swaps game classes for recording ones. SetUp resets the
 * engine and makes a hero; a test then adds entities, and if needed a battle or an open room,
 * before stepping the engine. What the AIs do comes back through Record for animator and weapon
 * calls, fired for bullets, summoned for monsters and reports for logged problems. Classes,
 * content root and listener are shared by the whole process, so TearDown has to put back what a
 * test changed.
 */
#include "AIFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "battle/BattleFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace aitest {

namespace {

// The bullets the AIs fire in these tests, each with a plain template.
const std::vector<int32_t>& BulletIds() {
  // Both the Weapon_weapon rows in Tables and the template files in EffectContent are made from
  // this one list, so an id added here gets its row and its file together.
  static const std::vector<int32_t> ids = {1038, 1067, 1068, 1083, 1088, 1095, 1098, 1102, 1208, 1230, 1236,
                                           1301, 1302, 1303, 4003, 5336, 5348, 5361, 5366, 5382, 5417, 5489,
                                           1219, 5064, 5082, 5122, 5123, 5424, 5521, 5525, 1331, 5430, 5431,
                                           1002, 5450, 5445, 5488, 1048, 5304, 5321, 5446, 5447, 5448, 5449};
  return ids;
}

// Each entry is a table name with its CSV text, header line first. Fields are matched to the
// header by position, so a new column needs a value in each row below it, including the rows built
// by the lambda. Odd rows serve particular tests: 3005 has Speed 0, 3018 has AttackIgnoreBody
// true, and the bosses have RushSpeed 450 where the 3xxx monsters have 0.
const std::map<std::string, std::string>& Tables() {
  static const std::map<std::string, std::string> tables = {
      {"Character_Char",
       "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
       "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
       "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
       "1001,1,m,1,hero,0,,,,1,450,0,600,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "2001,31,m,1,pet,1201,,,,1,450,0,100,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "2002,31,m,1,pet,1202,,,,1,450,0,100,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "2007,31,m,1,pet,1207,,,,1,450,0,100,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "2030,31,m,1,pet,1230,,,,1,450,0,100,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "2003,31,m,1,pet,1203,,,,1,450,0,100,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "3001,11,m,1,a,1001,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3005,11,m,1,stand,1005,,,,1,0,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3018,11,m,1,b,1007,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,true,100,false,false,false\n"
       "3002,11,m,1,s,1002,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3003,11,m,1,s,1003,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3004,11,m,1,s,1004,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3006,11,m,1,s,1006,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3007,11,m,1,s,1007,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3008,11,m,1,s,1008,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3009,11,m,1,s,1009,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3010,11,m,1,s,1010,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3011,11,m,1,s,1011,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3012,11,m,1,s,1012,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3013,11,m,1,s,1013,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3014,11,m,1,s,1014,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3015,11,m,1,s,1015,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3016,11,m,1,s,1016,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3017,11,m,1,s,1017,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3019,11,m,1,s,1019,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3020,11,m,1,s,1020,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3021,11,m,1,s,1021,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3022,11,m,1,s,1022,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3023,11,m,1,s,1023,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3024,11,m,1,s,1024,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3025,11,m,1,s,1025,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3026,11,m,1,s,1026,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3027,11,m,1,s,1027,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3028,11,m,1,s,1028,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3029,11,m,1,s,1029,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3030,11,m,1,s,1030,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3031,11,m,1,s,1031,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3032,11,m,1,s,1032,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3033,11,m,1,s,1033,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3034,11,m,1,s,1034,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3035,11,m,1,s,1035,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3036,11,m,1,s,1036,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3037,11,m,1,s,1037,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3038,11,m,1,s,1038,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3039,11,m,1,s,1039,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3040,11,m,1,s,1040,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3041,11,m,1,s,1041,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3042,11,m,1,s,1042,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3043,11,m,1,s,1043,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3044,11,m,1,s,1044,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3045,11,m,1,s,1045,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3046,11,m,1,s,1046,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3047,11,m,1,s,1047,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3048,11,m,1,s,1048,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3049,11,m,1,s,1049,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3050,11,m,1,s,1050,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3051,11,m,1,s,1051,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3052,11,m,1,s,1052,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3053,11,m,1,s,1053,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3054,11,m,1,s,1054,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3055,11,m,1,s,1055,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3056,11,m,1,s,1056,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3057,11,m,1,s,1057,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3058,11,m,1,s,1058,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3059,11,m,1,s,1059,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3060,11,m,1,s,1060,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3061,11,m,1,s,1061,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3062,11,m,1,s,1062,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3063,11,m,1,s,1063,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3064,11,m,1,s,1064,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3065,11,m,1,s,1065,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3066,11,m,1,s,1066,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3067,11,m,1,s,1067,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3068,11,m,1,s,1068,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3069,11,m,1,s,1069,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3070,11,m,1,s,1070,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3071,11,m,1,s,1071,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3072,11,m,1,s,1072,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3073,11,m,1,s,1073,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3074,11,m,1,s,1074,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3075,11,m,1,s,1075,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3076,11,m,1,s,1076,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3077,11,m,1,s,1077,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3078,11,m,1,s,1078,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3079,11,m,1,s,1079,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3080,11,m,1,s,1080,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3081,11,m,1,s,1081,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3082,11,m,1,s,1082,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3083,11,m,1,s,1083,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3084,11,m,1,s,1084,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3085,11,m,1,s,1085,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3086,11,m,1,s,1086,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3087,11,m,1,s,1087,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3088,11,m,1,s,1088,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3089,11,m,1,s,1089,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3090,11,m,1,s,1090,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3091,11,m,1,s,1091,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3092,11,m,1,s,1092,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3093,11,m,1,s,1093,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3094,11,m,1,s,1094,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3095,11,m,1,s,1095,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3096,11,m,1,s,1096,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3097,11,m,1,s,1097,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3098,11,m,1,s,1098,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3099,11,m,1,s,1099,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3100,11,m,1,s,1100,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3101,11,m,1,s,1101,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3102,11,m,1,s,1102,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3103,11,m,1,s,1103,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3104,11,m,1,s,1104,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3105,11,m,1,s,1105,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3106,11,m,1,s,1106,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3107,11,m,1,s,1107,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3108,11,m,1,s,1108,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3109,11,m,1,s,1109,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3110,11,m,1,s,1110,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3111,11,m,1,s,1111,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3112,11,m,1,s,1112,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3113,11,m,1,s,1113,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3114,11,m,1,s,1114,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3115,11,m,1,s,1115,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3116,11,m,1,s,1116,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3117,11,m,1,s,1117,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3118,11,m,1,s,1118,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3119,11,m,1,s,1119,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3120,11,m,1,s,1120,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3121,11,m,1,s,1121,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3122,11,m,1,s,1122,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5001,21,m,1,boss,5001,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5002,21,m,1,boss,5002,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5003,21,m,1,boss,5003,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5004,21,m,1,boss,5004,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5005,21,m,1,boss,5005,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5006,21,m,1,boss,5006,,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n" +
           [] {
             // The later bosses and what they summon: plain rows.
             std::string rows;
             // Each boss takes its own id as WeaponID, as the written rows above do: 5007 gives
             // "5007,21,m,1,boss,5007,..." with HP 1000.
             for (int32_t id : {5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020,
                                5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033, 5034,
                                5035, 5036, 5037, 5038, 5039, 5040, 5041, 5042, 5043, 5044, 5045, 5046})
               rows += std::to_string(id) + ",21,m,1,boss," + std::to_string(id) +
                       ",,,,1,180,450,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n";
             // These share WeaponID 1002, whatever their own id, so a "weapon 1002" entry in the
             // record does not tell which of them took it.
             for (int32_t id : {4001, 3401, 3405, 3501, 3502, 3503, 3504, 3508, 3513, 3514, 3524, 3525, 3601, 3602})
               rows += std::to_string(id) +
                       ",11,m,1,s,1002,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,"
                       "false,false\n";
             return rows;
           }()},
      // Pets: attacks per volley and the interval in seconds (2003 has no row).
      {"Character_Baby",
       "BabyID,BulletNum,AttackNum,AttackTime,Range\n"
       "2001,1,2,1,6\n"
       "2002,1,3,0.5,6\n"
       "2007,1,1,0.5,6\n"
       "2030,1,2,0.5,6\n"},
      {"Fx_fx",
       "FxID,Notes,Path,Node,NormalScale,SurvivorScale\n"
       "1008009,aim shot,Effect/Test/Fx1008009,0,1,1\n"
       "3100007,landing,Effect/Test/Fx3100007,0,1,1\n"
       "3100008,summon,Effect/Test/Fx3100008,0,1,1\n"
       "6000053,sprint,Effect/Test/Fx6000053,0,1,1\n"
       "1008011,shield off,Effect/Test/Fx1008011,0,1,1\n"
       "1008012,shield,Effect/Test/Fx1008012,0,1,1\n"
       "2000006,red circle,Effect/Test/Fx2000006,0,1,1\n"
       "2000007,red quad,Effect/Test/Fx2000007,0,1,1\n"
       "6100012,hazard,Effect/Test/Fx6100012,0,1,1\n"},
      // A shield that outlasts the five seconds between the shield giver's tries.
      {"Buff_alone",
       "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,FirstEffects,Effects,Attributes,Args,ArgsContent,"
       "Time,Delay_time\n2171,shield,0,0,0,0,,,,,,,8000,0\n"},
      // Still (speed 0), long-lived bullets, each where it was made.
      {"Weapon_weapon",
       battletest::FullCsv("Weapon_weapon",
                           "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,"
                           "Ballistic,RotateSpeed,AliveTime,DeadDelay,DeadNode,CreatePath",
                           [] {
                             // The fields follow the header order: SpecialAttribute 1, an empty
                             // ModelID, both scales 1, Attack 0, Distance 5, Speed, Ballistic and
                             // RotateSpeed 0, AliveTime 600000. With no speed and no turning, the
                             // place and heading that Watch reads after a step are still those the
                             // bullet was given.
                             std::vector<std::string> rows;
                             for (int32_t id : BulletIds())
                               rows.push_back(std::to_string(id) + ",1,,1,1,0,5,0,0,0,600000,0,0,");
                             return rows;
                           }())},
  };
  // The map is a function static, so the reference handed to the table server stays good for the
  // rest of the run.
  return tables;
}

// The effect paths the AIs show, each a plain template.
const std::vector<std::string>& EffectPaths() {
  // The Effect/Test entries have to match the Path column of the Fx_fx rows above; a new effect
  // row needs its path here as well, or no template is written for it. The two Game/PrevEffect
  // entries have no row in that table.
  static const std::vector<std::string> paths = {"Effect/Test/Fx1008009",
                                                 "Effect/Test/Fx3100007",
                                                 "Effect/Test/Fx3100008",
                                                 "Effect/Test/Fx6000053",
                                                 "Game/PrevEffect/BulletPrev_1083",
                                                 "Game/PrevEffect/TowerPrev_3057",
                                                 "Effect/Test/Fx1008011",
                                                 "Effect/Test/Fx1008012",
                                                 "Effect/Test/Fx2000006",
                                                 "Effect/Test/Fx2000007",
                                                 "Effect/Test/Fx6100012"};
  return paths;
}

// Writes the effect and bullet templates on the first call in the process and returns their root
// folder. Later calls find root set and only return it, so MakeBattle and Summonable can call this
// freely. Summonable adds its monster files under the same root.
std::filesystem::path EffectContent() {
  static std::filesystem::path root;
  if (root.empty()) {
    root = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / "ai" / "content";
    // Test programs run side by side: each file is written aside and renamed
    // into place, so a reader sees it whole.
    const std::string aside = ".part" + std::to_string(::getpid());
    for (const std::string& path : EffectPaths()) {
      // The path gives the folders and the file, while its last part gives the template's name:
      // "Game/PrevEffect/TowerPrev_3057" becomes TowerPrev_3057.json in Game/PrevEffect, holding
      // the name "TowerPrev_3057".
      const std::filesystem::path file = root / (path + ".json");
      std::filesystem::create_directories(file.parent_path());
      const std::filesystem::path temp = file.string() + aside;
      // The stream is a temporary that closes at the end of this statement, so the text is written
      // out before the rename. Holding it in a variable would need an explicit close first.
      std::ofstream(temp) << "{\"name\": \"" << std::filesystem::path(path).filename().string() << "\"}\n";
      // The temporary file lies in the same folder as the final one, so the rename stays within
      // one file system and replaces an existing file in a single step.
      std::filesystem::rename(temp, file);
    }
    for (int32_t id : BulletIds()) {
      const std::string name = "Bullet" + std::to_string(id);
      const std::filesystem::path file = root / "Game" / "Bullet" / (name + ".json");
      std::filesystem::create_directories(file.parent_path());
      const std::filesystem::path temp = file.string() + aside;
      // The BulletBase component is what Watch looks for on a bullet; an object without one is
      // passed over and never reaches fired.
      std::ofstream(temp) << "{\"name\": \"" << name << "\", \"components\": [{\"type\": \"BulletBase\"}]}\n";
      std::filesystem::rename(temp, file);
    }
  }
  return root;
}

}  // namespace

// One list for the whole process, because the recording animator and weapons have no link to the
// fixture. Entries stay in call order, so a test can check sequence as well as number. SetUp
// empties it before the hero is made.
std::vector<std::string>& Record() {
  static std::vector<std::string> record;
  return record;
}
// Compares whole entries: after two presses Count("press") is 2, while Count("weapon") is 0
// because the entry reads "weapon 1002". Reports, by contrast, matches parts of a text.
int Count(const std::string& entry) { return static_cast<int>(std::count(Record().begin(), Record().end(), entry)); }

void RecAnimator::SendEvent(std::string_view state) { Record().push_back("event " + std::string(state)); }
// Name and value are joined by "=", so a test has to ask for the full form, "string name=value".
void RecAnimator::SetString(std::string_view name, std::string_view value) {
  Record().push_back("string " + std::string(name) + "=" + std::string(value));
}
// Only the weapon id is noted, not the entity taking it. When several entities take the same
// weapon, their entries look alike.
void RecWeapon::Init(EntityBase&, int32_t id) { Record().push_back("weapon " + std::to_string(id)); }
void RecWeapon::AttackJoyTouchDown() { Record().push_back("press"); }
void RecWeapon::AttackJoyTouchUp() { Record().push_back("release"); }

// The order matters: the log listener comes first so that problems during setup are kept, the
// engine is reset before the tables are installed, the weapon classes are swapped before an entity
// can take a weapon, and the hero is made last, once all of this stands.
void AITest::SetUp() {
  // The CSV texts are served once per process, whereas InstallCompiledTables below runs for each
  // test, after the engine reset.
  static bool served = false;
  if (!served) {
    roomfall::test::ServeCompiledTables(Tables());
    served = true;
  }
  engine::Log::SetConsole(false);
  // The listener captures this, so it must be removed before the fixture goes away; TearDown does
  // that with logId_. Entries of the plain Log kind are dropped and the other kinds are kept for
  // Reports.
  logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind != engine::LogKind::Log) reports.push_back(text);
  });
  // Updater and engine are cleared here as well as in TearDown, so a test does not depend on what
  // an earlier one in the same process left running.
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  roomfall::test::InstallCompiledTables();
  engine::Time::SetTimeScale(1);
  Zek::link::GameLogic::ResetPause();
  // A fixed seed makes the AIs' random draws the same in each run, which tests with exact
  // expectations rely on. Code that draws one number more or less during setup shifts those that
  // follow.
  Zek::link::GameLogic::SetRandomSeed(1);
  GameLogic::Stealth = false;
  // Every weapon an entity takes, of a class of the game's or of the plain
  // kind, is the recording one; the classes go back at the end.
  auto& weaponClasses = engine::ClassRegistry<EntityWeapon>::Instance();
  // Replace hands back the factory that was registered under the name. It is kept in weapons_ so
  // that TearDown can register it again.
  for (const std::string& name : weaponClasses.Names())
    weapons_[name] = weaponClasses.Replace(name, [] { return std::unique_ptr<EntityWeapon>(new RecWeapon()); });
  // Covers names with no class of their own as well, from Weapon0 to Weapon9999, so any table id
  // in that range leads to a recording weapon.
  for (int id = 0; id <= 9999; ++id) {
    const std::string name = "Weapon" + std::to_string(id);
    // Names already swapped in the loop above must be skipped. A second Replace would return the
    // recording factory, and storing that would overwrite the saved original, leaving TearDown to
    // restore the wrong class.
    if (weapons_.count(name) == 0)
      weapons_[name] = weaponClasses.Replace(name, [] { return std::unique_ptr<EntityWeapon>(new RecWeapon()); });
  }
  Record().clear();
  fired.clear();
  summoned.clear();
  // Watch takes only serials above this mark, so starting at 0 lets it report bullets from serial
  // 1 on.
  lastBullet_ = 0;
  // Cleared first because MakeEntity aims each new entity at hero when it is set. Without this the
  // new hero could be given a pointer kept from before as its target.
  hero = nullptr;
  // The hero stands at (0, 0, 5), and entities made from here on get it as their hatred target.
  hero = MakeEntity(1001, 0, 5, EntityType::Hero);
}

// Each AI is shut down before any is destroyed, so an AI still finds the others in place during
// its DeInit. A test may call this early; the call in TearDown then finds an empty list.
void AITest::StopAll() {
  for (auto& ai : ais_) ai->DeInit();
  ais_.clear();
}

// Undoes SetUp and the helpers from the top layer down. The AIs stop while their entities still
// exist, then classes and content root go back, then the objects are released and the engine is
// reset.
void AITest::TearDown() {
  StopAll();
  for (auto& [name, factory] : weapons_) engine::ClassRegistry<EntityWeapon>::Instance().Replace(name, factory);
  weapons_.clear();
  // Holds only the AI names swapped by Summonable, so this does nothing in tests that never called
  // it.
  for (auto& [name, factory] : ais_replaced_) engine::ClassRegistry<AIBase>::Instance().Replace(name, factory);
  ais_replaced_.clear();
  moves_.Restore();
  // The content root is put back only if MakeBattle changed it; otherwise contentRoot_ was never
  // filled in and must not be applied.
  if (rootChanged_) engine::Resources::SetContentRoot(contentRoot_);
  rootChanged_ = false;
  // battle_ points at a component on an object held in objects_, so it is dropped before that list
  // is emptied.
  battle_ = nullptr;
  objects_.clear();
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  // Removed last, so problems logged during the steps above still reach reports.
  engine::Log::RemoveListener(logId_);
}

// Puts together an entity by setting its parts directly: table row, type, health, recording
// animator and aim control. The returned pointer belongs to the game object, which objects_ keeps
// until TearDown, so callers must not delete it or use it after that.
EntityBase* AITest::MakeEntity(int32_t id, float x, float z, EntityType type) {
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("entity" + std::to_string(id));
  auto* e = go->AddComponent<EntityBase>();
  e->ClassID = id;
  e->m_Data = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
  e->m_Type = type;
  e->m_EntityData = std::make_unique<EntityData>();
  // Health is 100 for each entity made here, not the HP column of its row: 3001 has 120 in the
  // table and still starts with 100 of 100.
  e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 100;
  e->m_AniCtrl = std::make_unique<RecAnimator>();
  auto aim = std::make_unique<AttackControl>();
  // Init runs before the move below, since the move leaves aim empty.
  aim->Init(e);
  e->m_AttackCtrl = std::move(aim);
  e->SetPosition(engine::Vector3(x, 0, z));
  // hero is null only while SetUp is making the hero itself, which therefore gets no target here.
  if (hero != nullptr) e->SetHatredTarget(hero);
  objects_.push_back(go);
  return e;
}

// Makes the battle on first use and returns the same one for the rest of the test, so MakeOpenRoom
// and Summonable can be called in either order.
ReleaseManager* AITest::MakeBattle() {
  if (battle_ != nullptr) return battle_;
  if (!rootChanged_) {
    // The old root is saved once, before the change. Saving it again afterwards would store the
    // test folder, and TearDown would then leave later tests pointed at it.
    contentRoot_ = engine::Resources::ContentRoot();
    rootChanged_ = true;
  }
  // The root is switched before the ReleaseManager is added, so whatever is loaded from then on
  // comes from the test templates.
  engine::Resources::SetContentRoot(EffectContent());
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("release");
  objects_.push_back(holder);
  battle_ = holder->AddComponent<ReleaseManager>();
  return battle_;
}

// Turns the battle's map into a square of size by size cells with every grid value 0. The grids
// must have the same size as width and height, because they describe the same cells; change them
// together.
MapCreator& AITest::MakeOpenRoom(int size) {
  MapCreator& map = MakeBattle()->MapCreatorCtrl();
  map.width = size;
  map.height = size;
  // Dividing by 2.0f keeps the half for even sizes: size 11 gives (-5, 5) and size 10 gives (-4.5,
  // 4.5). Integer division would shift an even room by half a cell.
  map.CombineOffset = {-(size - 1) / 2.0f, (size - 1) / 2.0f};
  map.findpathRect.Reset(size, size, 0);
  map.tiledata.Reset(size, size, 0);
  map.mCallRect.Reset(size, size, 0);
  map.TmxGoodsList.Reset(size, size);
  return map;
}

// Prepares ids to be summoned: each gets a monster template on disk and a scripted AI in place of
// its AI class, which notes the summon. Call it before the summon happens, since an AI made
// earlier comes from the old factory.
void AITest::Summonable(const std::vector<int32_t>& ids) {
  MakeBattle();
  const std::string aside = ".part" + std::to_string(::getpid());
  for (int32_t id : ids) {
    // The path comes from the game's own GetEntityPath, so the file lies where the map code names
    // it for that id. It is written aside and renamed, as in EffectContent.
    const std::filesystem::path file = EffectContent() / (MapCreator::GetEntityPath(id) + ".json");
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temp = file.string() + aside;
    std::ofstream(temp) << "{\"name\": \"Monster" << id << "\", \"components\": [{\"type\": \"EntityMonsterBase\"}]}\n";
    std::filesystem::rename(temp, file);
    const std::string name = "AI" + std::to_string(id);
    auto old = engine::ClassRegistry<AIBase>::Instance().Replace(name, [this] {
      auto ai = std::make_unique<ScriptAI>();
      ai->build = [this](ScriptAI& a) {
        // An entry is taken only while builds is 1, so an AI that builds again does not count as a
        // second summon. It holds the monster's id, place and the updater's time at that moment.
        if (a.builds == 1 && a.m_Entity != nullptr)
          summoned.push_back({a.m_Entity->ClassID, a.m_Entity->position(), Zek::Util::Updater::AliveTime()});
      };
      // The conversion to the base pointer is spelled out because the lambda's return type is
      // taken from this expression, and the factory has to yield a unique_ptr to AIBase.
      return std::unique_ptr<AIBase>(std::move(ai));
    });
    // emplace leaves an existing entry alone. If an id is given twice, old is by then the
    // recording factory, and the original saved the first time stays the one TearDown restores.
    ais_replaced_.emplace(name, std::move(old));
  }
}

// Searches by component type, so it finds monsters made from the Summonable templates but not
// those from MakeEntity, which carry a plain EntityBase.
std::vector<EntityMonsterBase*> AITest::Made() { return engine::FindObjectsOfType<EntityMonsterBase>(); }

// Numbers the quarters 0 to 3: 1 is added for the upper half in x, 2 for the upper half in y. In a
// room of 11 the halves split at 11 / 2 = 5, so cell (7, 2) gives 1, (3, 8) gives 2 and the middle
// cell (5, 5) gives 3.
int AITest::QuarterOf(const MapCreator& map, engine::Vector3 p) {
  const auto c = map.GetRoomXY(p);
  return (c.x < map.width / 2 ? 0 : 1) + (c.y < map.height / 2 ? 0 : 2);
}

// Adds to fired the bullets that have come into use since the last call. The mark moves up with
// each serial seen, so this needs the list to run in rising order: a lower serial after a higher
// one would be skipped.
void AITest::Watch() {
  for (const auto& [serial, object] : BulletPools::Bullet().m_UseList) {
    if (serial <= lastBullet_) continue;
    // Moved on before the checks below, so an object without a BulletBase is passed over once and
    // not looked at again.
    lastBullet_ = serial;
    engine::GameObject* o = object.Get();
    BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
    if (b == nullptr) continue;
    // Brings the angle into 0 to 360. fmod keeps the sign, so -90 stays -90 and becomes 270 on the
    // next line, while 450 becomes 90.
    float heading = std::fmod(o->transform()->eulerAngles().y, 360.0f);
    if (heading < 0) heading += 360;
    // Rounding to hundredths removes float noise, so 45.0004 reads as 45 and tests can compare
    // headings.
    heading = std::round(heading * 100) / 100;
    // Rounding can land on 360 itself: 359.998 becomes 360.00, which is the same heading as 0 and
    // is stored as 0.
    if (heading >= 360) heading -= 360;
    // Time and place are those of this call, not of the shot, so they are exact only when Watch
    // follows each step.
    fired.push_back(
        {b->mBulletTransmit.GetBulletId(), heading, Zek::Util::Updater::AliveTime(), o->transform()->position()});
  }
}

// Watches after each single step so that each bullet gets the time of the step it appeared in.
// Steps(n) with one Watch at the end would give them all the last time. A bullet made and gone
// within one step is not seen.
void AITest::StepsWatching(int n) {
  for (int i = 0; i < n; ++i) {
    Steps(1);
    Watch();
  }
}

// Counts objects whose whole name equals path and that are active together with their parents, so
// a hidden effect adds nothing.
int AITest::Shown(const std::string& path) {
  int shown = 0;
  for (engine::GameObject* o : engine::GameObject::AllObjects())
    if (o->activeInHierarchy() && o->name() == path) ++shown;
  return shown;
}

ScriptAI* AITest::Script(EntityBase* e, std::function<void(ScriptAI&)> build) {
  // The lambda refers to the local build and moves it out, so Start has to run it before
  // returning, and only once.
  return Start<ScriptAI>(e, [&](ScriptAI& ai) { ai.build = std::move(build); });
}

void AITest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
}

// Counts the kept log texts that contain part anywhere. Plain Log entries were already left out by
// the listener, so they never count here.
int AITest::Reports(const std::string& part) const {
  return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                        [&](const std::string& r) { return r.find(part) != std::string::npos; }));
}

}  // namespace aitest
