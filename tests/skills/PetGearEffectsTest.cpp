// The pet a pet item belongs to, as the pet that wears the pet gear reads
// it from the item's equipment id.
#include <gtest/gtest.h>

#include <cstdint>

#include "skills/effects/SkillAlone1117.h"

namespace {

// The hundreds of the id past 10 name the pet, within the pet items' range
// only.
TEST(PetGearEffectsTest, AnItemIdNamesItsPet) {
  struct Case {
    int32_t equipId;
    int32_t pet;
  };
  const Case cases[] = {{191010, 2001}, {191011, 2001}, {191100, 2002}, {191210, 2003}, {191399, 2004},
                        {191410, 0},    {190910, 0},    {189999, 0},    {200000, 0},    {221010, 0}};
  for (const Case& c : cases) EXPECT_EQ(SkillAlone1117::PetOfItem(c.equipId), c.pet) << c.equipId;
}

}  // namespace
