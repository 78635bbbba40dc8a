// The tuning components of elites and bosses: plain components on a monster's
// scene object (or its body view) whose fields hold the numbers that make it
// play as designed and the anchor points its shots leave from. The values
// here are the defaults; each monster's template sets the real ones. Readers
// find a component through AIPropertyCache, which keeps it only when it is
// exactly of the expected class.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class BulletBase;
class EntityBase;
namespace engine {
class Transform;
}

namespace AIProperties {

// The base of every tuning component; no fields of its own.
class BaseAIProperty : public engine::Component {};

// The tuning component of an entity: the one on its own scene object, else
// the one held by its body view; null when neither carries one.
BaseAIProperty* FindOn(EntityBase* entity);

// A reader's cached component of class T: looked up on the first call and on
// every call while nothing is cached; a component of another class is not
// kept.
template <class T>
class AIPropertyCache {
 public:
  T* Get(EntityBase* entity) {
    if (cached_ == nullptr) {
      BaseAIProperty* found = FindOn(entity);
      if (found != nullptr && typeid(*found) == typeid(T)) cached_ = static_cast<T*>(found);
    }
    return cached_;
  }

 private:
  T* cached_ = nullptr;
};

namespace Comps {

// Read by the shield move AIMove3041Attack02, and weapons Weapon5321, Weapon5493.
class AIProperty3041 : public BaseAIProperty {
 public:
  // shots of the next counter volley; written at run time: the shield move sets it to 1 when the shield starts and,
  // when the shield ends, to the whole number of (damage absorbed / damage per bullet) plus 1, clamped to 1-5; the
  // weapons read it, put it back to 1 and fire that many shots (a weapon finding no component fires 1)
  int32_t count = 1;
};

// Read by AI3043, Weapon5391, Weapon5394.
class AIProperty3043 : public BaseAIProperty {
 public:
  // weapon id of the attack that AI3043 uses when its choice is true
  int32_t skillId1 = 5391;
  // weapon id of the attack that AI3043 uses otherwise
  int32_t skillId3 = 5394;
  // no reader
  float distanceFar = 10.0f;
  // no reader
  float distanceNear = 5.0f;
  // no reader
  float sprintCastDistance = 3.0f;
  // length of Weapon5391's charge
  float sprintDistance = 7.0f;
  // speed of Weapon5391's charge
  float sprintSpeed = 6.5f;
  // no reader
  float sprintLast = 0.1f;
  // no reader
  float runAwayMaxDistance = 8.0f;
  // no reader
  float runAwayMaxTime = 2.0f;
  // shots of Weapon5394's volley
  int32_t sk3_bulletCount = 6;
  // Weapon5394 fires each shot at a random angle within plus or minus half of this around its aim, and sizes its
  // warning fan with it
  float maxAngle = 150.0f;
  // seconds between those shots
  float sk3_fireFrequence = 0.1f;
  // size of Weapon5394's warning fan
  float sk3_tipEdge = 7.0f;
};

// Read by AI3047 and bullet Bullet5358.
class AIProperty3047 : public BaseAIProperty {
 public:
  // weapon id of AI3047's attack
  int32_t skill_1 = 5358;
  // AI3047's wait between attack cycles, seconds (an elite waits a tenth of it)
  float waitTime = 1.0f;
  // duration of AI3047's move, seconds
  float moveTime = 1.0f;
  // Bullet5358 splits into this many bullets 5359, shot i at 360 / count x i degrees
  int32_t bulletSplitCount = 8;
  // Bullet5358 ends after a random time between this and maxDeadTime
  float minDeadTime = 0.5f;
  // upper bound of that time
  float maxDeadTime = 1.0f;
};

// Read by AI3048, Weapon5346, Weapon5347.
class AIProperty3048 : public BaseAIProperty {
 public:
  // weapon id of AI3048's first skill
  int32_t skill_1 = 5346;
  // weapon id of the skill AI3048 uses when the hero is within sk2_Dis
  int32_t skill_2 = 5347;
  // no reader
  int32_t skill_3 = 5348;
  // that distance
  float sk2_Dis = 2.0f;
  // AI3048's wait, seconds
  float waitTime = 0.5f;
  // duration of AI3048's move, seconds
  float moveTime = 1.0f;
  // length of Weapon5346's charge
  float sprintDis = 5.0f;
  // speed of Weapon5346's charge
  float sprintSpeed = 7.0f;
  // AI3048 adds this to the speed of the "AttackEnd" animation state for skill 1 and takes it off afterwards
  float sprintAnimSpeed = 0.5f;
  // point from which Weapon5346's charge starts
  engine::Transform* skill1_Trans = nullptr;
  // point whose position and forward direction Weapon5347 fires from
  engine::Transform* skill2_Trans = nullptr;
};

// Read by AI3049, Weapon5349, bullet Bullet5349.
class AIProperty3049 : public BaseAIProperty {
 public:
  // weapon id of AI3049's attack
  int32_t skill_1 = 5349;
  // AI3049's wait, seconds
  float waitTime = 0.5f;
  // duration of AI3049's move, seconds
  float moveTime = 1.0f;
  // no reader
  float nearDis = 3.0f;
  // seconds that Weapon5349 keeps turning its fire and after which Bullet5349 closes; AI3049 also sets its animation
  // time change to 1 - 68 / (fireDuration x 30) on its first start
  float fireDuration = 4.2f;
  // degrees per second that Weapon5349 turns
  float fireRotateSpeed = 300.0f;
  // point from which Weapon5349 fires and to which its bullet is attached
  engine::Transform* fireTransform = nullptr;
};

// One component type for AI3050 and AI3051; read by them, Weapon5342, Weapon5343, Weapon5344, bullet Bullet5344.
class AIProperty3050 : public BaseAIProperty {
 public:
  // weapon id of AI3050's first skill
  int32_t skill1 = 5342;
  // weapon id of the plain attack of both AIs (attack without turning)
  int32_t skill2 = 5343;
  // position and forward direction of Weapon5342's shot
  engine::Transform* sk1_firePoint_3050 = nullptr;
  // place of Weapon5342's first effect
  engine::Transform* sk1_fxpoint1_3050 = nullptr;
  // place of Weapon5342's second effect
  engine::Transform* sk1_fxpoint2_3050 = nullptr;
  // AI3050 adds this to the "AttackPrev" animation speed for skill 1 and takes it off afterwards
  float sk1_animSpeed_3050 = 0.5f;
  // radius of Weapon5342's warning fan
  float fanTipDis = 5.0f;
  // angle of that fan
  float fanTipAngle = 30.0f;
  // length of Weapon5343's charge
  float sprintDis = 4.0f;
  // speed of that charge
  float sprintSpeed = 10.0f;
  // seconds that Weapon5343 turns
  float rotateDuration = 2.0f;
  // weapon id of AI3051's first skill
  int32_t skill3 = 5344;
  // as sk1_firePoint_3050, for Weapon5344
  engine::Transform* sk1_firePoint_3051 = nullptr;
  // as sk1_fxpoint1_3050, for Weapon5344
  engine::Transform* sk1_fxpoint1_3051 = nullptr;
  // as sk1_fxpoint2_3050, for Weapon5344
  engine::Transform* sk1_fxpoint2_3051 = nullptr;
  // as sk1_animSpeed_3050, for AI3051
  float sk1_animSpeed_3051 = 0.5f;
  // degrees per second that Weapon5344 and Bullet5344 turn
  float attackSpeed = 300.0f;
  // total turn after which they stop
  float attackAngle = 360.0f;
  // degrees per second of Weapon5343's turn
  float rotateSpeed = 15.0f;
  // outer size of Weapon5344's ring warning
  float ringTipScale = 5.0f;
  // inner radius of that ring
  float ringTipInner = 2.0f;
};

// Read by AI3052, Weapon5360, bullet Bullet5360.
class AIProperty3052 : public BaseAIProperty {
 public:
  // weapon id of AI3052's attack
  int32_t skill_1 = 5360;
  // AI3052's wait, seconds
  float waitTime = 1.0f;
  // duration of AI3052's move, seconds
  float moveTime = 1.0f;
  // AI3052 attacks only when its target is within this distance
  float atkDis = 8.0f;
  // shots of Weapon5360's volley; before each shot the entity's bullet speed is raised by modifySpeedMul, and after the
  // volley the whole rise is taken back
  int32_t bulletCount = 10;
  // that rise per shot
  float modifySpeedMul = 0.1f;
  // Bullet5360's duration, seconds
  float bulletDuration = 0.3f;
  // bullets that AI3052 releases when it dies
  int32_t dedBulletCount = 6;
};

// Read by AI3053 and bullet Bullet5363.
class AIProperty3053 : public BaseAIProperty {
 public:
  // weapon id of AI3053's attack
  int32_t skill_1 = 5363;
  // AI3053's waits, seconds
  float waitTime = 0.5f;
  // no reader
  float moveTime = 0.5f;
  // near distance of AI3053's move
  float moveNear = 10.0f;
  // seconds Bullet5363 stays after its delay
  float bulletExistTime = 0.5f;
};

// Read by AI3056, the survivor form AISurvivor3056, and AI3057.
class AIProperty3056 : public BaseAIProperty {
 public:
  // weapon id of the attack
  int32_t skill_1 = 5368;
  // stop distance of the AI's move
  float stopDis = 4.0f;
  // duration of that move, seconds
  float moveTime = 0.5f;
};
class AIProperty3057 : public AIProperty3056 {};

// Read by AI3064, Weapon5395.
class AIProperty3064 : public BaseAIProperty {
 public:
  // weapon id of AI3064's first skill
  int32_t skill_1 = 5395;
  // weapon id of its second skill
  int32_t skill_2 = 5396;
  // weapon id of its plain attack
  int32_t skill_3 = 5397;
  // seconds AI3064 waits after skill 1 or 2
  float skillWait = 7.0f;
  // first phase wait of Weapon5395, seconds
  float time01 = 3.8f;
  // second phase wait of Weapon5395
  float time02 = 1.7f;
  // third phase wait of Weapon5395
  float time03 = 0.8f;
};

// Read by AI3065, Weapon5398, Weapon5399.
class AIProperty3065 : public BaseAIProperty {
 public:
  // weapon id of AI3065's first skill
  int32_t skill_1 = 5398;
  // weapon id of its second skill
  int32_t skill_2 = 5399;
  // weapon id of its plain attack
  int32_t skill_3 = 5397;
  // distance of Weapon5398's target points
  float sk1_dis = 3.0f;
  // distance of Weapon5399's target points
  float sk2_dis = 4.0f;
  // first phase wait of Weapon5398, seconds
  float time02 = 1.7f;
  // second phase wait of Weapon5398
  float time03 = 0.8f;
  // first phase wait of Weapon5399
  float time02_2 = 1.7f;
  // second phase wait of Weapon5399
  float time03_2 = 0.8f;
};

// Read by AI3066, Weapon5401, Weapon5402.
class AIProperty3066 : public BaseAIProperty {
 public:
  // first weapon of AI3066's skill one
  int32_t skill1_1 = 5401;
  // second weapon of skill one (attack without turning)
  int32_t skill1_2 = 5402;
  // bullet id that Weapon5401 and Weapon5402 fire
  int32_t bulletId1 = 5401;
  // weapon id of AI3066's other attack
  int32_t skill2 = 5403;
  // angle between neighbouring shots; the fan is centred on the aim (offset = step x (count - 1) / 2)
  float sk1perAngle = 30.0f;
  // shots of the fan; Weapon5401 fires them first to last, Weapon5402 last to first
  int32_t sk1BulletCount = 4;
  // seconds between shots
  float sk1perFreq = 0.2f;
  // written at run time by Weapon5401 (the direction it fires in); no reader
  engine::Vector3 skillOneDir{};
};

// Read by Weapon5435 and bullet Bullet1220.
class AIProperty5002 : public BaseAIProperty {
 public:
  // waves of Weapon5435, 0.2 s apart (without a component the weapon keeps its own count)
  int32_t skill1WaveNum = 5;
  // pieces into which Bullet1220 splits (without a component the bullet keeps its own number)
  int32_t skill1SplitNum = 3;
};

// Read by AI5008, Weapon53341, Weapon53342, Weapon53351, Weapon53352, Weapon5336, bullet Bullet5333.
class AIProperty5008 : public BaseAIProperty {
 public:
  // weapon id of AI5008's skill one
  int32_t skillOneId = 5333;
  // bullet id that Bullet5333 drops on its grid
  int32_t skillOneIdBullet = 5338;
  // weapon of skill two when its side choice is true
  int32_t skillTwoId_1 = 53341;
  // weapon of skill two otherwise
  int32_t skillTwoId_2 = 53342;
  // weapon of skill three, near form
  int32_t skillThreeId_1 = 53351;
  // weapon of skill three, far form
  int32_t skillThreeId_2 = 53352;
  // weapon of skill four
  int32_t skillFourId = 5336;
  // x offset of Bullet5333's grid
  float xOffset = 0.0f;
  // z offset of that grid
  float zOffset = 0.0f;
  // columns of the grid, dropped one column at a time
  int32_t maxXCount = 10;
  // rows of the grid
  int32_t maxZCount = 10;
  // rows left free: a run of this many rows starting at a random row from 0 to maxZCount - intersticeCount (exclusive)
  int32_t intersticeCount = 4;
  // spacing of rows
  float gapZ = 1.5f;
  // spacing of columns
  float gapX = 3.0f;
  // seconds between columns
  float waveFrequency = 0.05f;
  // length of each warning quad
  float tiplong = 2.5f;
  // width of each warning quad
  float tipWidth = 1.0f;
  // x offset of skill two's strike and warning from the boss
  float skill2_offsetX = 0.0f;
  // z offset of skill two's strike (sign by side)
  float skill2_offsetZ = 0.0f;
  // warning quad size of skill two, x
  float tip2X = 15.0f;
  // warning quad size of skill two, z
  float tip2Z = 8.0f;
  // x offset of skill three's near strike
  float skill3_offsetNear = 0.0f;
  // x offset of skill three's far strike
  float skill3_offsetFar = 0.0f;
  // warning quad size of skill three, x
  float tip3X = 6.0f;
  // warning quad size of skill three, z
  float tip3Z = 12.0f;
  // falling shots of Weapon5336 (random points in the room at least minFallDis apart)
  int32_t bulletCount = 0;
  // seconds between those shots
  float frequence = 0.05f;
  // radius of the red circle warnings (skill five and Weapon5336)
  float tipRadius = 2.0f;
  // least distance between falling points
  float minFallDis = 3.0f;
  // the point rectangle's upper x offset is minus this
  float fallOffsetX = 8.0f;
  // shots of AI5008's skill five
  int32_t sk5BulletCount = 5;
};

// Read by Weapon1114, Weapon5205, Weapon5206, Weapon5437 when installed.
class AIProperty5009 : public BaseAIProperty {
 public:
  // charge length of Weapon5206
  float skill1Distance = 12.0f;
  // charge speed of Weapon5206
  float skill1Speed = 40.0f;
  // charge length of Weapon5205
  float skill2Distance = 10.0f;
  // Weapon5206 fires bullets during its charge
  bool skill1Fire = false;
  // Weapon1114 and Weapon5437 fire their larger volley
  bool isMoreBullet = false;
  // Weapon5205 fires bullets during its charge
  bool skill3Fire = false;
};

// Shared by AI5011 and AI5037; read by them, the path move AIMove1316, Weapon5339, Weapon5341, Weapon5468.
class AIProperty5011 : public BaseAIProperty {
 public:
  // weapon of the AI's first skill
  int32_t skillId1 = 5339;
  // bullet id that AIMove1316 fires while it runs its path
  int32_t skillId2 = 5340;
  // weapon of the third skill
  int32_t skillId3 = 5341;
  // weapon of the fourth skill
  int32_t skillId4 = 5468;
  // weapon of the fifth skill
  int32_t skillId5 = 5470;
  // weapon of the sixth skill
  int32_t skillId6 = 5471;
  // no reader
  float distanceFar = 10.0f;
  // no reader
  float distanceNear = 5.0f;
  // no reader
  float sprintCastDistance = 4.0f;
  // charge length of Weapon5339
  float sprintDistance = 4.0f;
  // charge speed of Weapon5339
  float sprintSpeed = 6.5f;
  // no reader
  float sprintLast = 0.1f;
  // no reader
  float runAwayMaxDistance = 8.0f;
  // no reader
  float runAwayMaxTime = 2.0f;
  // seconds that AIMove1316 runs
  float sk2_time = 10.0f;
  // starting speed of AIMove1316
  float sk2_firstSpeed = 5.0f;
  // grid cells between the room's edge and the corner points of AIMove1316's path
  int32_t sk2_gap = 2;
  // no reader
  float sk2_last = 0.5f;
  // seconds between AIMove1316's shots
  float sk2_fireFrequence = 0.3f;
  // shots of Weapon5341's and Weapon5468's volleys
  int32_t sk3_bulletCount = 15;
  // each of those shots leaves at a random angle within plus or minus half of this
  float maxAngle = 150.0f;
  // seconds between those shots
  float sk3_fireFrequence = 0.1f;
  // size of Weapon5341's warning fan
  float sk3_tipEdge = 10.0f;
};

// Read by AI5014 and Weapon1301; its times are integer milliseconds.
class AIProperty5014 : public BaseAIProperty {
 public:
  // ms of the wait named "actionwait1" inside AI5014's attack one
  int32_t attack1WaitTime = 700;
  // ms of the wait that follows attack one in AI5014's list
  int32_t attack1Duration = 2000;
  // shots of Weapon1301's circling stream, one every 0.06 s
  int32_t attack1BulletCount = 150;
  // angle step between consecutive shots of that stream
  float offsetAngle = 30.0f;
  // repetitions of AI5014's attack two
  int32_t atk2Count = 5;
  // repetitions of AI5014's attack six
  int32_t atk6Count = 5;
};

// Read by the survivor boss AISurvivor5516 and Weapon5466.
class AIProperty5016 : public BaseAIProperty {
 public:
  // waves of Weapon5466, 0.2 s apart; the survivor AI lengthens its wait after that skill by (waves - 3) x 0.2 + 0.1 s
  // when there are more than 3
  int32_t skill5WaveNum = 3;
  // shots per wave, 20 degrees apart and centred
  int32_t skill5BulletNum = 5;
};

// Shared by AI5020 and AI5041; read by them and Weapon5350, Weapon5351, Weapon5352, Weapon5353, Weapon5489, Weapon5523.
class AIProperty5020 : public BaseAIProperty {
 public:
  // weapon of the opening summon (Weapon5350: one monster 3048, sk1_distance ahead of the boss)
  int32_t skill_1 = 5350;
  // weapon of the summon skill that raises sk2_count monsters 3049 at random room points
  int32_t skill_2 = 5351;
  // weapon of the summon skill that raises sk3_count monsters, each 3050 or 3051 at random
  int32_t skill_3 = 5352;
  // weapon of the charge skill
  int32_t skill_4 = 5353;
  // no reader (the AI names weapon 5489 through its own code)
  int32_t skill_5 = 5489;
  // weapon of skill six
  int32_t skill_6 = 5523;
  // weapon of skill seven
  int32_t skill_7 = 5524;
  // the AI takes its crowded-room branch while more than this many live entities are active
  int32_t monsterCount = 4;
  // the AI's wait between skills, seconds
  float waitTime = 0.5f;
  // stop distance of the approach move
  float moveStopDistance = 2.0f;
  // duration of the approach move, seconds
  float moveTime = 1.0f;
  // wait before each summoned monster of Weapon5351 and Weapon5352, seconds
  float createFreq = 0.2f;
  // least distance between their summon points
  float createMinDis = 3.0f;
  // distance ahead of the boss at which Weapon5350 summons monster 3048
  float sk1_distance = 2.0f;
  // monsters 3049 that Weapon5351 summons (and the AI preloads)
  int32_t sk2_count = 3;
  // monsters that Weapon5352 summons (the AI preloads this many of 3050 and of 3051)
  int32_t sk3_count = 6;
  // point of the charge effect of Weapon5353 and Weapon5489
  engine::Transform* sk4_Point = nullptr;
  // point at which the AI's skill five attaches its effect
  engine::Transform* sk5_Point = nullptr;
  // no reader
  float speedAdd = 2.0f;
  // seconds per quarter turn of Weapon5523 (it turns 90 / sk6_freq degrees per second) and period of its shots
  float sk6_freq = 2.5f;
  // point from which Weapon5523 fires
  engine::Transform* sk6_Point = nullptr;
};

// Read by AI5021, the survivor form AISurvivor5521, Weapon5372 and bullet Bullet5370.
class AIProperty5021 : public BaseAIProperty {
 public:
  // weapon of the opening attack
  int32_t skill_1 = 5370;
  // weapon of the charge skill
  int32_t skill_2 = 5372;
  // weapon of the first half of the combined skill
  int32_t skill_3 = 5373;
  // weapon of the second half of the combined skill
  int32_t skill_4 = 5374;
  // no reader
  int32_t skill_1add = 5441;
  // weapon of the survivor form's extra attack
  int32_t skill_5 = 5467;
  // no reader
  float skillDis = 8.0f;
  // no reader
  float moveTime = 0.5f;
  // no reader
  float moveStop = 3.0f;
  // no reader
  float sk1_attackDis = 9.0f;
  // Bullet5370 splits into this many bullets 5371, shot i at 360 / count x i degrees
  float sk1_splitCount = 8.0f;
  // length of each of Weapon5372's two charges
  float sk2_attackSprintDis = 1.3f;
  // speed of those charges
  float sk2_attackSprintSpeed = 6.0f;
  // no reader
  float sk3_attackSprintSpeed = 6.0f;
};

// Read by AI5023, its subclasses, survivor forms, Weapon5376, Weapon6001, Weapon6003, bullets Bullet5378, Bullet6001.
class AIProperty5023 : public BaseAIProperty {
 public:
  // weapon of the plain attack
  int32_t skill_1 = 5376;
  // weapon of the egg skill
  int32_t skill_2 = 5378;
  // weapon that follows attack 5380 in the double attack
  int32_t skill_3 = 5379;
  // no reader
  float moveTime = 0.5f;
  // eggs (monster 4001) that Bullet5378 lays at random free points at least 1 apart; the AI preloads this many
  int32_t eggCount = 10;
  // seconds between two eggs
  float spawnDelay = 0.1f;
  // the egg points stay this far from every side of the room
  float spawnAwayEdge = 1.0f;
  // seconds after the last egg after which the eggs still standing hatch: each fires an effect at the hero, the hero
  // takes one skill hit of perEggDeadDamage x the eggs still standing, and those eggs die
  float destroyEggDelay = 3.0f;
  // that damage per egg
  float perEggDeadDamage = 30.0f;
  // no reader
  float bulletJumpDis = 3.0f;
  // attack count of Weapon5376 (its most attacks per use)
  int32_t skill1_attackCount = 3;
  // pieces into which Bullet6001 divides (a value below 1 counts as 4)
  int32_t skill4_divideNum = 4;
  // attacks of Weapon6001
  int32_t skill4_bulletNum = 6;
  // attacks of Weapon6003
  int32_t skill5_circleNum = 3;
};

// Read by AI5024, AI5038, the survivor form AISurvivor5524, Weapon5354, Weapon5355, Weapon5357, Weapon5482, bullet
// Bullet5355.
class AIProperty5024 : public BaseAIProperty {
 public:
  // weapon of the jump attack
  int32_t skill_1 = 5354;
  // weapon of the bombard skill
  int32_t skill_2 = 5355;
  // weapon of the keep-away volley
  int32_t skill_3 = 5357;
  // stop distance of the AI's approach
  float nearDis = 2.5f;
  // longest time of that approach, seconds
  float moveTime = 1.0f;
  // fewest repeats of skill 2 in a burst
  int32_t minSk2Count = 2;
  // most repeats of skill 2 in a burst (inclusive)
  int32_t maxSk2Count = 5;
  // fewest repeats of skill 3 in a burst
  int32_t minsk3Count = 1;
  // most repeats of skill 3 in a burst (inclusive)
  int32_t maxsk3Count = 3;
  // point from which Weapon5354 fires its ring
  engine::Transform* fire1Transform = nullptr;
  // shots of that ring, 360 / count degrees apart (whole-number division)
  int32_t fire1Count = 10;
  // jump height of Weapon5354
  float jumpHeight = 20.0f;
  // gravity of that jump
  float jumpG = 20.0f;
  // point from which Weapon5355 fires
  engine::Transform* fire2Transform = nullptr;
  // added to the "AttackPrev" and "AttackEnd" animation speeds for a skill-2 burst
  float skl2_freq = 1.0f;
  // delay before Bullet5355 explodes, seconds
  float skl2_explosionTime = 0.5f;
  // Weapon5355 aims at the hero's recorded position of this many seconds ago (EntityHero::GetPassbyPoint
  float skl2_last = 0.1f;
  // point from which Weapon5357 fires
  engine::Transform* fire3Transform = nullptr;
  // added to the "AttackPrev" and "AttackEnd" animation speeds for a skill-3 burst and for attack 5482
  float skl3_freq = 0.3f;
  // Weapon5357 aims at the hero's recorded position of this many seconds ago
  float skl3_fireTime = 0.2f;
  // distance the AI backs away to before skill 3
  float skl3_dis = 6.0f;
  // bends of Weapon5482's refracted shot, at most the length of its path table minus 1 (2 without a component)
  int32_t refractionNum = 2;
};

// Read by AI5025, Weapon5383, Weapon5384, Weapon5385, Weapon5387.
class AIProperty5025 : public BaseAIProperty {
 public:
  // run-time state: the red gear bullets laid by Weapon5385 (cleared before each lay)
  std::vector<BulletBase*> redGears{};
  // run-time state: the blue gear bullets
  std::vector<BulletBase*> blueGears{};
  // run-time state: colour chosen by Weapon5385 at the start of its blink (true when an engine random integer from 0 to
  // 99 is above 50); Weapon5387 then fires bullets 5388 instead of 5387 and sets the red gears moving, else the blue
  // ones
  bool isRed = false;
  // first of the two alternating skills
  int32_t skill_1 = 5383;
  // second of the two alternating skills
  int32_t skill_2 = 5384;
  // weapon of the gear-and-blink skill
  int32_t skill_3 = 5385;
  // weapon fired right after it
  int32_t skill_4 = 5387;
  // no reader
  float moveTime = 0.5f;
  // shots of Weapon5383 at random room points
  int32_t sk1_count = 10;
  // shots of Weapon5384 at random room points
  int32_t sk2_count = 10;
  // gears laid along the top edge and again along the left edge of the room
  int32_t sk3_gearCount = 8;
  // lower x bound passed to the top-edge gear placement
  float sk3_minX = 2.0f;
  // upper x bound passed to the top-edge gear placement
  float sk3_maxX = -1.0f;
  // lower z bound passed to the left-edge gear placement
  float sk3_minZ = 1.0f;
  // upper z bound passed to the left-edge gear placement
  float sk3_maxZ = -2.0f;
  // distance of the gears from the wall
  float sk3_gearAwayWall = 1.0f;
  // the blink lands this far beyond the hero, on the line from the boss through the hero, stopped by the outer wall
  float flashDis = 2.0f;
  // shots of Weapon5387's fan
  int32_t sk3_fireCount = 10;
  // angle between neighbouring shots of that fan, centred on the aim
  float sk3_perAngle = 18.0f;
};

// Read by AI5026, Weapon5412, Weapon5414, Weapon5416.
class AIProperty5026 : public BaseAIProperty {
 public:
  // weapon of skill one (four rings)
  int32_t skill1 = 5412;
  // weapon of skill two
  int32_t skill2 = 5414;
  // weapon of skill three (fired five times without turning)
  int32_t skill3 = 5416;
  // angle between the shots of one ring of Weapon5412
  float sk1_perAngle = 30.0f;
  // shots per ring
  int32_t sk1_count = 12;
  // run-time state: ring distance of the next Weapon5412 shot; the AI sets it to sk1_dis1...sk1_dis4 before each of the
  // four rings
  float sk1_currentDis = 3.5f;
  // first ring distance
  float sk1_dis1 = 3.0f;
  // second ring distance
  float sk1_dis2 = 5.0f;
  // third ring distance
  float sk1_dis3 = 7.0f;
  // fourth ring distance
  float sk1_dis4 = 4.0f;
  // random room points that Weapon5414 strikes
  int32_t sk2_count = 5;
  // no reader
  float time02 = 1.7f;
  // no reader
  float time03 = 0.8f;
  // size of Weapon5414's warnings
  float sk2_tipDis = 5.0f;
  // shots of Weapon5416, laid in a row
  int32_t sk3_count = 4;
  // spacing of that row
  float sk3_edge = 2.0f;
  // seconds between the AI's timed strikes near the hero
  float sk4_freq = 4.0f;
};

// Read by AI5027, Weapon5405, Weapon5407, Weapon5408, Weapon5411.
class AIProperty5027 : public BaseAIProperty {
 public:
  // no reader (the AI names weapon 5405 itself)
  int32_t skill_1 = 5405;
  // first weapon of skill two
  int32_t skill2_1 = 5407;
  // second weapon of skill two
  int32_t skill2_2 = 5408;
  // bullet id that Weapon5407 and Weapon5408 fire
  int32_t skill2_bullet = 5407;
  // weapon of skill three
  int32_t skill_3 = 5409;
  // weapon of skill four, and the bullet id that Weapon5411 fires
  int32_t skill_4 = 5411;
  // random room points that Weapon5405 strikes per wave
  int32_t sk1BulletCount = 4;
  // run-time state: direction from the boss to the hero at the start of skill two; no reader
  engine::Vector3 skillOneDir{};
  // run-time state: the points of Weapon5405's last wave; the next wave keeps at least 2 from them; cleared when the
  // weapon is installed
  std::vector<engine::Vector3> lastWavePoints{};
  // angle between neighbouring shots of skill two's fan
  float sk2perAngle = 15.0f;
  // shots of that fan; Weapon5407 fires them first to last, Weapon5408 last to first
  int32_t sk2BulletCount = 8;
  // seconds between those shots
  float sk2perFreq = 0.2f;
  // shots of Weapon5411's fan
  int32_t sk4BulletCount = 10;
  // angle between neighbouring shots of that fan, centred on the aim
  float sk4perAngle = 18.0f;
  // the shots start this far from the boss along their heading
  float sk4startDis = 1.8f;
};

// Read by AI5028, its survivor form AISurvivor5528, Weapon5418, Weapon5420.
class AIProperty5028 : public BaseAIProperty {
 public:
  // charge weapon used in the blue phase
  int32_t skill1_1 = 5418;
  // charge weapon used in the green phase
  int32_t skill1_2 = 5420;
  // weapon of skill two in the blue phase
  int32_t skill2_1 = 5422;
  // weapon of skill two in the green phase
  int32_t skill2_2 = 5423;
  // run-time state: first charge target (the hero's position)
  engine::Vector3 sk1_flyPoint1{};
  // run-time state: second charge target
  engine::Vector3 sk1_flyPoint2{};
  // run-time state: the target of the next charge; Weapon5418 and Weapon5420 charge toward it
  engine::Vector3 sk1_curFlyPoint{};
  // run-time state: degrees per second the body spins during a charge (Weapon5418), set by the AI before each charge
  float curRotateSpeed = 15.0f;
  // when true the AI never enters the blue phase
  bool IsTestOpen = false;
  // run-time state: the phase; recomputed from the HP share on every hit
  bool IsBlue = true;
  // base spin speed from which the AI derives curRotateSpeed
  float rotateSpeed = 15.0f;
  // length of each charge
  float sprintDis = 4.0f;
  // speed of each charge
  float sprintSpeed = 10.0f;
  // seconds between the extra bullets 5419 that Weapon5418 drops while it spins
  float sk2_freq = 1.0f;
  // seconds between the AI's timed hazards
  float sk3_freq = 4.0f;
};
}  // namespace Comps
}  // namespace AIProperties
