#include "toolkit/Window.h"
