#pragma once
#include "Shape.h"
