#pragma once
#include "engine/physics/AxialCollider.h"
