#include "loop.as"
