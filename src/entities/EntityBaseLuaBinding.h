// The scripts' face of every entity: the class "EntityBase". Declared before
// the faces of the kinds that take its operations (the hero's).
#pragma once

void RegisterEntityBaseLuaBindings();
