// Registration of the pointing weapon ids 4004, 4006 and 4501.
#include "attacks/weapons/Weapon4004_4501.h"

WEAPONS_REGISTER_CLASS(Weapon4004)
WEAPONS_REGISTER_CLASS(Weapon4006)
WEAPONS_REGISTER_CLASS(Weapon4501)
